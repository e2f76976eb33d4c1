/*
 * Routes hand-offs and lifecycle through replaceable helpers. URLs go to an installed opener or
 * the desktop one, the settings address is answered by the installed page, and a refused hand-off
 * raises an alert; keeping the screen awake works an installed or desktop screen saver the same
 * way. Qt's application state changes become notifications on the default center, and
 * m_inBackground lets the foreground and background posts come only on a real transition. The
 * clipboard and status bar setters write through, and the status bar setters signal.
 */
#include "Application.h"

#include <QClipboard>
#include <QGuiApplication>

#include "HandOffRefusedAlert.h"
#include "platform/foundation/NotificationCenter.h"

namespace ui {
namespace {

// The whole URL is compared, and it is answered only while a settings page is installed; otherwise
// it goes to the opener like any other URL.
const QUrl kApplicationSettingsUrl(QStringLiteral("app-settings:"));

} // namespace

Application& Application::shared() {
    static Application* application = new Application;
    return *application;
}

Application::Application() {
    if (qGuiApp) {
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                &Application::applicationStateChanged);
        connect(qGuiApp, &QCoreApplication::aboutToQuit, this, &Application::applicationWillTerminate);
    }
}

bool Application::openURL(const QUrl& url) {
    if (m_settingsPage && url == kApplicationSettingsUrl) {
        m_settingsPage->open();
        return true;
    }
    return alertUnlessOpened(opener().openURL(url), url.scheme());
}

bool Application::openURLText(const QString& text) {
    // StrictMode rejects malformed text, and the round-trip comparison sends the text as a URL
    // only when QUrl would hand it on unchanged; any form QUrl re-encodes goes on as text, with
    // its scheme found by UrlOpener::schemeOf.
    const QUrl url(text, QUrl::StrictMode);
    if (url.isValid() && url.toString(QUrl::FullyEncoded) == text)
        return openURL(url);
    return alertUnlessOpened(opener().openURLText(text), UrlOpener::schemeOf(text));
}

bool Application::alertUnlessOpened(bool opened, const QString& scheme) {
    if (!opened)
        HandOffRefusedAlert::show(scheme);
    return opened;
}

bool Application::canOpenURL(const QUrl& url) const {
    if (m_settingsPage && url == kApplicationSettingsUrl)
        return true;
    return m_opener ? m_opener->canOpenURL(url) : m_desktopOpener.canOpenURL(url);
}

void Application::setUrlOpener(UrlOpener* opener) {
    m_opener = opener;
}

QUrl Application::openSettingsURL() const {
    return m_settingsPage ? kApplicationSettingsUrl : QUrl();
}

void Application::setSettingsPage(SettingsPage* page) {
    m_settingsPage = page;
}

void Application::setIdleTimerDisabled(bool disabled) {
    // Skipping repeats keeps inhibit and uninhibit calls paired.
    if (m_idleTimerDisabled == disabled)
        return;
    m_idleTimerDisabled = disabled;
    ScreenSaver& screenSaver = m_screenSaver ? *m_screenSaver : m_desktopScreenSaver;
    if (disabled)
        screenSaver.inhibit(QStringLiteral("Keeping the screen awake"));
    else
        screenSaver.uninhibit();
}

void Application::setScreenSaver(ScreenSaver* screenSaver) {
    m_screenSaver = screenSaver;
}

void Application::setNetworkActivityIndicatorVisible(bool visible) {
    // exchange() stores and reads back in one step, so among callers on any thread only a real
    // change emits the signal.
    if (m_networkActivityVisible.exchange(visible) != visible)
        emit networkActivityIndicatorVisibleChanged(visible);
}

QString Application::pasteboardString() const {
    return QGuiApplication::clipboard()->text();
}

void Application::setPasteboardString(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

void Application::setStatusBarStyle(StatusBarStyle style) {
    m_statusBarStyle = style;
    emit statusBarChanged();
}

void Application::setStatusBarHidden(bool hidden) {
    m_statusBarHidden = hidden;
    emit statusBarChanged();
}

void Application::applicationStateChanged(Qt::ApplicationState state) {
    foundation::NotificationCenter& center = foundation::NotificationCenter::defaultCenter();
    // Foreground is posted only when coming back from the background; active is posted each time
    // the state turns active.
    if (state == Qt::ApplicationActive) {
        if (m_inBackground)
            center.post(kApplicationWillEnterForegroundNotification);
        m_inBackground = false;
        center.post(kApplicationDidBecomeActiveNotification);
    } else if (state == Qt::ApplicationInactive) {
        // Back on screen without the focus yet (a window restored behind another).
        if (m_inBackground)
            center.post(kApplicationWillEnterForegroundNotification);
        m_inBackground = false;
    } else if ((state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended) && !m_inBackground) {
        m_inBackground = true;
        center.post(kApplicationDidEnterBackgroundNotification);
    }
}

void Application::applicationWillTerminate() {
    foundation::NotificationCenter::defaultCenter().post(kApplicationWillTerminateNotification);
}

} // namespace ui
