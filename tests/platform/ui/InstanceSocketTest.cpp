/*
 * Checks where the per-profile instance socket is placed, and how its private profile folder is
 * made. The parameterised test builds a runtime folder under a temporary root with a given mode
 * and owner, then points XDG_RUNTIME_DIR at it. It compares InstanceSocket::path with either a
 * file in that folder or the profile's fallback path. A second test calls makeFolderFor on a fresh
 * path and on a folder that others may enter, then checks the mode it made and the failure text it
 * gave.
 */
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/ui/InstanceSocket.h"
#include "support/EnvironmentVariable.h"

using ui::InstanceSocket;

namespace {

// What XDG_RUNTIME_DIR names: nothing, or a folder under the test's temporary folder.
struct RuntimeFolderCase {
    const char* name;
    const char* runtimeFolder;
    mode_t mode;
    // Takes effect only when the test runs as root; the case is skipped otherwise.
    bool ownedByNobody;
    // Whether path() is expected to choose the runtime folder rather than the profile's fallback.
    bool isUsed;
};

class InstanceSocketTest : public testing::TestWithParam<RuntimeFolderCase> {
protected:
    QString makeFolder(const QString& name, mode_t mode) const {
        const QString path = m_root.filePath(name);
        EXPECT_EQ(mkdir(QFile::encodeName(path).constData(), mode), 0);
        // mkdir's mode is filtered through the process umask and may drop the sticky bit, so chmod
        // then sets the case's exact mode.
        chmod(QFile::encodeName(path).constData(), mode);
        return path;
    }

    QTemporaryDir m_root;
};

} // namespace

// The socket lies in the person's runtime folder only where no one else may reach it; else in a
// private folder of the profile.
TEST_P(InstanceSocketTest, LiesWhereOnlyThePersonCanReachIt) {
    const RuntimeFolderCase& c = GetParam();
    // Changing a folder's owner to another user needs privilege, so this case runs only as root.
    if (c.ownedByNobody && geteuid() != 0)
        GTEST_SKIP() << "only root may hand a folder to another user";
    QByteArray runtime;
    if (c.runtimeFolder) {
        runtime = QFile::encodeName(makeFolder(QString::fromLatin1(c.runtimeFolder), c.mode));
        const passwd* nobody = getpwnam("nobody");
        if (c.ownedByNobody) {
            // getpwnam returns null when no such account exists; that and a failed chown both stop
            // the case.
            ASSERT_TRUE(nobody && chown(runtime.constData(), nobody->pw_uid, nobody->pw_gid) == 0);
        }
    }
    const EnvironmentVariable runtimeFolder("XDG_RUNTIME_DIR", runtime);
    const foundation::ProfileLock::Folder folder{m_root.filePath(QStringLiteral("profile")), "2049-4711"};

    const QString path = InstanceSocket::path(folder);

    // Only the Private case, mode 0700 and owned by the runner, selects the runtime folder. Mode
    // 1777, mode 0711 and a folder owned by another user all fall back to the profile.
    const QString expected = c.isUsed
                                 ? QString::fromLocal8Bit(runtime) + QStringLiteral("/5775-2049-4711.socket")
                                 : folder.path + QStringLiteral("/.instance/socket");
    EXPECT_EQ(path, expected);
}

INSTANTIATE_TEST_SUITE_P(
    RuntimeFolders, InstanceSocketTest,
    testing::Values(RuntimeFolderCase{"None", nullptr, 0, false, false},
                    RuntimeFolderCase{"Private", "runtime", S_IRWXU, false, true},
                    RuntimeFolderCase{"OpenToAll", "runtime", S_IRWXU | S_IRWXG | S_IRWXO | S_ISVTX, false,
                                      false},
                    RuntimeFolderCase{"OthersMayEnter", "runtime", S_IRWXU | S_IXGRP | S_IXOTH, false, false},
                    RuntimeFolderCase{"AnotherUsers", "runtime", S_IRWXU, true, false}),
    [](const testing::TestParamInfo<RuntimeFolderCase>& info) { return std::string(info.param.name); });

// The profile's private folder is made for the person alone; one that others may enter is refused.
TEST(InstanceSocketFolderTest, IsMadeForThePersonAloneAndRefusedOtherwise) {
    const QTemporaryDir root;
    // Only the parent of the socket path, the folder named made, is expected to be created.
    const QString made = root.filePath(QStringLiteral("made/socket"));
    QDir().mkpath(root.filePath(QStringLiteral("open")));
    // Mode 0705: others may list and enter this folder, which makeFolderFor must refuse.
    QFile::setPermissions(root.filePath(QStringLiteral("open")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                              QFileDevice::ReadOther | QFileDevice::ExeOther);
    QString failure;

    EXPECT_TRUE(InstanceSocket::makeFolderFor(made, &failure)) << failure.toStdString();
    struct stat status = {};
    ASSERT_EQ(stat(QFile::encodeName(root.filePath(QStringLiteral("made"))).constData(), &status), 0);
    // Group and other bits must all be clear, leaving exactly 0700.
    EXPECT_EQ(status.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO), S_IRWXU);
    EXPECT_FALSE(InstanceSocket::makeFolderFor(root.filePath(QStringLiteral("open/socket")), &failure));
    // On refusal the reason is written to the failure string.
    EXPECT_EQ(failure, "others than the person may reach it");
}
