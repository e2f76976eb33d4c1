#include "Application.h"

namespace ui {

Application& Application::shared() {
    static Application* application = new Application;
    return *application;
}

bool Application::openURL(const QUrl& url) {
    return m_opener ? m_opener->openURL(url) : m_desktopOpener.openURL(url);
}

bool Application::canOpenURL(const QUrl& url) const {
    return m_opener ? m_opener->canOpenURL(url) : m_desktopOpener.canOpenURL(url);
}

void Application::setUrlOpener(UrlOpener* opener) {
    m_opener = opener;
}

void Application::setNetworkActivityIndicatorVisible(bool visible) {
    if (m_networkActivityVisible.exchange(visible) != visible)
        emit networkActivityIndicatorVisibleChanged(visible);
}

} // namespace ui
