#pragma once

// Map tiles kept in an SQLite file in MBTiles layout (tables "metadata" and "tiles", rows counted
// from the south). A file that cannot be opened makes a cache that holds nothing. Owned by one
// thread at a time.

#include <optional>

#include <QByteArray>
#include <QString>

#include "platform/mapkit/TileKey.h"

struct sqlite3;

namespace mapkit {

class TileCache {
public:
    // name goes into the file's metadata.
    TileCache(const QString& path, const QString& name);
    ~TileCache();
    Q_DISABLE_COPY_MOVE(TileCache)

    bool isOpen() const { return m_database != nullptr; }
    std::optional<QByteArray> tile(const TileKey& key) const;
    // Replaces a tile stored before; false when the file could not take it.
    bool store(const TileKey& key, const QByteArray& bytes);

private:
    bool prepareSchema(const QString& name);

    sqlite3* m_database = nullptr;
};

} // namespace mapkit
