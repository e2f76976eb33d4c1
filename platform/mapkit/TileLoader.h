#pragma once

// The tiles of one tile source in one map style: from memory, else from the cache file in the
// Documents folder (one open file per thread, shared by every map of the style; stored bytes that are
// no whole image count as missing), else fetched over HTTP (each missing tile once at a time) and kept
// in the cache file. Every tile, stored or fetched, is decoded off the GUI thread (see
// ui::ImageDecoder) and shown once it is. Fetches keep to the transfer
// limits (see foundation::HttpTransfer). Tiles whose fetch failed are not asked for again until
// a retry is due: kRetryAfterMs on the current clock after a failure, twice as long after each
// retry that fails too, up to kLongestRetryAfterMs; those that failed for want of the service (it
// could not be reached, timed out or answered 5xx) also as soon as another tile arrives, which says
// that it answers again. So a map drawn while the service cannot be reached sends no request every
// frame and fills in once it can, and a tile that fails on its own (404, an image that does not
// decode whole, such as one cut short in transit) keeps to the back-off however many others arrive;
// it is neither shown nor kept in the cache file. Nor is a tile larger than the map draws (kTileBound).
// tileArrived() and failedTilesDue() tell the map to draw again. GUI thread only; owned by its parent.

#include <memory>

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>

#include "platform/foundation/Clock.h"
#include "platform/foundation/HttpTransfer.h"
#include "platform/mapkit/MapCamera.h"
#include "platform/mapkit/TileCache.h"
#include "platform/mapkit/TileKey.h"
#include "platform/mapkit/TileUrlTemplate.h"
#include "platform/ui/ImageDecoder.h"

namespace mapkit {

class TileLoader : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 kRetryAfterMs = 10'000;
    static constexpr qint64 kLongestRetryAfterMs = 60'000;
    // The map draws every tile as a square of MapCamera::kTileSize points and fetches it at that many
    // pixels a side: a larger one is no tile of the map's.
    static constexpr int kTileSide = int(MapCamera::kTileSize);
    static constexpr ui::ImageDecoder::Bound kTileBound{.side = kTileSide, .pixels = kTileSide * kTileSide};

    TileLoader(TileUrlTemplate urlTemplate, const QString& source, int style, QObject* parent);

    // The cache file of a tile source and style inside the Documents folder.
    static QString cachePath(const QString& source, int style);

    // The tile's image when it is at hand; otherwise a null image, and the tile is on its way.
    QImage tile(const TileKey& key);

signals:
    void tileArrived();
    // The tiles that failed may be asked for again.
    void failedTilesDue();

private:
    static std::shared_ptr<TileCache> openCache(const QString& source, int style);
    bool isWaitedFor(const TileKey& key) const;
    void decodeStored(const TileKey& key, const QByteArray& bytes);
    void keep(const TileKey& key, const QImage& image);
    void fetch(const TileKey& key);
    void finishFetch(foundation::HttpTransfer* transfer, const TileKey& key);
    void keepFetched(const TileKey& key, const QByteArray& bytes, const QImage& image);
    void fetchFailed(const TileKey& key, bool forWantOfTheService);
    void retryFailedTiles();

    const TileUrlTemplate m_urlTemplate;
    const QString m_source;
    const int m_style;
    const std::shared_ptr<TileCache> m_cache;
    QCache<TileKey, QImage> m_images;
    QSet<TileKey> m_pending;
    // Failed since the last retry, with whether for want of the service; those that were are asked
    // for again as soon as another tile arrives.
    QHash<TileKey, bool> m_failed;
    foundation::DelayedCall m_retry;
    qint64 m_retryAfterMs = kRetryAfterMs;
};

} // namespace mapkit
