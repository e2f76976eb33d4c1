/*
 * Pairs a coordinate with an optional name and converts it to the map kit's latitude and longitude
 * pair.
 */
#include "DirectionsPoint.h"

#include "platform/foundation/Strings.h"

DirectionsPoint::DirectionsPoint(const QGeoCoordinate& coordinate, QString name)
    : m_coordinate(coordinate)
    , m_name(std::move(name)) {}

mapkit::Coordinate DirectionsPoint::waCoordinate() const {
    return mapkit::Coordinate{m_coordinate.latitude(), m_coordinate.longitude()};
}

// Localized text shown for an end without a name.
QString DirectionsPoint::ownPositionName() {
    return foundation::Strings::localized("DirectionsOwnPosition");
}
