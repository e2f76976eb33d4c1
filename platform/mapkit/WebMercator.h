#pragma once

// Web Mercator (EPSG:3857) positions in metres for map coordinates, through PROJ in the projection
// module, which the first projection loads. A coordinate's X and Y are read in the axis order of its
// own reference system (latitude first for EPSG:4326). Any thread: each thread keeps its own PROJ
// objects.

#include <QPointF>

#include "platform/mapkit/Coordinate.h"

namespace mapkit {

class WebMercator {
public:
    static constexpr int kCode = 3857;
    // Half the width of the projected world: the easting of longitude 180.
    static constexpr double kHalfWorld = 20037508.342789244;
    // The latitude where the projected world becomes square; positions beyond it are clamped.
    static constexpr double kMaxLatitude = 85.0511287798066;

    // Easting and northing in metres; a coordinate PROJ cannot convert gives (0, 0), as does every
    // coordinate when the projection module cannot be loaded.
    static QPointF project(const Coordinate& coordinate);
    // A WGS 84 coordinate for easting and northing in metres.
    static Coordinate unproject(const QPointF& metres);
};

} // namespace mapkit
