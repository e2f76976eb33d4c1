/*
 * Fills the URL pattern with a source, style and tile position. It gives no URL unless the pattern
 * is an http or https URL with a host.
 */
#include "TileUrlTemplate.h"

#include "platform/foundation/Bundle.h"

namespace mapkit {

TileUrlTemplate::TileUrlTemplate(QString pattern)
    : m_pattern(std::move(pattern)) {}

TileUrlTemplate TileUrlTemplate::fromBundle() {
    return TileUrlTemplate(foundation::Bundle::constants().value(kConstantsKey).toString());
}

bool TileUrlTemplate::isUsable() const {
    const QUrl url(m_pattern);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QUrl TileUrlTemplate::urlFor(const QString& source, int style, const TileKey& key) const {
    if (!isUsable()) {
        return {};
    }
    QString text = m_pattern;
    // The source goes in first and percent-encoded, so any braces in its name become %7B and %7D
    // and are never read as later placeholders.
    text.replace(QLatin1String("{source}"), QString::fromLatin1(QUrl::toPercentEncoding(source)))
        .replace(QLatin1String("{style}"), QString::number(style))
        .replace(QLatin1String("{z}"), QString::number(key.zoom))
        .replace(QLatin1String("{x}"), QString::number(key.column))
        .replace(QLatin1String("{y}"), QString::number(key.row));
    return QUrl(text);
}

} // namespace mapkit
