#include "TileCache.h"

#include <QFile>

#include <sqlite3.h>

#include "platform/foundation/Log.h"

namespace mapkit {

namespace {

// One prepared statement with its parameters bound by position, finalised when it goes.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) {
        sqlite3_prepare_v2(database, sql, -1, &m_statement, nullptr);
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Q_DISABLE_COPY_MOVE(Statement)

    Statement& bind(int index, int value) {
        sqlite3_bind_int(m_statement, index, value);
        return *this;
    }
    Statement& bind(int index, const QByteArray& value) {
        sqlite3_bind_blob(m_statement, index, value.constData(), int(value.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bindText(int index, const QString& value) {
        sqlite3_bind_text(m_statement, index, value.toUtf8().constData(), -1, SQLITE_TRANSIENT);
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step() { return m_statement ? sqlite3_step(m_statement) : SQLITE_ERROR; }
    QByteArray blob(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
        return QByteArray(bytes, sqlite3_column_bytes(m_statement, column));
    }

private:
    sqlite3_stmt* m_statement = nullptr;
};

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS metadata (name TEXT, value TEXT);"
                                "CREATE UNIQUE INDEX IF NOT EXISTS name ON metadata (name);"
                                "CREATE TABLE IF NOT EXISTS tiles (zoom_level INTEGER, tile_column INTEGER,"
                                " tile_row INTEGER, tile_data BLOB);"
                                "CREATE UNIQUE INDEX IF NOT EXISTS tile_index ON tiles"
                                " (zoom_level, tile_column, tile_row);";

} // namespace

TileCache::TileCache(const QString& path, const QString& name) {
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_database,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
        !prepareSchema(name)) {
        QV_LOG_ERROR(this, QStringLiteral("Tile cache unusable: %1").arg(path));
        sqlite3_close(m_database);
        m_database = nullptr;
    }
}

TileCache::~TileCache() {
    sqlite3_close(m_database);
}

bool TileCache::prepareSchema(const QString& name) {
    if (sqlite3_exec(m_database, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return false;
    }
    Statement metadata(m_database, "INSERT OR IGNORE INTO metadata (name, value) VALUES"
                                   " ('name', ?1), ('format', 'png'), ('type', 'baselayer')");
    return metadata.bindText(1, name).step() == SQLITE_DONE;
}

std::optional<QByteArray> TileCache::tile(const TileKey& key) const {
    if (!m_database) {
        return std::nullopt;
    }
    Statement query(m_database, "SELECT tile_data FROM tiles WHERE zoom_level = ?1 AND tile_column = ?2"
                                " AND tile_row = ?3");
    query.bind(1, key.zoom).bind(2, key.column).bind(3, key.rowFromSouth());
    if (query.step() != SQLITE_ROW) {
        return std::nullopt;
    }
    return query.blob(0);
}

bool TileCache::store(const TileKey& key, const QByteArray& bytes) {
    if (!m_database) {
        return false;
    }
    Statement insert(m_database, "INSERT OR REPLACE INTO tiles (zoom_level, tile_column, tile_row, tile_data)"
                                 " VALUES (?1, ?2, ?3, ?4)");
    insert.bind(1, key.zoom).bind(2, key.column).bind(3, key.rowFromSouth()).bind(4, bytes);
    return insert.step() == SQLITE_DONE;
}

} // namespace mapkit
