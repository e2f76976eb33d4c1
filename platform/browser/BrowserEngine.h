#pragma once

// The page engine of the running app: a Chromium-based browser view (Qt WebEngine) that draws
// the page inside the WebView. Failures carry the engine's own error code and text; a stopped
// load reports nothing. GUI thread only.

#include <memory>

#include "platform/ui/WebEngine.h"

class QWebEngineHttpRequest;
class QWebEngineLoadingInfo;
class QWebEngineView;

namespace ui {

class NavigationDecidingPage;

class BrowserEngine final : public WebEngine {
    Q_OBJECT

public:
    static inline const QString kErrorDomain = QStringLiteral("WebEngineErrorDomain");

    // The request as the engine sends it; a request that ignores cached data asks every cache to
    // fetch afresh.
    static QWebEngineHttpRequest httpRequest(const UrlRequest& request);

    BrowserEngine();
    ~BrowserEngine() override;

    QWidget* widget() override;
    void load(const UrlRequest& request) override;
    void loadHtml(const QString& html, const QUrl& baseUrl) override;
    void stop() override;
    void setTransparent(bool transparent) override;

private:
    void loadingChanged(const QWebEngineLoadingInfo& info);

    std::unique_ptr<QWebEngineView> m_view;
    NavigationDecidingPage* m_page = nullptr;
};

} // namespace ui
