/*
 * Computes the great-circle distance with the haversine formula on the mean earth radius.
 */
#include "GeoDistance.h"

#include <cmath>

#include <QtMath>

namespace location {

double GeoDistance::metres(const QGeoCoordinate& from, const QGeoCoordinate& to) {
    const double fromLatitude = qDegreesToRadians(from.latitude());
    const double toLatitude = qDegreesToRadians(to.latitude());
    const double latitudeDelta = toLatitude - fromLatitude;
    const double longitudeDelta = qDegreesToRadians(to.longitude() - from.longitude());
    const double sinHalfLatitude = std::sin(latitudeDelta / 2);
    const double sinHalfLongitude = std::sin(longitudeDelta / 2);
    // sin²(Δφ/2) + cos φ1·cos φ2·sin²(Δλ/2); e.g. two equator points 1° of longitude apart give
    // about 111,195 m.
    const double haversine = sinHalfLatitude * sinHalfLatitude + std::cos(fromLatitude) *
                                                                     std::cos(toLatitude) * sinHalfLongitude *
                                                                     sinHalfLongitude;
    // Rounding can push haversine just above 1 for nearly antipodal points; the clamp keeps asin's
    // argument in its domain instead of yielding NaN.
    return 2 * kEarthMeanRadiusMetres * std::asin(std::sqrt(std::min(1.0, haversine)));
}

} // namespace location
