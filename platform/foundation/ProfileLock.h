#pragma once

// Keeps one app per profile. The profile is every folder the app writes: its configuration folder
// (the user defaults) and its data folder (Documents with the history, the event queue and the
// caches, the crash reports and the address book). A lock file in each keeps out a start that
// shares any of them with a running app. The locks are taken in the order of their paths, so that
// of two starts racing for the same folders one gets them all. A lock whose owner has ended without
// letting go (killed, crashed) is taken over; one whose owner runs is never. GUI thread only.

#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

class QLockFile;

namespace foundation {

class ProfileLock {
public:
    static inline const QString kLockFileName = QStringLiteral("instance.lock");

    // The folders of the app's profile, as the standard paths give them for the application's name.
    static QStringList profileFolders();

    explicit ProfileLock(const QStringList& folders);
    // Lets go of every lock held.
    ~ProfileLock();
    Q_DISABLE_COPY_MOVE(ProfileLock)

    // Takes the lock of every folder, making a missing folder first. False when another app holds
    // one of them: this one then holds none. A lock that cannot be made (a read-only folder, a full
    // disk) is logged and gone without, as every store there fails alike.
    bool tryLock();

    // The lock files, one for each distinct folder, in the order they are taken; known once
    // tryLock() has made the folders.
    const QStringList& lockPaths() const { return m_lockPaths; }
    // The lock file that another app held when tryLock() failed; empty otherwise.
    const QString& heldElsewhere() const { return m_heldElsewhere; }

private:
    // Two names of one folder (a link, "..") give one lock, which a start must not take twice.
    static QStringList distinctLockPaths(const QStringList& folders);
    bool takeLock(const QString& path);

    QStringList m_folders;
    QStringList m_lockPaths;
    std::vector<std::unique_ptr<QLockFile>> m_locks;
    QString m_heldElsewhere;
};

} // namespace foundation
