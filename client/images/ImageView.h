#pragma once

// A view that shows an image loaded from an http or https URL: looked up in the DataCache (cached
// bytes that are no image, or one cut short, are removed and fetched again), else downloaded,
// decoded off the GUI thread and shown on it, with an optional spinner while loading and an
// optional tap action. Each view has at most one load: a new load ends the one before, whose
// results are dropped. GUI thread only, except the two static endings of a load. The view owns its
// spinner.

#include <functional>
#include <memory>

#include <QPointer>
#include <QSizeF>
#include <QThreadPool>
#include <QUrl>

#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/ImageView.h"

#include "client/images/Image.h"

class ImageLoadOperation;

class ImageView : public ui::ImageView {
    Q_OBJECT

public:
    // Where the ending of one load goes; the view is read on the GUI thread only.
    struct LoadTarget {
        QPointer<ImageView> view;
        quint64 loadNumber = 0;
        bool highResolution = false;
    };

    explicit ImageView(const QRectF& frame = {});
    ~ImageView() override;

    // The pool of cache look-ups (2 at a time) and the pool of downloads (3 at a time).
    static QThreadPool& sharedLoadFromCacheQueue();
    static QThreadPool& sharedLoadQueue();

    // Only http and https URLs are fetched; any other text ends the load as a failed download.
    void loadNonHighResImageFromUrl(const QString& url) { loadImageFromUrl(url, false); }
    void loadImageFromUrl(const QString& url) { loadImageFromUrl(url, true); }

    QUrl imageUrl() const { return m_imageUrl; }

    // The view takes touches exactly when it has an action.
    void setOnClickAction(std::function<void()> action);
    // Runs after each loaded image has been set.
    void setLoadedAction(std::function<void()> action) { m_loadedAction = std::move(action); }
    bool cacheWriteEnabled() const { return m_cacheWriteEnabled; }
    void setCacheWriteEnabled(bool enabled) { m_cacheWriteEnabled = enabled; }
    void setLoadingIndicatorEnabled(bool enabled) { m_loadingIndicatorEnabled = enabled; }
    // Also enables the spinner.
    void setLoadingIndicatorStyle(ui::ActivityIndicator::Style style);
    ui::ActivityIndicator* spinner() const { return m_spinner; }
    // Non-zero components replace those of the fitting size.
    void setOverrideFitSize(const QSizeF& size) { m_overrideFitSize = size; }
    // The fitting size keeps the given width and takes the height from the image's aspect ratio.
    void setAspectFitWidth(bool aspectFitWidth) { m_aspectFitWidth = aspectFitWidth; }

    QSizeF sizeThatFits(const QSizeF& size) const override;
    void layoutSubviews() override;
    void touchesEnded(const ui::Touch& touch) override;

    // The endings of a load, from any thread: the bytes are decoded on the calling thread and the
    // image is set on the GUI thread, if the load is still the view's current one.
    static void updateImageWithData(const LoadTarget& target, const QByteArray& data);
    static void updateImageWithImage(const LoadTarget& target, const Image& image);
    static void updateImageWithError(const LoadTarget& target);

private:
    void loadImageFromUrl(const QString& url, bool highResolution);
    void startSpinner();
    void lookUpInCache(const QUrl& url);
    void loadImageDataFromUrl(quint64 loadNumber, const QUrl& url);
    void cancelDownload();
    void setLoadedImage(quint64 loadNumber, const Image& image);
    void endFailedLoad(quint64 loadNumber);
    LoadTarget currentTarget();
    static bool isFetchable(const QUrl& url);

    QUrl m_imageUrl;
    bool m_highResolution = false;
    // Counts loads, so the ending of a replaced load is dropped.
    quint64 m_loadNumber = 0;
    std::weak_ptr<ImageLoadOperation> m_loadOperation;
    std::function<void()> m_action;
    std::function<void()> m_loadedAction;
    bool m_cacheWriteEnabled = true;
    bool m_loadingIndicatorEnabled = false;
    ui::ActivityIndicator::Style m_loadingIndicatorStyle = ui::ActivityIndicator::Style::Gray;
    ui::ActivityIndicator* m_spinner = nullptr;
    QSizeF m_overrideFitSize{0, 0};
    bool m_aspectFitWidth = false;
};
