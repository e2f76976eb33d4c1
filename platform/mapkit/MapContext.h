#pragma once

// What a map view shows: its map style, the centre and the zoom level. A plain value.

#include "platform/mapkit/Coordinate.h"

namespace mapkit {

struct MapContext {
    int style = 0;
    Coordinate center{};
    double zoomLevel = 0;

    bool operator==(const MapContext&) const = default;
};

} // namespace mapkit
