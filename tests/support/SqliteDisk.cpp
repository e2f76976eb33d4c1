#include "SqliteDisk.h"

#include <atomic>
#include <cerrno>
#include <list>

#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <sqlite3.h>

namespace {

std::atomic_bool s_full = false;
std::atomic_bool s_readOnly = false;

QMutex s_mutex;
sqlite3_vfs* s_system = nullptr;
// Registered once and kept, as connections made through it outlive the double.
sqlite3_vfs s_disk;
// A copy of one kind of the system's file methods (the database's, the journals' and so on) with the
// faults; a file opened through the double gets the copy of its kind.
struct FaultyMethods {
    sqlite3_io_methods methods;
    const sqlite3_io_methods* system;
};
std::list<FaultyMethods> s_faultyMethods; // kept for the files that use them
// The database files open through the double, and their paths.
QHash<const sqlite3_file*, QString> s_databasePaths;

const sqlite3_io_methods* systemMethods(const sqlite3_file* file) {
    return reinterpret_cast<const FaultyMethods*>(file->pMethods)->system;
}

int faultyWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    return s_full ? SQLITE_FULL : systemMethods(file)->xWrite(file, data, amount, offset);
}

qint64 sharedMemorySize(const sqlite3_file* file) {
    QMutexLocker lock(&s_mutex);
    return QFileInfo(s_databasePaths.value(file) + QStringLiteral("-shm")).size();
}

// A region that the shared-memory file does not hold yet needs room on the disk.
int faultyShmMap(sqlite3_file* file, int region, int regionSize, int extend, void volatile** memory) {
    if (s_full && extend && sharedMemorySize(file) < qint64(region + 1) * regionSize) {
        errno = ENOSPC;
        return SQLITE_IOERR_SHMSIZE;
    }
    return systemMethods(file)->xShmMap(file, region, regionSize, extend, memory);
}

int faultyClose(sqlite3_file* file) {
    {
        QMutexLocker lock(&s_mutex);
        s_databasePaths.remove(file);
    }
    return systemMethods(file)->xClose(file);
}

// The copy with the faults of the system's methods; under the mutex.
FaultyMethods* faultyMethodsFor(const sqlite3_io_methods* system) {
    for (FaultyMethods& known : s_faultyMethods) {
        if (known.system == system)
            return &known;
    }
    FaultyMethods& made = s_faultyMethods.emplace_back(FaultyMethods{*system, system});
    made.methods.xWrite = faultyWrite;
    made.methods.xClose = faultyClose;
    if (system->xShmMap)
        made.methods.xShmMap = faultyShmMap;
    return &made;
}

// Opens through the system's disk, then gives the file the methods with the faults.
int faultyOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    const bool database = flags & SQLITE_OPEN_MAIN_DB;
    if (database && s_readOnly)
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    const int result = s_system->xOpen(s_system, name, file, flags, outFlags);
    if (result != SQLITE_OK || !file->pMethods)
        return result;
    QMutexLocker lock(&s_mutex);
    file->pMethods = &faultyMethodsFor(file->pMethods)->methods;
    if (database)
        s_databasePaths.insert(file, QString::fromUtf8(name));
    return result;
}

} // namespace

SqliteDisk::SqliteDisk() {
    if (!s_system) {
        s_system = sqlite3_vfs_find(nullptr);
        s_disk = *s_system;
        s_disk.zName = "sqlite-disk-double";
        s_disk.pNext = nullptr;
        s_disk.xOpen = faultyOpen;
    }
    sqlite3_vfs_register(&s_disk, 1);
}

SqliteDisk::~SqliteDisk() {
    s_full = false;
    s_readOnly = false;
    sqlite3_vfs_register(s_system, 1);
}

void SqliteDisk::setFull(bool full) {
    s_full = full;
}

void SqliteDisk::setReadOnly(bool readOnly) {
    s_readOnly = readOnly;
}
