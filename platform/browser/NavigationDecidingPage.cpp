/*
 * Maps Qt's navigation types to the web view's and passes each request to the decider. It
 * remembers the last refused main-frame address, so the engine can swallow that navigation's start
 * report once.
 */
#include "NavigationDecidingPage.h"

namespace ui {

NavigationDecidingPage::NavigationDecidingPage(Decider decider, QObject* parent)
    : QWebEnginePage(parent)
    , m_decider(std::move(decider)) {}

WebViewNavigationType NavigationDecidingPage::navigationType(NavigationType type) {
    switch (type) {
    case NavigationTypeLinkClicked:
        return WebViewNavigationType::LinkClicked;
    case NavigationTypeFormSubmitted:
        return WebViewNavigationType::FormSubmitted;
    case NavigationTypeBackForward:
        return WebViewNavigationType::BackForward;
    case NavigationTypeReload:
        return WebViewNavigationType::Reload;
    case NavigationTypeTyped:
    case NavigationTypeOther:
    case NavigationTypeRedirect:
        break;
    }
    return WebViewNavigationType::Other;
}

bool NavigationDecidingPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    const bool allowed = m_decider(url, navigationType(type));
    // Only main-frame requests change the memory; an allowed one clears it, so a later load of a
    // once-refused address reports normally.
    if (isMainFrame)
        m_refusedUrl = allowed ? QUrl() : url;
    return allowed;
}

bool NavigationDecidingPage::takeRefusal(const QUrl& url) {
    // An empty stored address matches nothing, so nothing is taken before a refusal.
    if (m_refusedUrl.isEmpty() || url != m_refusedUrl)
        return false;
    m_refusedUrl.clear();
    return true;
}

} // namespace ui
