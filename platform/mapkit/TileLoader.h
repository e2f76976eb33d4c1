#pragma once

// The tiles of one tile source in one map style: from memory, else from the cache file in the
// Documents folder (one open file per thread, shared by every map of the style), else fetched over
// HTTP (each missing tile once at a time) and kept in the cache file. Fetches keep to the transfer
// limits (see foundation::HttpTransfer); a tile whose fetch failed is asked for again once
// kRetryAfterMs have passed on the current clock, so a map drawn while the service cannot be
// reached does not send a request every frame. tileArrived() tells the map to draw again. GUI
// thread only; owned by its parent.

#include <memory>

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>

#include "platform/foundation/HttpTransfer.h"
#include "platform/mapkit/TileCache.h"
#include "platform/mapkit/TileKey.h"
#include "platform/mapkit/TileUrlTemplate.h"

namespace mapkit {

class TileLoader : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 kRetryAfterMs = 10'000;

    TileLoader(TileUrlTemplate urlTemplate, const QString& source, int style, QObject* parent);

    // The cache file of a tile source and style inside the Documents folder.
    static QString cachePath(const QString& source, int style);

    // The tile's image when it is at hand; otherwise a null image, and the tile is on its way.
    QImage tile(const TileKey& key);

signals:
    void tileArrived();

private:
    static std::shared_ptr<TileCache> openCache(const QString& source, int style);
    bool isWaitedFor(const TileKey& key) const;
    QImage keep(const TileKey& key, const QByteArray& bytes);
    void fetch(const TileKey& key);
    void finishFetch(foundation::HttpTransfer* transfer, const TileKey& key);

    const TileUrlTemplate m_urlTemplate;
    const QString m_source;
    const int m_style;
    const std::shared_ptr<TileCache> m_cache;
    QCache<TileKey, QImage> m_images;
    QSet<TileKey> m_pending;
    // When each tile's last fetch failed.
    QHash<TileKey, qint64> m_failedAtMs;
};

} // namespace mapkit
