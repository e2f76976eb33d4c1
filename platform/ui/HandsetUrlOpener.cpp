#include "HandsetUrlOpener.h"

#include <QLabel>
#include <QListWidget>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/foundation/Log.h"

namespace ui {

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

bool HandsetUrlOpener::canOpenURL(const QUrl& url) const {
    return (url.isValid() && kHandsetSchemes.contains(url.scheme())) || m_desktop.canOpenURL(url);
}

bool HandsetUrlOpener::openURL(const QUrl& url) {
    if (!url.isValid() || !kHandsetSchemes.contains(url.scheme()))
        return m_desktop.openURL(url);
    const QString handOff = describe(url);
    m_handOffs.append(handOff);
    m_list->addItem(handOff);
    m_list->scrollToBottom();
    foundation::Log::debug(QStringLiteral("Handset: ") + handOff);
    m_window->show();
    m_window->raise();
    return true;
}

QString HandsetUrlOpener::describe(const QUrl& url) {
    if (url.scheme() == QLatin1String("tel"))
        return QStringLiteral("Call ") + url.path(QUrl::FullyDecoded);
    if (url.scheme() == QLatin1String("sms")) {
        const QString body = QUrlQuery(url).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
        const QString recipients = url.path(QUrl::FullyDecoded);
        return QStringLiteral("Text message to %1: %2")
            .arg(recipients.isEmpty() ? QStringLiteral("(none)") : recipients, body);
    }
    return QStringLiteral("Navigation app: ") + url.toString(QUrl::FullyEncoded);
}

} // namespace ui
