/*
 * Builds a pin's identity text and its map kit position from the stored title, subtitle and
 * QGeoCoordinate.
 */
#include "MapEntry.h"

#include "platform/foundation/Format.h"

namespace {

// Only a null text becomes "(null)"; an empty one stays empty, so the two give different
// identities.
QString textOrNil(const QString& text) {
    return text.isNull() ? QStringLiteral("(null)") : text;
}

} // namespace

MapEntry::MapEntry(QString title, QString subtitle, const QGeoCoordinate& coordinate,
                   std::shared_ptr<Entry> entry)
    : m_title(std::move(title))
    , m_subtitle(std::move(subtitle))
    , m_coordinate(coordinate)
    , m_entry(std::move(entry)) {}

QString MapEntry::mapId() const {
    // For example title "A", null subtitle, at 59.914, 10.753 gives "A, (null), 59.91, 10.75".
    return foundation::Format::fill(
        QStringLiteral("%@, %@, %.2f, %.2f"),
        {textOrNil(m_title), textOrNil(m_subtitle), m_coordinate.latitude(), m_coordinate.longitude()});
}

mapkit::Coordinate MapEntry::mapKitCoordinate() const {
    return mapkit::Coordinate{m_coordinate.latitude(), m_coordinate.longitude()};
}
