#include "TileCache.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <sqlite3.h>

#include "platform/foundation/FileSystem.h"
#include "platform/foundation/Log.h"

namespace mapkit {

namespace {

// "57TC" in the file header marks the file as this app's tile cache.
constexpr quint32 kApplicationId = 0x35375443;
const QByteArray kSqliteMagic("SQLite format 3\0", 16);
constexpr qsizetype kApplicationIdOffset = 68;
// The files SQLite keeps beside a database, which belong to it.
const QStringList kCompanionSuffixes{QStringLiteral("-journal"), QStringLiteral("-wal"),
                                     QStringLiteral("-shm")};

// One prepared statement with its parameters bound by position, finalised when it goes.
class Statement {
public:
    Statement(sqlite3* database, const QByteArray& sql) {
        m_result = sqlite3_prepare_v2(database, sql.constData(), int(sql.size()), &m_statement, nullptr);
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Q_DISABLE_COPY_MOVE(Statement)

    Statement& bind(int index, qint64 value) {
        sqlite3_bind_int64(m_statement, index, value);
        return *this;
    }
    Statement& bind(int index, const QByteArray& value) {
        sqlite3_bind_blob64(m_statement, index, value.constData(), quint64(value.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bindText(int index, const QString& value) {
        const QByteArray utf8 = value.toUtf8();
        sqlite3_bind_text64(m_statement, index, utf8.constData(), quint64(utf8.size()), SQLITE_TRANSIENT,
                            SQLITE_UTF8);
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step() { return m_result == SQLITE_OK ? sqlite3_step(m_statement) : m_result; }
    qint64 integer(int column) const { return sqlite3_column_int64(m_statement, column); }
    QByteArray text(int column) const {
        return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column)),
                          sqlite3_column_bytes(m_statement, column));
    }
    QByteArray blob(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
        return QByteArray(bytes, sqlite3_column_bytes(m_statement, column));
    }

private:
    sqlite3_stmt* m_statement = nullptr;
    int m_result = SQLITE_OK;
};

// The application id is set in the same transaction that makes the tables, so a file either is a
// whole cache of ours or has no mark.
QByteArray markedWith(const char* tables) {
    return "BEGIN; PRAGMA application_id = " + QByteArray::number(kApplicationId) + ";" + tables;
}

constexpr const char* kTables =
    "CREATE TABLE metadata (name TEXT, value TEXT);"
    "CREATE UNIQUE INDEX name ON metadata (name);"
    "CREATE TABLE tiles (zoom_level INTEGER, tile_column INTEGER, tile_row INTEGER, tile_data BLOB,"
    " last_used INTEGER NOT NULL DEFAULT 0);"
    "CREATE UNIQUE INDEX tile_index ON tiles (zoom_level, tile_column, tile_row);"
    "CREATE INDEX tile_use ON tiles (last_used);";

// A cache made before caches were marked: its tables and indexes as SQLite keeps them, by name.
constexpr const char* kUnmarkedCacheSchema =
    "CREATE TABLE metadata (name TEXT, value TEXT)\n"
    "CREATE UNIQUE INDEX name ON metadata (name)\n"
    "CREATE UNIQUE INDEX tile_index ON tiles (zoom_level, tile_column, tile_row)\n"
    "CREATE TABLE tiles (zoom_level INTEGER, tile_column INTEGER, tile_row INTEGER, tile_data BLOB)";

// Brings such a cache, in the transaction that marks it, to the schema of a new one; its tiles count
// as used alike.
constexpr const char* kNewColumnsOfUnmarkedCache =
    "ALTER TABLE tiles ADD COLUMN last_used INTEGER NOT NULL DEFAULT 0;"
    "CREATE INDEX tile_use ON tiles (last_used);"
    "COMMIT;";

// Each use of a tile takes the next number, so the smallest numbers are the least recently used.
constexpr const char* kNextUse = "(SELECT IFNULL(MAX(last_used), 0) + 1 FROM tiles)";

bool isDamage(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB;
}

// What the file at a cache's path is: missing or empty (both become a cache), a database marked as our
// cache, a database without a mark, anything else, or a file that cannot be opened now (the app may not
// open it, or no descriptors are left), which says nothing of what it holds.
enum class FileKind { FreeOrOurCache, UnmarkedDatabase, Foreign, Unopenable };

// The first bytes of the file, up to the application id; none, with errno set, when it cannot be
// opened. Non-blocking, so that a pipe in its place cannot hold the open.
std::optional<QByteArray> headerOf(const QString& path) {
    const int file =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (file < 0)
        return std::nullopt;
    QByteArray header(kApplicationIdOffset + qsizetype(sizeof(quint32)), '\0');
    const ssize_t count = ::read(file, header.data(), size_t(header.size()));
    ::close(file);
    header.resize(qMax(count, ssize_t(0)));
    return header;
}

// openError: why a file that cannot be opened now could not be.
FileKind kindOfFile(const QString& path, int& openError) {
    const QFileInfo info(path);
    if (!info.exists())
        return FileKind::FreeOrOurCache;
    // A device or a pipe would feed SQLite without end or hold it for good.
    if (!info.isFile())
        return FileKind::Foreign;
    if (info.size() == 0)
        return FileKind::FreeOrOurCache;
    const std::optional<QByteArray> header = headerOf(path);
    if (!header) {
        openError = errno;
        return foundation::FileSystem::failureSaysNothingOfTheFile(openError) ? FileKind::Unopenable
                                                                              : FileKind::Foreign;
    }
    if (header->size() != kApplicationIdOffset + qsizetype(sizeof(quint32)) ||
        !header->startsWith(kSqliteMagic))
        return FileKind::Foreign;
    switch (qFromBigEndian<quint32>(header->constData() + kApplicationIdOffset)) {
    case kApplicationId:
        return FileKind::FreeOrOurCache;
    case 0:
        return FileKind::UnmarkedDatabase;
    default:
        return FileKind::Foreign;
    }
}

// Whether the database holds exactly the tables of a cache made before caches were marked.
bool holdsUnmarkedCache(sqlite3* database) {
    Statement schema(database, "SELECT group_concat(sql, char(10)) FROM"
                               " (SELECT sql FROM sqlite_master ORDER BY name)");
    return schema.step() == SQLITE_ROW && schema.text(0) == kUnmarkedCacheSchema;
}

// Whether the file holds such a cache; looked at read-only, so a file of someone else stays untouched.
bool isUnmarkedCache(const QString& path) {
    sqlite3* database = nullptr;
    const bool opened = sqlite3_open_v2(QFile::encodeName(path).constData(), &database, SQLITE_OPEN_READONLY,
                                        nullptr) == SQLITE_OK;
    const bool isCache = opened && holdsUnmarkedCache(database);
    sqlite3_close(database);
    return isCache;
}

} // namespace

TileCache::TileCache(const QString& path, const QString& name, qint64 maximumBytes)
    : m_path(path)
    , m_name(name)
    , m_maximumBytes(maximumBytes) {
    open();
}

TileCache::~TileCache() {
    close();
}

void TileCache::open() {
    int openError = 0;
    const FileKind kind = kindOfFile(m_path, openError);
    if (kind == FileKind::Unopenable) {
        QV_LOG_ERROR(this,
                     QStringLiteral("Tile cache cannot be opened (%1): it is left as it is, and the map "
                                    "loads its tiles without it. Give the user the app runs as the "
                                    "right to read and write it, or remove it: %2")
                         .arg(qt_error_string(openError), m_path));
        return;
    }
    if ((kind == FileKind::Foreign || (kind == FileKind::UnmarkedDatabase && !isUnmarkedCache(m_path))) &&
        !moveAside(QStringLiteral("Not a tile cache")))
        return;
    const int result = checked(openFile());
    if (result != SQLITE_OK && !isDamage(result))
        QV_LOG_ERROR(this, QStringLiteral("Tile cache unusable: %1").arg(m_path));
}

bool TileCache::moveAside(const QString& reason) {
    const foundation::FileSystem::MovedAside aside =
        foundation::FileSystem::moveAside(m_path, kCompanionSuffixes);
    if (aside.failure.isEmpty()) {
        QV_LOG_ERROR(this, QStringLiteral("%1, moved aside to %2").arg(reason, aside.path));
        return true;
    }
    QV_LOG_ERROR(this, QStringLiteral("%1, and could not be moved aside (%2): the cache is unusable")
                           .arg(reason, aside.failure));
    return false;
}

int TileCache::openFile() {
    int result = sqlite3_open_v2(QFile::encodeName(m_path).constData(), &m_database,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result == SQLITE_OK)
        result = prepareSchema();
    if (result != SQLITE_OK)
        close();
    return result;
}

void TileCache::close() {
    // Statements still alive finish on their own; the connection goes with the last of them.
    sqlite3_close_v2(m_database);
    m_database = nullptr;
}

int TileCache::prepareSchema() {
    // A cache loses nothing of worth when a crash damages it, and a damaged file is replaced, so
    // writes need not wait for the disk.
    int result = exec("PRAGMA synchronous = OFF");
    if (result != SQLITE_OK)
        return result;
    // A cache made before is read as it is, one made before caches were marked is marked; a new file
    // gets the tables.
    Statement mark(m_database, "SELECT application_id FROM pragma_application_id");
    result = mark.step();
    if (result != SQLITE_ROW || mark.integer(0) == kApplicationId)
        return result == SQLITE_ROW ? SQLITE_OK : result;
    if (holdsUnmarkedCache(m_database))
        return exec(markedWith(kNewColumnsOfUnmarkedCache));
    result = exec(markedWith(kTables));
    if (result == SQLITE_OK) {
        Statement metadata(m_database, "INSERT INTO metadata (name, value) VALUES"
                                       " ('name', ?1), ('format', 'png'), ('type', 'baselayer')");
        result = metadata.bindText(1, m_name).step();
    }
    // On failure the transaction ends with the connection.
    return result == SQLITE_DONE ? exec("COMMIT") : result;
}

int TileCache::exec(const QByteArray& sql) {
    return m_database ? sqlite3_exec(m_database, sql.constData(), nullptr, nullptr, nullptr) : SQLITE_MISUSE;
}

int TileCache::checked(int result) {
    if (!isDamage(result))
        return result;
    close();
    if (moveAside(QStringLiteral("Tile cache damaged")) && openFile() != SQLITE_OK)
        QV_LOG_ERROR(this, QStringLiteral("Tile cache unusable: %1").arg(m_path));
    return result;
}

std::optional<QByteArray> TileCache::tile(const TileKey& key) {
    if (!m_database)
        return std::nullopt;
    QByteArray bytes;
    qint64 rowId = 0;
    {
        Statement query(m_database, "SELECT tile_data, rowid FROM tiles WHERE zoom_level = ?1"
                                    " AND tile_column = ?2 AND tile_row = ?3");
        query.bind(1, key.zoom).bind(2, key.column).bind(3, key.rowFromSouth());
        if (checked(query.step()) != SQLITE_ROW)
            return std::nullopt;
        bytes = query.blob(0);
        rowId = query.integer(1);
    }
    Statement markUsed(m_database,
                       QByteArray("UPDATE tiles SET last_used = ") + kNextUse + " WHERE rowid = ?1");
    checked(markUsed.bind(1, rowId).step());
    return bytes;
}

bool TileCache::store(const TileKey& key, const QByteArray& bytes) {
    if (!m_database || checked(exec("BEGIN")) != SQLITE_OK)
        return false;
    Statement insert(m_database, QByteArray("INSERT OR REPLACE INTO tiles (zoom_level, tile_column, tile_row,"
                                            " tile_data, last_used) VALUES (?1, ?2, ?3, ?4, ") +
                                     kNextUse + ")");
    insert.bind(1, key.zoom).bind(2, key.column).bind(3, key.rowFromSouth()).bind(4, bytes);
    if (checked(insert.step()) == SQLITE_DONE && removeLeastRecentlyUsedBeyondMaximum() &&
        checked(exec("COMMIT")) == SQLITE_OK)
        return true;
    // After a damaged file was replaced there is no transaction left, and this does nothing.
    exec("ROLLBACK");
    return false;
}

bool TileCache::removeLeastRecentlyUsedBeyondMaximum() {
    for (;;) {
        const std::optional<qint64> used = usedBytes();
        if (!used)
            return false;
        if (*used <= m_maximumBytes)
            return true;
        Statement remove(m_database, "DELETE FROM tiles WHERE rowid ="
                                     " (SELECT rowid FROM tiles ORDER BY last_used LIMIT 1)");
        if (checked(remove.step()) != SQLITE_DONE)
            return false;
        if (sqlite3_changes(m_database) == 0)
            return true;
    }
}

// The bytes of the pages in use; pages freed by removed tiles are used again before the file grows.
std::optional<qint64> TileCache::usedBytes() {
    Statement query(m_database, "SELECT ((SELECT page_count FROM pragma_page_count)"
                                " - (SELECT freelist_count FROM pragma_freelist_count))"
                                " * (SELECT page_size FROM pragma_page_size)");
    if (checked(query.step()) != SQLITE_ROW)
        return std::nullopt;
    return query.integer(0);
}

} // namespace mapkit
