#pragma once

// One download of an image for an ImageView: a GET of the URL past every cache; a 2xx body that
// decodes whole as an image is stored in the DataCache and shown, one that does not (no image, one
// cut short or one too large) clears the view, and any other reply is a failed download. Made and
// cancelled on the GUI thread, run once on the download pool. Holds the view weakly: a view that is
// gone gets nothing, but the body is still cached.

#include <atomic>

#include <QUrl>

#include "client/images/ImageView.h"

class ImageLoadOperation {
public:
    static constexpr double kTimeoutSeconds = 20;

    ImageLoadOperation(const ImageView::LoadTarget& target, const QUrl& url, bool writeToCache);
    Q_DISABLE_COPY_MOVE(ImageLoadOperation)

    // Runs on a pool thread at the lowest priority.
    void main();
    // Safe from any thread; a download that is under way ends without a result.
    void cancel() { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled; }

private:
    ImageView::LoadTarget m_target;
    QUrl m_url;
    bool m_writeToCache;
    std::atomic<bool> m_cancelled = false;
};
