#pragma once

// Hands URLs to other applications (browser, phone, messages, mail, maps, navigation apps).

#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QUrl>

namespace ui {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool openURL(const QUrl& url) = 0;
    // A URL text that QUrl cannot hold as it stands, handed over unchanged: a navigation app's
    // "tomtomhome://geo:action=...", whose "geo:action=..." QUrl reads as a host with a bad port.
    virtual bool openURLText(const QString& text) = 0;
    virtual bool canOpenURL(const QUrl& url) const = 0;

    // What stands before the text's first colon.
    static QString schemeOf(const QString& text);
};

// The desktop's handlers, through xdg-open: every scheme for which the desktop has an application
// registered whose desktop file is installed (XdgSchemeHandlers). Nothing else is handed over, so
// xdg-open never starts for an address it has no application for. xdg-open runs in a session of its
// own, so that the application it starts lives on when the app's terminal ends the app (Ctrl+C, a
// hang-up). What xdg-open and the application it starts print is dropped, as it names the address.
// A hand-off that xdg-open could not make (it did not start, or failed before it handed the address
// to an application) is told to the user in an alert once it ends; the failure of the application
// that took the address, which xdg-open waits for, is its own and only logged. The log shows an address only
// as Log::urlForLog does. GUI thread only.
class DesktopUrlOpener final : public QObject, public UrlOpener {
    Q_OBJECT

public:
    // False when no application is registered for the URL's scheme; the log says so.
    bool openURL(const QUrl& url) override;
    // Hands any text to the application registered for its scheme; false when none is.
    bool openURLText(const QString& text) override;
    bool canOpenURL(const QUrl& url) const override;
    // Whether an xdg-open that it started has not ended yet. A hand-off starts it at once or not at
    // all, so right after one this tells whether it did.
    bool isHandingOver() const;

private:
    // Starts xdg-open on the text without waiting for it; the alert shows when it fails.
    void startXdgOpen(const QString& text, const QString& scheme);
    static void didNotOpen(const QString& scheme, const QString& why);
};

// A test double: records every URL it is asked to open; schemes it can open are set by the test.
class RecordingUrlOpener final : public UrlOpener {
public:
    explicit RecordingUrlOpener(QSet<QString> schemes = {QStringLiteral("http"), QStringLiteral("https")})
        : m_schemes(std::move(schemes)) {}
    bool openURL(const QUrl& url) override;
    bool openURLText(const QString& text) override;
    bool canOpenURL(const QUrl& url) const override { return m_schemes.contains(url.scheme()); }

    void setSchemes(QSet<QString> schemes) { m_schemes = std::move(schemes); }
    const QList<QUrl>& opened() const { return m_opened; }
    // The URL texts handed over as they stand.
    const QStringList& openedTexts() const { return m_openedTexts; }
    void clear() {
        m_opened.clear();
        m_openedTexts.clear();
    }

private:
    QSet<QString> m_schemes;
    QList<QUrl> m_opened;
    QStringList m_openedTexts;
};

} // namespace ui
