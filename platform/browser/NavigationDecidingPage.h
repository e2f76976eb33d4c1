#pragma once

// A browser page that asks before each navigation, with the navigation told as the web view's
// type: taps on links, form submissions, back and forward and reloads by name, everything else
// (typed addresses, the app's own loads, redirects) as other. GUI thread only.

#include <functional>

#include <QWebEnginePage>

#include "platform/ui/WebViewDelegate.h"

namespace ui {

class NavigationDecidingPage : public QWebEnginePage {
    Q_OBJECT

public:
    using Decider = std::function<bool(const QUrl& url, WebViewNavigationType type)>;

    NavigationDecidingPage(Decider decider, QObject* parent);

    static WebViewNavigationType navigationType(NavigationType type);
    // Whether the page's last navigation to this address was refused; answers true once. The
    // engine still reports the start of a refused navigation, just before it stops it.
    bool takeRefusal(const QUrl& url);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    Decider m_decider;
    QUrl m_refusedUrl;
};

} // namespace ui
