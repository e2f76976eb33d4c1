/*
 * Downloads one image on a pool thread, checking for cancellation before and after the blocking
 * request, and reports to the view through ImageView's queued updates.
 */
#include "ImageLoadOperation.h"

#include <QThread>

#include "client/images/DataCache.h"
#include "client/request/ResponseHandler.h"
#include "lib/QVHttpRequest.h"

ImageLoadOperation::ImageLoadOperation(const ImageView::LoadTarget& target, const QUrl& url,
                                       bool writeToCache)
    : m_target(target)
    , m_url(url)
    , m_writeToCache(writeToCache) {}

// An error page is no image: caching it would blank the image for good.
void ImageLoadOperation::main() {
    if (isCancelled())
        return;
    QThread::currentThread()->setPriority(QThread::LowestPriority);
    QVUrlRequest request(m_url);
    request.setTimeoutInterval(kTimeoutSeconds);
    const QVHttpResponse response = QVHttpRequest(request).execute();
    // A cancel during the request drops the result: nothing is cached or shown.
    if (isCancelled())
        return;
    if (response.error() || !ResponseHandler::isValidHttpStatusCode(response.statusCode()) ||
        !response.hasData()) {
        ImageView::updateImageWithError(m_target);
        return;
    }
    const Image image = Image::imageWithData(response.bodyData(), m_target.highResolution);
    // Only bytes that decode are cached, so a later cache hit yields an image; a null image is
    // still sent on, and it clears the view.
    if (m_writeToCache && !image.isNull())
        DataCache::sharedCache().cacheData(response.bodyData(), m_url);
    ImageView::updateImageWithImage(m_target, image);
}
