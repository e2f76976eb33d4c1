/*
 * Decides for each URL whether the handset window takes it or the desktop opener does.
 * takesHandOff() always takes the handset schemes, and takes web and mail only when no desktop
 * handler is registered for them. openURL() and openURLText() send what is taken to list(), which
 * records the line, adds it to the window and brings the window forward. Everything else goes to
 * m_desktop. describe() turns a URL into the line a person reads.
 */
#include "HandsetUrlOpener.h"

#include <QLabel>
#include <QListWidget>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/foundation/Log.h"
#include "platform/ui/XdgSchemeHandlers.h"

namespace ui {

// The layout, label and list are children of the window, so they die with it; m_list is valid only
// while m_window lives.
HandsetUrlOpener::HandsetUrlOpener()
    : m_window(std::make_unique<QWidget>()) {
    m_window->setWindowTitle(QStringLiteral("Handset"));
    m_window->resize(360, 220);
    auto* layout = new QVBoxLayout(m_window.get());
    layout->addWidget(new QLabel(QStringLiteral("What the app handed to the phone's other apps:")));
    m_list = new QListWidget;
    m_list->setWordWrap(true);
    layout->addWidget(m_list);
}

HandsetUrlOpener::~HandsetUrlOpener() = default;

bool HandsetUrlOpener::takesHandOff(const QUrl& url) {
    // An invalid URL is never taken, so openURL() passes it on to the desktop.
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme();
    // With a browser registered, https goes to the desktop; tel is taken whatever the desktop has.
    return kHandsetSchemes.contains(scheme) ||
           (kWebAndMailSchemes.contains(scheme) && !XdgSchemeHandlers::hasHandler(scheme));
}

bool HandsetUrlOpener::canOpenURL(const QUrl& url) const {
    return takesHandOff(url) || m_desktop.canOpenURL(url);
}

bool HandsetUrlOpener::openURL(const QUrl& url) {
    if (!takesHandOff(url))
        return m_desktop.openURL(url);
    list(describe(url), url.scheme());
    return true;
}

// Only the navigation apps' launch texts are texts that no URL holds.
bool HandsetUrlOpener::openURLText(const QString& text) {
    const QString scheme = schemeOf(text);
    // Web and mail texts go to the desktop here even when it has no handler, since only handset
    // schemes are checked.
    if (!kHandsetSchemes.contains(scheme))
        return m_desktop.openURLText(text);
    list(QStringLiteral("Navigation app: ") + text, scheme);
    return true;
}

void HandsetUrlOpener::list(const QString& handOff, const QString& scheme) {
    m_handOffs.append(handOff);
    m_list->addItem(handOff);
    m_list->scrollToBottom();
    // The window shows the number, the text and the destination; the log only the kind.
    foundation::Log::debug(QStringLiteral("Handset: %1 hand-off").arg(scheme));
    // Shown and raised on every hand-off, so a window the user closed or buried comes back with
    // the new line.
    m_window->show();
    m_window->raise();
}

QString HandsetUrlOpener::describe(const QUrl& url) {
    if (url.scheme() == QLatin1String("tel"))
        return QStringLiteral("Call ") + url.path(QUrl::FullyDecoded);
    if (url.scheme() == QLatin1String("sms")) {
        // "sms:555?body=Hi%20there" gives "Text message to 555: Hi there". A URL without a path
        // shows "(none)" as the recipients.
        const QString body = QUrlQuery(url).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
        const QString recipients = url.path(QUrl::FullyDecoded);
        return QStringLiteral("Text message to %1: %2")
            .arg(recipients.isEmpty() ? QStringLiteral("(none)") : recipients, body);
    }
    if (url.scheme() == QLatin1String("skype"))
        return QStringLiteral("Skype: ") + url.toDisplayString(QUrl::RemoveScheme);
    if (url.scheme() == QLatin1String("mailto")) {
        const QUrlQuery query(url);
        const QString recipient = url.path(QUrl::FullyDecoded);
        return QStringLiteral("E-mail to %1, subject \"%2\": %3")
            .arg(recipient.isEmpty() ? QStringLiteral("(none)") : recipient,
                 query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                 query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded));
    }
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        return QStringLiteral("Web page: ") + url.toDisplayString();
    // Only the navigation schemes reach here among taken URLs; the fully encoded form keeps the
    // launch URL as it was handed over.
    return QStringLiteral("Navigation app: ") + url.toString(QUrl::FullyEncoded);
}

} // namespace ui
