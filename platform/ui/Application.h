#pragma once

// The running application as the screens see it: lifecycle notifications, the pasteboard, the
// status bar, hand-off of URLs to other applications, the app's settings page and the
// network-activity indicator.
// GUI thread only, except the indicator (any thread).

#include <atomic>

#include <QObject>
#include <QUrl>

#include "ScreenSaver.h"
#include "SettingsPage.h"
#include "UrlOpener.h"

namespace ui {

// Posted through foundation::NotificationCenter::defaultCenter() as Qt's application state changes.
inline const QString kApplicationDidEnterBackgroundNotification =
    QStringLiteral("ApplicationDidEnterBackground");
inline const QString kApplicationWillEnterForegroundNotification =
    QStringLiteral("ApplicationWillEnterForeground");
inline const QString kApplicationDidBecomeActiveNotification = QStringLiteral("ApplicationDidBecomeActive");
inline const QString kApplicationWillTerminateNotification = QStringLiteral("ApplicationWillTerminate");
// Posted when the system runs short of memory; caches empty themselves.
inline const QString kApplicationDidReceiveMemoryWarningNotification =
    QStringLiteral("ApplicationDidReceiveMemoryWarning");

enum class StatusBarStyle { Default, LightContent };

class Application : public QObject {
    Q_OBJECT

public:
    static Application& shared();

    // A hand-off that nothing takes tells the user so in an alert: at once, or where the desktop
    // learns it only later (xdg-open fails), then.
    bool openURL(const QUrl& url);
    // The URL text handed over exactly as it stands: as a URL where QUrl holds it unchanged,
    // else as text.
    bool openURLText(const QString& text);
    bool canOpenURL(const QUrl& url) const;
    // Installs an opener (not owned), such as a RecordingUrlOpener in tests; nullptr restores the desktop's.
    void setUrlOpener(UrlOpener* opener);

    // The address that opens the app's settings page; empty while no page is installed.
    QUrl openSettingsURL() const;
    // Installs the settings page (not owned); nullptr leaves the app without one.
    void setSettingsPage(SettingsPage* page);

    bool isNetworkActivityIndicatorVisible() const { return m_networkActivityVisible; }
    void setNetworkActivityIndicatorVisible(bool visible);

    // The pasteboard's text (the system clipboard).
    QString pasteboardString() const;
    void setPasteboardString(const QString& text);

    StatusBarStyle statusBarStyle() const { return m_statusBarStyle; }
    void setStatusBarStyle(StatusBarStyle style);
    bool isStatusBarHidden() const { return m_statusBarHidden; }
    void setStatusBarHidden(bool hidden);

    // While set, the screen stays awake: the desktop's screen saver is held off.
    bool isIdleTimerDisabled() const { return m_idleTimerDisabled; }
    void setIdleTimerDisabled(bool disabled);
    // Installs a screen saver (not owned) in place of the desktop's, such as a test double;
    // nullptr restores the desktop's.
    void setScreenSaver(ScreenSaver* screenSaver);

    // Posts the lifecycle notifications for a change of Qt's application state; connected to Qt
    // once the application object exists, called by the window when the user minimises, hides or
    // restores it (a desktop reports no hidden state of its own), and by tests directly.
    void applicationStateChanged(Qt::ApplicationState state);
    // Posts the termination notification; connected to QCoreApplication::aboutToQuit.
    void applicationWillTerminate();

signals:
    void networkActivityIndicatorVisibleChanged(bool visible);
    void statusBarChanged();

private:
    Application();
    UrlOpener& opener() { return m_opener ? *m_opener : m_desktopOpener; }
    // Shows the alert for a URL of the scheme that nothing opened; answers whether it opened.
    static bool alertUnlessOpened(bool opened, const QString& scheme);

    DesktopUrlOpener m_desktopOpener;
    UrlOpener* m_opener = nullptr;
    SettingsPage* m_settingsPage = nullptr;
    DesktopScreenSaver m_desktopScreenSaver;
    ScreenSaver* m_screenSaver = nullptr;
    bool m_idleTimerDisabled = false;
    std::atomic<bool> m_networkActivityVisible = false;
    StatusBarStyle m_statusBarStyle = StatusBarStyle::Default;
    bool m_statusBarHidden = false;
    bool m_inBackground = false;
};

} // namespace ui
