/*
 * Wraps a page engine made for each view, passes its load reports on to the delegate and bounds
 * each request load with a timer. The constructor sends every navigation the engine asks about
 * through shouldStartLoad, which hands the delegate the last request with the new URL. A load
 * counts as under way while the engine has reported a start or the time-out is pending. Once a
 * finish, failure, time-out or stop clears both, later finish and failure reports are dropped
 * until a new start or request.
 */
#include "WebView.h"

#include "BrowserEngineLoader.h"
#include "WebEngineFactory.h"

namespace ui {

namespace {

// Read only when a view is constructed, so installing a factory later leaves existing views on the
// engines they already have.
WebEngineFactory* installedFactory = nullptr;

std::unique_ptr<WebEngine> makeEngine() {
    if (installedFactory)
        return installedFactory->makeEngine();
    return BrowserEngineLoader::makeEngine();
}

} // namespace

void WebView::setEngineFactory(WebEngineFactory* factory) {
    installedFactory = factory;
}

bool WebView::isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

WebView::WebView(const QRectF& frame)
    : View(frame)
    , m_engine(makeEngine()) {
    // Every navigation the engine makes, its own loads included, is decided by the delegate
    // through shouldStartLoad.
    m_engine->setNavigationDecider(
        [this](const QUrl& url, WebViewNavigationType type) { return shouldStartLoad(url, type); });
    connect(m_engine.get(), &WebEngine::loadStarted, this, &WebView::engineStarted);
    connect(m_engine.get(), &WebEngine::loadFinished, this, &WebView::engineFinished);
    connect(m_engine.get(), &WebEngine::loadFailed, this, &WebView::engineFailed);
    // An engine that draws nothing returns nullptr and is given no place in the view.
    if (QWidget* page = m_engine->widget()) {
        page->setParent(this);
        page->show();
    }
    // layoutSubviews then sizes the page widget to the view.
    setNeedsLayout();
}

// The engine goes first, taking its page widget with it, so it reports nothing to a half-gone view.
WebView::~WebView() {
    m_engine.reset();
}

void WebView::loadRequest(const UrlRequest& request) {
    m_request = request;
    // The interval is in seconds: 2.5 gives a timer of 2500 ms.
    m_timeout.start(qRound64(request.timeoutInterval * 1000), this, [this] { timedOut(); });
    m_engine->load(request);
}

void WebView::loadHTMLString(const QString& html, const QUrl& baseUrl) {
    // Only the base URL is kept, and an HTML load runs with no time-out, so the timer of an
    // earlier request is cancelled.
    m_request = UrlRequest{.url = baseUrl};
    m_timeout.cancel();
    m_engine->loadHtml(html, baseUrl);
}

void WebView::stopLoading() {
    m_timeout.cancel();
    // With both cleared, isWaitingForEngine drops anything the engine still reports for the
    // stopped load.
    m_loading = false;
    m_engine->stop();
}

void WebView::setOpaque(bool opaque) {
    m_opaque = opaque;
    m_engine->setTransparent(!opaque);
}

void WebView::layoutSubviews() {
    if (QWidget* page = m_engine->widget())
        page->setGeometry(QRect(QPoint(0, 0), size()));
}

bool WebView::shouldStartLoad(const QUrl& url, WebViewNavigationType type) {
    if (!m_delegate)
        return true;
    // The rest of the last request is kept and only its URL is replaced.
    UrlRequest request = m_request;
    request.url = url;
    return m_delegate->webViewShouldStartLoad(this, request, type);
}

void WebView::engineStarted() {
    m_loading = true;
    if (m_delegate)
        m_delegate->webViewDidStartLoad(this);
}

void WebView::engineFinished() {
    // A finish after a time-out, stop or failure has already been reported, so it is dropped.
    if (!isWaitingForEngine())
        return;
    m_timeout.cancel();
    m_loading = false;
    if (m_delegate)
        m_delegate->webViewDidFinishLoad(this);
}

void WebView::engineFailed(const foundation::Error& error) {
    if (isWaitingForEngine())
        reportFailure(error);
}

// A load that has timed out or was stopped has been told of already.
bool WebView::isWaitingForEngine() const {
    return m_loading || m_timeout.isPending();
}

void WebView::timedOut() {
    // Stopped first, so the engine reports nothing more for a load that the delegate is told has
    // failed.
    m_engine->stop();
    reportFailure(foundation::Error::withDescription(kErrorDomain, kTimedOutErrorCode,
                                                     QStringLiteral("The request timed out.")));
}

void WebView::reportFailure(const foundation::Error& error) {
    // Clearing the timer and the loading flag makes later reports for this load be dropped.
    m_timeout.cancel();
    m_loading = false;
    if (m_delegate)
        m_delegate->webViewDidFailLoad(this, error);
}

} // namespace ui
