/*
 * Wraps a WebEngine view whose page asks this engine's allowsNavigation before each navigation. It
 * turns the page's loading changes into the loadStarted, loadFinished and loadFailed signals. The
 * page is parented to the view, which the unique_ptr owns.
 */
#include "BrowserEngine.h"

#include <QWebEngineHttpRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEngineView>

#include "NavigationDecidingPage.h"

namespace ui {

QWebEngineHttpRequest BrowserEngine::httpRequest(const UrlRequest& request) {
    QWebEngineHttpRequest httpRequest(request.url);
    if (request.cachePolicy == UrlRequestCachePolicy::ReloadIgnoringLocalAndRemoteCacheData) {
        httpRequest.setHeader(QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-cache"));
        httpRequest.setHeader(QByteArrayLiteral("Pragma"), QByteArrayLiteral("no-cache"));
    }
    return httpRequest;
}

BrowserEngine::BrowserEngine()
    : m_view(std::make_unique<QWebEngineView>()) {
    // The page's parent is the view, so deleting the view deletes the page. The decider captures
    // this engine, which owns the view.
    m_page = new NavigationDecidingPage(
        [this](const QUrl& url, WebViewNavigationType type) { return allowsNavigation(url, type); },
        m_view.get());
    m_view->setPage(m_page);
    connect(m_page, &QWebEnginePage::loadingChanged, this, &BrowserEngine::loadingChanged);
}

BrowserEngine::~BrowserEngine() = default;

QWidget* BrowserEngine::widget() {
    return m_view.get();
}

void BrowserEngine::load(const UrlRequest& request) {
    m_page->load(httpRequest(request));
}

void BrowserEngine::loadHtml(const QString& html, const QUrl& baseUrl) {
    m_page->setHtml(html, baseUrl);
}

void BrowserEngine::stop() {
    m_page->triggerAction(QWebEnginePage::Stop);
}

void BrowserEngine::setTransparent(bool transparent) {
    m_page->setBackgroundColor(transparent ? QColor(Qt::transparent) : QColor(Qt::white));
}

void BrowserEngine::loadingChanged(const QWebEngineLoadingInfo& info) {
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        // A refused main-frame navigation still reports its start; takeRefusal swallows that one
        // report, so listeners never see the load begin.
        if (!m_page->takeRefusal(info.url()))
            emit loadStarted();
        break;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        emit loadFinished();
        break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        emit loadFailed(
            foundation::Error::withDescription(kErrorDomain, info.errorCode(), info.errorString()));
        break;
    // A stopped load emits nothing, so a refused navigation that the engine stops reports nothing
    // at all.
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        break;
    }
}

} // namespace ui
