#pragma once

// Bounding boxes made from coordinates and the test whether one holds a coordinate. Boxes are
// compared in their own reference system; they never cross the 180th meridian. Any thread.

#include <optional>

#include <QList>

#include "platform/mapkit/BoundingBox.h"
#include "platform/mapkit/Coordinate.h"

namespace mapkit {

class BoxGeometry {
public:
    // The smallest box holding every coordinate, in the first one's reference system; nothing
    // for an empty list.
    static std::optional<BoundingBox> boxAround(const QList<Coordinate>& coordinates);
    // The box that two opposite corners span, whichever corners they are.
    static BoundingBox boxFromCorners(const Coordinate& corner, const Coordinate& oppositeCorner);
    // Edges count as inside.
    static bool contains(const BoundingBox& box, const Coordinate& coordinate);
};

} // namespace mapkit
