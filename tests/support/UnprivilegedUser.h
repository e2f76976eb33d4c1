#pragma once

// While it lives, a test that runs as root acts as the unprivileged user "nobody", so that file
// permissions bind it as they bind a person's app (root may write a file whatever its mode says);
// the folder it is given, and the files in it, are handed to that user first, and the app bundle is
// read from a copy that user may read (the build's may lie in a folder only root may enter, a clone
// in /root). A test that runs as another user stays that user. When inForce() is false no such user
// could be had: skip the case. Afterwards, and where the switch fails halfway, the process has its
// own ids back and may dump core and be traced again, as before. The ids change for the whole
// process, so set up on the thread that runs the case.

#include <optional>

#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "BundleCopy.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Strings.h"

class UnprivilegedUser {
public:
    explicit UnprivilegedUser(const QString& folder) {
        if (geteuid() != 0) {
            m_inForce = true;
            return;
        }
        const passwd* nobody = getpwnam("nobody");
        if (!nobody || !handOver(folder, nobody->pw_uid, nobody->pw_gid))
            return;
        readBundleFromACopy();
        getresuid(&m_user.real, &m_user.effective, &m_user.saved);
        getresgid(&m_group.real, &m_group.effective, &m_group.saved);
        m_dumpable = prctl(PR_GET_DUMPABLE);
        // Real and effective ids both, as access() checks the real ones; root stays the saved id, so
        // that the test can become root again.
        m_switched = setresgid(nobody->pw_gid, nobody->pw_gid, 0) == 0 &&
                     setresuid(nobody->pw_uid, nobody->pw_uid, 0) == 0;
        m_inForce = m_switched;
        if (!m_switched && !restore())
            ADD_FAILURE() << "the test could not take its own group back";
    }
    ~UnprivilegedUser() {
        if (m_switched && !restore())
            ADD_FAILURE() << "the test could not become root again";
        if (m_bundleCopy) {
            foundation::Bundle::setResourceDirectory(m_earlierBundle);
            foundation::Strings::reload();
        }
    }
    Q_DISABLE_COPY_MOVE(UnprivilegedUser)

    bool inForce() const { return m_inForce; }

private:
    template <typename Id> struct Ids {
        Id real = 0;
        Id effective = 0;
        Id saved = 0;
    };

    static bool handOver(const QString& folder, uid_t user, gid_t group) {
        QStringList paths{folder};
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            paths.append(QDir(folder).filePath(name));
        for (const QString& path : paths) {
            if (chown(QFile::encodeName(path).constData(), user, group) != 0)
                return false;
        }
        return true;
    }

    void readBundleFromACopy() {
        m_earlierBundle = foundation::Bundle::resourceDirectory();
        m_bundleCopy.emplace();
        QFile::setPermissions(m_bundleCopy->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                        QFile::ReadGroup | QFile::ExeGroup |
                                                        QFile::ReadOther | QFile::ExeOther);
        copyBundle(m_earlierBundle, m_bundleCopy->path());
        foundation::Bundle::setResourceDirectory(m_bundleCopy->path());
        foundation::Strings::reload();
    }

    // The user first, as only root may take any group. Each change of an effective id made the
    // process non-dumpable, which taking the ids back does not undo.
    bool restore() const {
        const bool idsBack = setresuid(m_user.real, m_user.effective, m_user.saved) == 0 &&
                             setresgid(m_group.real, m_group.effective, m_group.saved) == 0;
        return prctl(PR_SET_DUMPABLE, m_dumpable) == 0 && idsBack;
    }

    Ids<uid_t> m_user;
    Ids<gid_t> m_group;
    int m_dumpable = 1;
    bool m_inForce = false;
    bool m_switched = false;
    std::optional<QTemporaryDir> m_bundleCopy;
    QString m_earlierBundle;
};
