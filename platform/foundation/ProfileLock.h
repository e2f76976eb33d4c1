#pragma once

// Keeps one app per profile. The profile is every folder the app writes: its configuration folder
// (the user defaults) and its data folder (Documents with the history, the event queue and the
// caches, the crash reports and the address book). The app holds a lock on each folder itself, which
// the kernel keeps for the process and drops when it ends, however it ends: nothing stale is left
// behind, and no file's contents are ever taken as a sign of a running app. The folder is opened
// read-only, so the lock needs neither free space nor the right to write. The folders are taken in
// one order, that of their identity on the disk, so that of two starts racing for the same folders
// one gets them all; two names of one folder (a link, a bind mount) are one folder. GUI thread only.

#include <optional>
#include <vector>

#include <QList>
#include <QString>
#include <QStringList>

namespace foundation {

class ProfileLock {
public:
    // A folder of the profile: the name it was given, and a key that is the same for every name of
    // the folder and differs from every other folder's.
    struct Folder {
        QString path;
        QString key;
    };

    // The folders of the app's profile, as the standard paths give them for the application's name.
    static QStringList profileFolders();

    explicit ProfileLock(const QStringList& folders);
    // Lets go of every lock held.
    ~ProfileLock();
    Q_DISABLE_COPY_MOVE(ProfileLock)

    // Takes the lock of every folder, making a missing folder first. False when another app holds
    // one of them: this one then holds none. A folder that cannot be made, opened or locked for
    // another reason (a file system without locks) is logged once and gone without.
    bool tryLock();

    // The distinct folders that could be opened, in the order they are taken; known once tryLock()
    // has run.
    const QList<Folder>& folders() const { return m_folders; }
    // The folder another app held when tryLock() failed.
    const std::optional<Folder>& heldElsewhere() const { return m_heldElsewhere; }

private:
    struct OpenFolder {
        Folder folder;
        int descriptor = -1;
    };

    // Opens each folder once, whatever names lead to it, in the order the locks are taken.
    std::vector<OpenFolder> openDistinctFolders() const;
    void letGo();

    QStringList m_paths;
    QList<Folder> m_folders;
    std::vector<int> m_held;
    std::optional<Folder> m_heldElsewhere;
};

} // namespace foundation
