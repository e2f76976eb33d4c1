#pragma once

// The tiles of one tile source in one map style: from memory, else from the cache file in the
// Documents folder, else fetched over HTTP (each missing tile once at a time) and kept in the
// cache file. Fetches keep to the transfer limits (see foundation::HttpTransfer), so a stalled
// tile is tried again once its fetch has failed. tileArrived() tells the map to draw again. GUI
// thread only; owned by its parent.

#include <QCache>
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
    TileLoader(TileUrlTemplate urlTemplate, const QString& source, int style, QObject* parent);

    // The cache file of a tile source and style inside the Documents folder.
    static QString cachePath(const QString& source, int style);

    // The tile's image when it is at hand; otherwise a null image, and the tile is on its way.
    QImage tile(const TileKey& key);

signals:
    void tileArrived();

private:
    QImage keep(const TileKey& key, const QByteArray& bytes);
    void fetch(const TileKey& key);
    void finishFetch(foundation::HttpTransfer* transfer, const TileKey& key);

    const TileUrlTemplate m_urlTemplate;
    const QString m_source;
    const int m_style;
    TileCache m_cache;
    QCache<TileKey, QImage> m_images;
    QSet<TileKey> m_pending;
};

} // namespace mapkit
