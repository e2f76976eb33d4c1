/*
 * Builds tel:, sms:, mailto: and web map URLs from escaped values and hands them to
 * ui::Application to open. canCall and canText ask the application whether a fixed sample tel: or
 * sms: URL would open. Every URL text is parsed in strict mode, so malformed input becomes an
 * invalid QUrl rather than being repaired.
 */
#include "QVUrlHelper.h"

#include <QUrl>

#include "lib/QVString.h"
#include "platform/foundation/Bundle.h"
#include "platform/ui/Application.h"

namespace {

QUrl strictUrl(const QString& text) {
    return QUrl(text, QUrl::StrictMode);
}

} // namespace

bool QVUrlHelper::canCall() {
    return canOpenUrl(QStringLiteral("tel:1234"));
}

bool QVUrlHelper::canText() {
    return canOpenUrl(QStringLiteral("sms:1234"));
}

bool QVUrlHelper::canOpenUrl(const QString& url) {
    const QUrl parsed = strictUrl(url);
    // An invalid URL returns false before the application is asked.
    return parsed.isValid() && ui::Application::shared().canOpenURL(parsed);
}

void QVUrlHelper::callNumber(const QString& number) {
    openWithValue(QStringLiteral("tel:"), number);
}

void QVUrlHelper::textMessageTo(const QString& number) {
    openWithValue(QStringLiteral("sms:"), number);
}

void QVUrlHelper::sendEmail(const QString& address) {
    openWithValue(QStringLiteral("mailto:"), address);
}

void QVUrlHelper::sendEmail(const QString& address, const QString& subject, const QString& body) {
    // The address goes through escapedValue and keeps its "+" and "@", while subject and body go
    // through QVString::urlEncodeValue instead.
    const QString url = QStringLiteral("mailto:") + escapedValue(address) + QStringLiteral("?subject=") +
                        QVString::urlEncodeValue(subject) + QStringLiteral("&body=") +
                        QVString::urlEncodeValue(body);
    ui::Application::shared().openURL(strictUrl(url));
}

void QVUrlHelper::openMapWithLatitude(const QString& latitude, const QString& longitude,
                                      const QString& title) {
    // The three-argument arg() fills all placeholders in one pass, so an escape such as %20 inside
    // a filled-in value is never taken for a placeholder.
    openWebMapPage(QStringLiteral("maps?q=%1,%2(%3)&mrt=loc")
                       .arg(QVString::urlEncodeValue(latitude), QVString::urlEncodeValue(longitude),
                            QVString::urlEncodeValue(title)));
}

void QVUrlHelper::openWebMapPage(const QString& pathAndQuery) {
    // This is plain concatenation, not resolution: the configured address must already end where
    // the path begins, for example with "/" before "maps?q=…".
    ui::Application::shared().openURL(strictUrl(webMapBaseUrl() + pathAndQuery));
}

QString QVUrlHelper::webMapBaseUrl() {
    return foundation::Bundle::constants().value(kWebMapUrlKey).toString();
}

void QVUrlHelper::openWithValue(const QString& scheme, const QString& value) {
    // For example, "+12 34" becomes "tel:+12%2034".
    ui::Application::shared().openURL(strictUrl(scheme + escapedValue(value)));
}

// '+' starts an international number and '@' splits an address; both are plain in these schemes.
QString QVUrlHelper::escapedValue(const QString& value) {
    return QString::fromLatin1(value.toUtf8().toPercentEncoding("+@"));
}
