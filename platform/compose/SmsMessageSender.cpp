/*
 * Hands a message to whatever opens "sms:" URLs; both sending and the availability check go
 * through the application's URL opening.
 */
#include "SmsMessageSender.h"

#include <QUrl>

#include "platform/ui/Application.h"

namespace compose {
namespace {

QString encoded(const QString& value, const QByteArray& keep = {}) {
    return QString::fromLatin1(value.toUtf8().toPercentEncoding(keep));
}

} // namespace

bool SmsMessageSender::canSendText() const {
    return ui::Application::shared().canOpenURL(QUrl(QStringLiteral("sms:")));
}

bool SmsMessageSender::send(const QStringList& recipients, const QString& body) {
    QStringList encodedRecipients;
    for (const QString& recipient : recipients)
        encodedRecipients.append(encoded(recipient, "+"));
    const QString url = QStringLiteral("sms:") + encodedRecipients.join(QLatin1Char(',')) +
                        QStringLiteral("?body=") + encoded(body);
    return ui::Application::shared().openURL(QUrl(url, QUrl::StrictMode));
}

} // namespace compose
