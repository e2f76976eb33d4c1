#pragma once

// Shows a web page inside the screen: loads a request or an HTML text, asks its delegate before
// each navigation and tells it when a load starts, ends or fails. A load that outlasts its
// request's time-out is stopped and fails. GUI thread only; does not own the delegate.

#include <memory>

#include "platform/foundation/Clock.h"

#include "UrlRequest.h"
#include "View.h"
#include "WeakDelegate.h"
#include "WebViewDelegate.h"

namespace ui {

class WebEngine;
class WebEngineFactory;

class WebView : public View {
    Q_OBJECT

public:
    static inline const QString kErrorDomain = QStringLiteral("WebViewErrorDomain");
    static constexpr qint64 kTimedOutErrorCode = 1;

    // Installs the factory (not owned) that makes the engines of new web views, such as a
    // RecordingWebEngineFactory in tests; nullptr restores the browser engine.
    static void setEngineFactory(WebEngineFactory* factory);
    // Pages from outside the app are shown or opened only from these addresses.
    static bool isWebAddress(const QUrl& url);

    explicit WebView(const QRectF& frame = {});
    ~WebView() override;

    WebViewDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(WebViewDelegate* delegate) { m_delegate = delegate; }

    void loadRequest(const UrlRequest& request);
    // An empty base URL gives the page no origin of its own.
    void loadHTMLString(const QString& html, const QUrl& baseUrl);
    void stopLoading();
    // The last request loaded.
    const UrlRequest& request() const { return m_request; }
    bool isLoading() const { return m_loading; }

    // A view that is not opaque shows what lies under it where the page draws nothing.
    bool isOpaque() const { return m_opaque; }
    void setOpaque(bool opaque);
    // Whether the page bounces past its ends, and whether a tap on the status bar scrolls it up.
    bool bounces() const { return m_bounces; }
    void setBounces(bool bounces) { m_bounces = bounces; }
    bool scrollsToTop() const { return m_scrollsToTop; }
    void setScrollsToTop(bool scrollsToTop) { m_scrollsToTop = scrollsToTop; }

    void layoutSubviews() override;

private:
    bool shouldStartLoad(const QUrl& url, WebViewNavigationType type);
    void engineStarted();
    void engineFinished();
    void engineFailed(const foundation::Error& error);
    bool isWaitingForEngine() const;
    void timedOut();
    void reportFailure(const foundation::Error& error);

    std::unique_ptr<WebEngine> m_engine;
    WeakDelegate<WebViewDelegate> m_delegate;
    UrlRequest m_request;
    foundation::DelayedCall m_timeout;
    bool m_loading = false;
    bool m_opaque = true;
    bool m_bounces = true;
    bool m_scrollsToTop = true;
};

} // namespace ui
