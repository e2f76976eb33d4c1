/*
 * Reads a URL pattern from the bundle's constants and fills its {name} placeholders, and gives no
 * URL for a pattern that is not an http or https URL with a host.
 */
#include "ServiceUrlTemplate.h"

#include "platform/foundation/Bundle.h"

namespace mapkit {

ServiceUrlTemplate::ServiceUrlTemplate(QString pattern)
    : m_pattern(std::move(pattern)) {}

ServiceUrlTemplate ServiceUrlTemplate::fromBundle(const QString& constantsKey) {
    return ServiceUrlTemplate(foundation::Bundle::constants().value(constantsKey).toString());
}

QString ServiceUrlTemplate::coordinateValue(const Coordinate& coordinate) {
    // Seven fixed decimals, so (52.5, 13.4) gives 52.5000000,13.4000000.
    return QStringLiteral("%1,%2").arg(coordinate.x, 0, 'f', 7).arg(coordinate.y, 0, 'f', 7);
}

bool ServiceUrlTemplate::isUsable() const {
    const QUrl url(m_pattern);
    const QString scheme = url.scheme().toLower();
    // The scheme is compared in lower case, so HTTPS is accepted as well.
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QUrl ServiceUrlTemplate::urlWith(const Values& values) const {
    if (!isUsable()) {
        return {};
    }
    QString text = m_pattern;
    // Every occurrence of a placeholder is replaced; a placeholder with no value stays in the text
    // as it was. A comma in a value becomes %2C.
    for (const auto& [name, value] : values) {
        text.replace(QLatin1Char('{') + name + QLatin1Char('}'),
                     QString::fromLatin1(QUrl::toPercentEncoding(value)));
    }
    // StrictMode parses the text as given, without tolerant mode's correction of stray characters.
    return QUrl(text, QUrl::StrictMode);
}

} // namespace mapkit
