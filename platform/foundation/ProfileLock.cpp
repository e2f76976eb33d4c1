/*
 * Locks every profile folder with flock on a read-only directory descriptor, in the order of a key
 * built from the device and inode numbers. tryLock opens the distinct folders and locks each one
 * until it finds one held elsewhere. It closes every descriptor it does not keep, and on a
 * conflict it also closes the kept ones, so it ends holding all of the locks or none.
 */
#include "ProfileLock.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "Log.h"

namespace foundation {
namespace {

void logGoneWithout(const QString& path, const QString& failure, int error) {
    QV_LOG_ERROR(nullptr, QStringLiteral("The profile folder %1 could not be %2 (%3): another start on it is "
                                         "not kept out")
                              .arg(path, failure, qt_error_string(error)));
}

} // namespace

QStringList ProfileLock::profileFolders() {
    return {QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)};
}

ProfileLock::ProfileLock(const QStringList& folders)
    : m_paths(folders) {}

ProfileLock::~ProfileLock() {
    letGo();
}

bool ProfileLock::tryLock() {
    // Each attempt starts over, so a repeated tryLock neither keeps old locks nor reports an old
    // conflict.
    letGo();
    m_heldElsewhere.reset();
    m_folders.clear();
    std::vector<OpenFolder> open = openDistinctFolders();
    for (OpenFolder& each : open) {
        m_folders.append(each.folder);
        // After a conflict the remaining folders are still listed, but no more locks are taken.
        if (m_heldElsewhere)
            continue;
        if (flock(each.descriptor, LOCK_EX | LOCK_NB) == 0) {
            // Moved into m_held and marked -1, so that the closing loop below leaves it open.
            m_held.push_back(std::exchange(each.descriptor, -1));
            continue;
        }
        const int error = errno;
        // EWOULDBLOCK means another open of the folder holds the lock; any other error is logged
        // and the folder is gone without.
        if (error == EWOULDBLOCK)
            m_heldElsewhere = each.folder;
        else
            logGoneWithout(each.folder.path, QStringLiteral("locked"), error);
    }
    for (const OpenFolder& each : open) {
        if (each.descriptor >= 0)
            close(each.descriptor);
    }
    if (m_heldElsewhere)
        letGo();
    return !m_heldElsewhere;
}

std::vector<ProfileLock::OpenFolder> ProfileLock::openDistinctFolders() const {
    // All are made before any is opened: one may be a link to another.
    for (const QString& path : m_paths)
        QDir().mkpath(path);
    std::vector<OpenFolder> open;
    for (const QString& path : m_paths) {
        // Closed on exec, so that no program the app starts holds the lock after the app has ended.
        const int descriptor =
            ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat status = {};
        if (descriptor < 0 || fstat(descriptor, &status) != 0) {
            const int error = errno;
            logGoneWithout(path, QStringLiteral("opened"), error);
            if (descriptor >= 0)
                close(descriptor);
            continue;
        }
        // Device and inode give every name of a folder one key; without the check below, two names
        // would open two descriptors, and flock on the second would be refused against the first.
        const QString key = QStringLiteral("%1-%2").arg(status.st_dev).arg(status.st_ino);
        const auto sameFolder = [&key](const OpenFolder& each) {
            return each.folder.key == key;
        };
        if (std::any_of(open.begin(), open.end(), sameFolder)) {
            close(descriptor);
            continue;
        }
        open.push_back({{path, key}, descriptor});
    }
    // Sorting by key gives every process the same order, so two racing starts meet on the same
    // first folder.
    std::sort(open.begin(), open.end(),
              [](const OpenFolder& a, const OpenFolder& b) { return a.folder.key < b.folder.key; });
    return open;
}

void ProfileLock::letGo() {
    for (const int descriptor : m_held)
        close(descriptor);
    m_held.clear();
}

} // namespace foundation
