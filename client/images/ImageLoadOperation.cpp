#include "ImageLoadOperation.h"

#include <QThread>

#include "client/images/DataCache.h"
#include "lib/QVHttpRequest.h"

ImageLoadOperation::ImageLoadOperation(const ImageView::LoadTarget& target, const QUrl& url,
                                       bool writeToCache)
    : m_target(target)
    , m_url(url)
    , m_writeToCache(writeToCache) {}

// The reply's status is not looked at: whatever body arrives is cached and shown.
void ImageLoadOperation::main() {
    if (isCancelled())
        return;
    QThread::currentThread()->setPriority(QThread::LowestPriority);
    QVUrlRequest request(m_url);
    request.setTimeoutInterval(kTimeoutSeconds);
    const QVHttpResponse response = QVHttpRequest(request).execute();
    if (isCancelled())
        return;
    if (!response.hasData()) {
        ImageView::updateImageWithError(m_target);
        return;
    }
    if (m_writeToCache)
        DataCache::sharedCache().cacheData(response.bodyData(), m_url);
    ImageView::updateImageWithData(m_target, response.bodyData());
}
