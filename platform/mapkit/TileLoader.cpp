#include "TileLoader.h"

#include <algorithm>

#include <QHash>
#include <QNetworkRequest>
#include <QUrl>

#include "platform/foundation/FileSystem.h"
#include "platform/foundation/Log.h"
#include "platform/ui/ImageDecoder.h"

namespace mapkit {

namespace {

// Decoded tiles kept in memory: a few screens' worth.
constexpr int kImagesInMemory = 256;

// The service could not be reached, did not answer in time or failed itself (5xx): the tile may
// well come once another does. Any other failure (4xx, an image that does not decode, a body past
// the cap) is the tile's own: asked for again at once, it would fail again.
bool failedForWantOfTheService(const foundation::HttpTransfer& transfer) {
    using foundation::HttpTransfer;
    if (const std::optional<foundation::Error>& error = transfer.error()) {
        return error->isOfDomain(HttpTransfer::kNetworkErrorDomain) ||
               (error->isOfDomain(HttpTransfer::kErrorDomain) &&
                (error->code() == HttpTransfer::kHeaderTimeout ||
                 error->code() == HttpTransfer::kIdleTimeout ||
                 error->code() == HttpTransfer::kDeadlinePassed));
    }
    return transfer.statusCode() >= 500 && transfer.statusCode() <= 599;
}

} // namespace

TileLoader::TileLoader(TileUrlTemplate urlTemplate, const QString& source, int style, QObject* parent)
    : QObject(parent)
    , m_urlTemplate(std::move(urlTemplate))
    , m_source(source)
    , m_style(style)
    , m_cache(openCache(source, style))
    , m_images(kImagesInMemory) {
    if (!m_urlTemplate.isUsable()) {
        QV_LOG_ERROR(this,
                     QStringLiteral("No map tiles for %1: the tile URL template is not an http or https URL")
                         .arg(source));
    }
}

QString TileLoader::cachePath(const QString& source, int style) {
    const QString encodedSource = QString::fromLatin1(QUrl::toPercentEncoding(source));
    return foundation::FileSystem::documentsPath(
        QStringLiteral("map-tiles-%1-%2.mbtiles").arg(encodedSource).arg(style));
}

// Opening the file reads its schema: a map made on a page that comes and goes reuses the open one.
std::shared_ptr<TileCache> TileLoader::openCache(const QString& source, int style) {
    thread_local QHash<QString, std::weak_ptr<TileCache>> openCaches;
    const QString path = cachePath(source, style);
    std::shared_ptr<TileCache> cache = openCaches.value(path).lock();
    if (!cache) {
        cache = std::make_shared<TileCache>(path, source);
        openCaches.insert(path, cache);
    }
    return cache;
}

QImage TileLoader::tile(const TileKey& key) {
    if (const QImage* image = m_images.object(key)) {
        return *image;
    }
    if (isWaitedFor(key)) {
        return {};
    }
    if (const std::optional<QByteArray> bytes = m_cache->tile(key)) {
        decodeStored(key, *bytes);
    } else {
        fetch(key);
    }
    return {};
}

// On its way, being decoded, or failed and not due again yet.
bool TileLoader::isWaitedFor(const TileKey& key) const {
    return m_pending.contains(key) || m_failed.contains(key);
}

// Stored bytes that are no whole image, such as a tile an earlier version kept cut short, or a tile
// larger than the map draws, are fetched again and replaced once the tile comes whole.
void TileLoader::decodeStored(const TileKey& key, const QByteArray& bytes) {
    m_pending.insert(key);
    ui::ImageDecoder::decodeInBackground(bytes, kTileBound, this, [this, key](const QImage& image) {
        m_pending.remove(key);
        if (image.isNull()) {
            fetch(key);
            return;
        }
        keep(key, image);
        emit tileArrived();
    });
}

// Kept in the format the map paints into, so drawing a tile is a plain copy, not a conversion.
void TileLoader::keep(const TileKey& key, const QImage& image) {
    m_images.insert(key, new QImage(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)));
}

void TileLoader::fetch(const TileKey& key) {
    const QUrl url = m_urlTemplate.urlFor(m_source, m_style, key);
    if (url.isEmpty()) {
        return;
    }
    m_pending.insert(key);
    auto* transfer = new foundation::HttpTransfer(QNetworkRequest(url), this);
    connect(transfer, &foundation::HttpTransfer::finished, this,
            [this, transfer, key] { finishFetch(transfer, key); });
    transfer->start();
}

// A tile cut short or larger than the map draws is no image: that failure is the tile's own.
void TileLoader::finishFetch(foundation::HttpTransfer* transfer, const TileKey& key) {
    transfer->deleteLater();
    if (transfer->error() || transfer->statusCode() != 200) {
        m_pending.remove(key);
        fetchFailed(key, failedForWantOfTheService(*transfer));
        return;
    }
    const QByteArray bytes = transfer->body();
    ui::ImageDecoder::decodeInBackground(bytes, kTileBound, this, [this, key, bytes](const QImage& image) {
        m_pending.remove(key);
        if (image.isNull()) {
            fetchFailed(key, false);
            return;
        }
        keepFetched(key, bytes, image);
    });
}

void TileLoader::keepFetched(const TileKey& key, const QByteArray& bytes, const QImage& image) {
    keep(key, image);
    m_cache->store(key, bytes);
    // The service answers: the tiles that failed for want of it are asked for again as the map draws
    // this one; those that failed on their own keep waiting for their retry.
    m_failed.removeIf([](const QHash<TileKey, bool>::iterator& failed) { return failed.value(); });
    if (m_failed.isEmpty()) {
        m_retry.cancel();
        m_retryAfterMs = kRetryAfterMs;
    }
    emit tileArrived();
}

void TileLoader::fetchFailed(const TileKey& key, bool forWantOfTheService) {
    m_failed.insert(key, forWantOfTheService);
    if (!m_retry.isPending()) {
        m_retry.start(m_retryAfterMs, this, [this] { retryFailedTiles(); });
    }
}

void TileLoader::retryFailedTiles() {
    m_failed.clear();
    m_retryAfterMs = std::min(2 * m_retryAfterMs, kLongestRetryAfterMs);
    emit failedTilesDue();
}

} // namespace mapkit
