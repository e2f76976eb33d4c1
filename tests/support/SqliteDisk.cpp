#include "SqliteDisk.h"

#include <atomic>
#include <cerrno>
#include <map>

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
// By the system's file methods of one kind (the database's, the journals' and so on): a copy with
// the faults, which a file of that kind opened through the double gets. Kept for the files that use
// them.
std::map<const sqlite3_io_methods*, sqlite3_io_methods> s_faultyMethods;
// A file open through the double: the system's methods it was opened with and, for a database
// file, its path. Looked up by the file, not through its methods: a layer above may give the file
// methods of its own that call these (PROJ's SQLite layer does).
struct OpenFile {
    const sqlite3_io_methods* system = nullptr;
    QString databasePath;
};
QHash<const sqlite3_file*, OpenFile> s_openFiles;

const sqlite3_io_methods* systemMethods(const sqlite3_file* file) {
    QMutexLocker lock(&s_mutex);
    return s_openFiles.value(file).system;
}

int faultyWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    return s_full ? SQLITE_FULL : systemMethods(file)->xWrite(file, data, amount, offset);
}

qint64 sharedMemorySize(const sqlite3_file* file) {
    QMutexLocker lock(&s_mutex);
    return QFileInfo(s_openFiles.value(file).databasePath + QStringLiteral("-shm")).size();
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
    const sqlite3_io_methods* system = nullptr;
    {
        QMutexLocker lock(&s_mutex);
        system = s_openFiles.take(file).system;
    }
    return system->xClose(file);
}

// The copy with the faults of the system's methods; under the mutex.
const sqlite3_io_methods* faultyMethodsFor(const sqlite3_io_methods* system) {
    const auto [known, made] = s_faultyMethods.try_emplace(system, *system);
    sqlite3_io_methods& methods = known->second;
    if (made) {
        methods.xWrite = faultyWrite;
        methods.xClose = faultyClose;
        if (system->xShmMap)
            methods.xShmMap = faultyShmMap;
    }
    return &methods;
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
    s_openFiles.insert(file, {file->pMethods, database ? QString::fromUtf8(name) : QString()});
    file->pMethods = faultyMethodsFor(file->pMethods);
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
