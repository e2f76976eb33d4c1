#pragma once

// How map kit values read in log texts.

#include <QString>

#include "platform/mapkit/BoundingBox.h"
#include "platform/mapkit/Coordinate.h"

class MapKitText {
public:
    // "y=%f, x=%f, CRS: %d": longitude, latitude and the reference system's code.
    static QString describe(const mapkit::Coordinate& coordinate);
    // "NE: %@, SW: %@" with the two corners.
    static QString describe(const mapkit::BoundingBox& box);
};
