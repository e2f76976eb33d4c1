#pragma once

// Hands URLs to other applications (browser, phone, messages, mail, maps, navigation apps).

#include <QList>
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

// The desktop's handlers, through QDesktopServices: web pages, mail, and every scheme for which
// the desktop has an application registered (XdgSchemeHandlers). It can open a URL only where such
// an application is registered; a web page or an e-mail that the app opens all the same is still
// handed over, and the log says why it may not open. Qt's own warnings about an address that does
// not open name it as the log does, without its query.
class DesktopUrlOpener final : public UrlOpener {
public:
    // Web pages and mail, which a desktop may open without a registered application (a browser
    // or mail program it finds by other means).
    static inline const QSet<QString> kWebAndMailSchemes{QStringLiteral("http"), QStringLiteral("https"),
                                                         QStringLiteral("mailto")};

    bool openURL(const QUrl& url) override;
    // Through xdg-open, which hands any text to the application registered for its scheme;
    // false when none is or xdg-open cannot start. What it and the application print is dropped.
    bool openURLText(const QString& text) override;
    bool canOpenURL(const QUrl& url) const override;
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
