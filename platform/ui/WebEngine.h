#pragma once

// The page engine behind a WebView: loads a request or an HTML text, asks before each navigation
// and reports the start, end and failure of loads. GUI thread only.

#include <functional>

#include <QObject>

#include "platform/foundation/Error.h"

#include "UrlRequest.h"
#include "WebViewDelegate.h"

class QWidget;

namespace ui {

class WebEngine : public QObject {
    Q_OBJECT

public:
    using NavigationDecider = std::function<bool(const QUrl& url, WebViewNavigationType type)>;

    // Asked before each navigation, the engine's own loads included; without one every navigation goes ahead.
    void setNavigationDecider(NavigationDecider decider) { m_decider = std::move(decider); }

    // What draws the page, or nullptr for an engine that draws nothing.
    virtual QWidget* widget() = 0;
    virtual void load(const UrlRequest& request) = 0;
    // An empty base URL gives the page no origin of its own.
    virtual void loadHtml(const QString& html, const QUrl& baseUrl) = 0;
    // Ends the load under way; it reports nothing more.
    virtual void stop() = 0;
    // A transparent page shows what lies under the view where it draws nothing.
    virtual void setTransparent(bool transparent) = 0;

signals:
    void loadStarted();
    void loadFinished();
    void loadFailed(const foundation::Error& error);

protected:
    bool allowsNavigation(const QUrl& url, WebViewNavigationType type) const {
        return !m_decider || m_decider(url, type);
    }

private:
    NavigationDecider m_decider;
};

} // namespace ui
