#pragma once

// Map tiles kept in an SQLite file in MBTiles layout (tables "metadata" and "tiles", rows counted
// from the south), marked as this app's tile cache by the application id in its header. A cache
// made before caches were marked is marked and kept with its tiles. A file at the path that is no
// such cache, or that turns out damaged, is moved aside untouched (FileSystem::moveAside) and a new
// cache made in its place; one the app may not open, or cannot for want of descriptors, is left as it
// is, and the cache holds nothing. When the tiles outgrow the maximum size, the
// least recently used go. A file that cannot be made at all makes a cache that holds nothing. Owned by one
// thread at a time.

#include <optional>

#include <QByteArray>
#include <QString>

#include "platform/mapkit/TileKey.h"

struct sqlite3;

namespace mapkit {

class TileCache {
public:
    // About 1,600 tiles of 20 KB: the areas a user comes back to, at the zoom levels of a city.
    static constexpr qint64 kDefaultMaximumBytes = 32 * 1024 * 1024;

    // name goes into the file's metadata.
    TileCache(const QString& path, const QString& name, qint64 maximumBytes = kDefaultMaximumBytes);
    ~TileCache();
    Q_DISABLE_COPY_MOVE(TileCache)

    bool isOpen() const { return m_database != nullptr; }
    // The tile's bytes, which now count as the most recently used.
    std::optional<QByteArray> tile(const TileKey& key);
    // Replaces a tile stored before; false when the file could not take it.
    bool store(const TileKey& key, const QByteArray& bytes);

private:
    // Opens the file, or a new one in place of a file that is no cache of ours or is damaged.
    void open();
    // SQLITE_OK, or the failure with the file closed.
    int openFile();
    void close();
    int prepareSchema();
    int exec(const QByteArray& sql);
    // Moves the file and its companions aside with a log line that begins with why; false when that failed.
    bool moveAside(const QString& reason);
    // Passes a result on; when it tells of a damaged file, that file is moved aside first and a new,
    // empty cache opened in its place.
    int checked(int result);
    bool removeLeastRecentlyUsedBeyondMaximum();
    std::optional<qint64> usedBytes();

    const QString m_path;
    const QString m_name;
    const qint64 m_maximumBytes;
    sqlite3* m_database = nullptr;
};

} // namespace mapkit
