#pragma once

// A stand-in handset for development: tel:, sms:, skype: and the navigation apps' schemes count as
// installed, and so do mailto:, http: and https: when the desktop has no application registered
// for them; what the app hands them (the number, the message and its body, the Skype address, the
// e-mail, the web page, the launch URL) is listed in a small window of its own and written to the
// log. Every other URL goes to the desktop. GUI thread only.

#include <memory>

#include <QStringList>

#include "UrlOpener.h"

class QListWidget;
class QWidget;

namespace ui {

class HandsetUrlOpener final : public UrlOpener {
public:
    static inline const QSet<QString> kHandsetSchemes{
        QStringLiteral("tel"),        QStringLiteral("sms"),     QStringLiteral("skype"),
        QStringLiteral("tomtomhome"), QStringLiteral("navigon"), QStringLiteral("comgooglemaps")};
    // Web pages and mail, which the handset takes where the desktop has no application for them.
    static inline const QSet<QString> kWebAndMailSchemes{QStringLiteral("http"), QStringLiteral("https"),
                                                         QStringLiteral("mailto")};

    HandsetUrlOpener();
    ~HandsetUrlOpener() override;

    bool openURL(const QUrl& url) override;
    bool openURLText(const QString& text) override;
    bool canOpenURL(const QUrl& url) const override;

    // One line per hand-off, oldest first.
    const QStringList& handOffs() const { return m_handOffs; }
    QWidget* window() const { return m_window.get(); }

    // What a person reads of the hand-off: the number, the recipients and body, the Skype address,
    // the e-mail's recipient, subject and body, the web page, or the URL.
    static QString describe(const QUrl& url);

private:
    static bool takesHandOff(const QUrl& url);
    // Adds the hand-off to the window's list and shows the window.
    void list(const QString& handOff, const QString& scheme);

    DesktopUrlOpener m_desktop;
    std::unique_ptr<QWidget> m_window;
    QListWidget* m_list = nullptr;
    QStringList m_handOffs;
};

} // namespace ui
