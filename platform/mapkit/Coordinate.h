#pragma once

// A position on the map: the latitude as X, the longitude as Y, in the reference system whose
// EPSG code it carries. A plain value, safe to copy between threads.

#include <QMetaType>

namespace mapkit {

struct Coordinate {
    static constexpr int kWgs84 = 4326;

    double x = 0;
    double y = 0;
    int crs = kWgs84;

    bool operator==(const Coordinate&) const = default;
};

} // namespace mapkit

Q_DECLARE_METATYPE(mapkit::Coordinate)
