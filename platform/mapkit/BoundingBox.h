#pragma once

// A rectangle on the map given by its south-west and north-east corners. A plain value.

#include <QMetaType>

#include "platform/mapkit/Coordinate.h"

namespace mapkit {

struct BoundingBox {
    Coordinate southWest;
    Coordinate northEast;

    bool operator==(const BoundingBox&) const = default;
};

} // namespace mapkit

Q_DECLARE_METATYPE(mapkit::BoundingBox)
