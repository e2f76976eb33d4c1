/*
 * An image view that loads from a URL in two stages: a cache look-up on a two-thread pool, then,
 * on a miss, a download on a three-thread pool. Every load raises a load number, and each result
 * carries the number it was started with. A result of an older load that arrives later on the GUI
 * thread is therefore dropped. Each target holds the view weakly, so a destroyed view gets
 * nothing. The view can also run a tap action, show a spinner while loading and size itself to the
 * image's aspect ratio.
 */
#include "ImageView.h"

#include "platform/foundation/MainQueue.h"
#include "platform/ui/Touch.h"

#include "client/images/DataCache.h"
#include "client/images/ImageLoadOperation.h"

namespace {

QThreadPool* makePool(int maxThreadCount) {
    auto* pool = new QThreadPool;
    pool->setMaxThreadCount(maxThreadCount);
    return pool;
}

} // namespace

ImageView::ImageView(const QRectF& frame) {
    setFrame(frame);
}

ImageView::~ImageView() {
    cancelDownload();
}

QThreadPool& ImageView::sharedLoadFromCacheQueue() {
    // Cache reads and downloads use separate pools, so slow downloads cannot hold up cache hits.
    static QThreadPool* const pool = makePool(2);
    return *pool;
}

QThreadPool& ImageView::sharedLoadQueue() {
    static QThreadPool* const pool = makePool(3);
    return *pool;
}

void ImageView::setOnClickAction(std::function<void()> action) {
    m_action = std::move(action);
    // Touches are taken only while an action is set.
    setUserInteractionEnabled(bool(m_action));
}

void ImageView::setLoadingIndicatorStyle(ui::ActivityIndicator::Style style) {
    // Setting a style is what turns the spinner on; it is made on the next load.
    m_loadingIndicatorStyle = style;
    m_loadingIndicatorEnabled = true;
}

QSizeF ImageView::sizeThatFits(const QSizeF& size) const {
    if (m_aspectFitWidth) {
        const QSizeF imageSize = image().size();
        if (image().isNull() || imageSize.width() <= 0)
            return size;
        // The width is kept and the height scaled: a 200x100 image in a 320-wide box gives
        // 320x160.
        return QSizeF(size.width(), size.width() * imageSize.height() / imageSize.width());
    }
    QSizeF fitting = ui::ImageView::sizeThatFits(size);
    // A base size of 0x0 falls back to the current frame size.
    if (fitting.width() == 0 && fitting.height() == 0)
        fitting = frame().size();
    // A nonzero override replaces just that dimension.
    if (m_overrideFitSize.width() != 0)
        fitting.setWidth(m_overrideFitSize.width());
    if (m_overrideFitSize.height() != 0)
        fitting.setHeight(m_overrideFitSize.height());
    return fitting;
}

void ImageView::layoutSubviews() {
    ui::ImageView::layoutSubviews();
    if (m_spinner)
        m_spinner->setCenter(QPointF(frame().width() / 2, frame().height() / 2));
}

// A touch that ends over the view or one of its subviews runs the action; none is passed on.
void ImageView::touchesEnded(const ui::Touch& touch) {
    if (m_action && hitTest(touch.locationInView(this)))
        m_action();
}

void ImageView::updateImageWithData(const LoadTarget& target, const QByteArray& data) {
    updateImageWithImage(target, Image::imageWithData(data, target.highResolution));
}

void ImageView::updateImageWithImage(const LoadTarget& target, const Image& image) {
    // Posted to the GUI thread; by then the view may be gone or may have started another load.
    foundation::MainQueue::async([target, image] {
        if (target.view)
            target.view->setLoadedImage(target.loadNumber, image);
    });
}

void ImageView::updateImageWithError(const LoadTarget& target) {
    foundation::MainQueue::async([target] {
        if (target.view)
            target.view->endFailedLoad(target.loadNumber);
    });
}

void ImageView::loadImageFromUrl(const QString& url, bool highResolution) {
    startSpinner();
    cancelDownload();
    // Raising the number makes any result still under way for the old URL stale.
    ++m_loadNumber;
    m_highResolution = highResolution;
    m_imageUrl = QUrl(url);
    // Only http or https with a host is tried; anything else fails without touching the cache.
    if (!isFetchable(m_imageUrl)) {
        endFailedLoad(m_loadNumber);
        return;
    }
    lookUpInCache(m_imageUrl);
}

void ImageView::startSpinner() {
    if (m_loadingIndicatorEnabled && !m_spinner) {
        m_spinner = new ui::ActivityIndicator(m_loadingIndicatorStyle);
        m_spinner->sizeToFit();
        addSubview(m_spinner);
        setNeedsLayout();
    }
    if (m_spinner)
        m_spinner->startAnimating();
}

// The look-up runs on its own pool; a miss, or cached bytes that are no image, comes back here
// to start the download.
void ImageView::lookUpInCache(const QUrl& url) {
    DataCache* cache = &DataCache::sharedCache();
    const LoadTarget target = currentTarget();
    sharedLoadFromCacheQueue().start([cache, target, url] {
        // Runs off the GUI thread; every DataCache call takes the cache's own lock.
        if (const std::optional<QByteArray> data = cache->dataForUrl(url)) {
            const Image image = Image::imageWithData(*data, target.highResolution);
            if (!image.isNull()) {
                updateImageWithImage(target, image);
                return;
            }
            // Cached bytes that do not decode are removed, so the download replaces them.
            cache->removeDataForUrl(url);
        }
        // The download is started back on the GUI thread, where loadImageDataFromUrl checks the
        // load number.
        foundation::MainQueue::async([target, url] {
            if (target.view)
                target.view->loadImageDataFromUrl(target.loadNumber, url);
        });
    });
}

void ImageView::loadImageDataFromUrl(quint64 loadNumber, const QUrl& url) {
    // A newer load since the look-up means this download is no longer wanted.
    if (loadNumber != m_loadNumber)
        return;
    cancelDownload();
    auto operation = std::make_shared<ImageLoadOperation>(currentTarget(), url, m_cacheWriteEnabled);
    // The view keeps only a weak pointer; the pool's task owns the operation until main returns.
    m_loadOperation = operation;
    sharedLoadQueue().start([operation] { operation->main(); });
}

void ImageView::cancelDownload() {
    // Cancelling only sets a flag; a request already under way runs on, but its result is dropped.
    if (const std::shared_ptr<ImageLoadOperation> operation = m_loadOperation.lock())
        operation->cancel();
    m_loadOperation.reset();
}

void ImageView::setLoadedImage(quint64 loadNumber, const Image& image) {
    if (loadNumber != m_loadNumber)
        return;
    if (m_spinner)
        m_spinner->stopAnimating();
    setImage(image);
    // The loaded action runs only for the current load; the parent is laid out again because
    // sizeThatFits can depend on the image.
    if (m_loadedAction)
        m_loadedAction();
    if (ui::View* parent = superview())
        parent->setNeedsLayout();
}

// The image stays as it was.
void ImageView::endFailedLoad(quint64 loadNumber) {
    if (loadNumber == m_loadNumber && m_spinner)
        m_spinner->stopAnimating();
}

ImageView::LoadTarget ImageView::currentTarget() {
    // Captures the load number now, so the target still names this load after later ones start.
    return LoadTarget{this, m_loadNumber, m_highResolution};
}

bool ImageView::isFetchable(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}
