#pragma once

// Distances on the earth: the haversine formula on the WGS 84 mean radius, the one formula
// the app uses for every distance. Safe from any thread.

#include <QGeoCoordinate>

namespace location {

class GeoDistance {
public:
    static constexpr double kEarthMeanRadiusMetres = 6371008.8;

    // The great-circle distance in metres between two valid coordinates.
    static double metres(const QGeoCoordinate& from, const QGeoCoordinate& to);
};

} // namespace location
