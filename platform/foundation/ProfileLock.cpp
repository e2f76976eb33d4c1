#include "ProfileLock.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

#include "Log.h"

namespace foundation {

QStringList ProfileLock::profileFolders() {
    return {QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)};
}

ProfileLock::ProfileLock(const QStringList& folders)
    : m_folders(folders) {}

ProfileLock::~ProfileLock() = default;

bool ProfileLock::tryLock() {
    m_heldElsewhere.clear();
    m_lockPaths = distinctLockPaths(m_folders);
    for (const QString& path : std::as_const(m_lockPaths)) {
        if (!takeLock(path)) {
            m_locks.clear();
            m_heldElsewhere = path;
            return false;
        }
    }
    return true;
}

QStringList ProfileLock::distinctLockPaths(const QStringList& folders) {
    // All are made before any is resolved: one may be a link to another.
    for (const QString& folder : folders)
        QDir().mkpath(folder);
    QStringList paths;
    for (const QString& folder : folders) {
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        paths.append((canonical.isEmpty() ? QDir::cleanPath(folder) : canonical) + QLatin1Char('/') +
                     kLockFileName);
    }
    paths.sort();
    paths.removeDuplicates();
    return paths;
}

// False only when another app holds the lock.
bool ProfileLock::takeLock(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    // Only an owner that no longer runs leaves a stale lock, however long the app has run.
    lock->setStaleLockTime(0);
    if (lock->tryLock()) {
        m_locks.push_back(std::move(lock));
        return true;
    }
    if (lock->error() == QLockFile::LockFailedError)
        return false;
    QV_LOG_ERROR(nullptr, QStringLiteral("Could not make the profile lock %1 (%2): starting without it")
                              .arg(path, lock->error() == QLockFile::PermissionError
                                             ? QStringLiteral("no permission")
                                             : QStringLiteral("the file could not be written")));
    return true;
}

} // namespace foundation
