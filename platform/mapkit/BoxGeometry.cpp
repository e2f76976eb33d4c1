/*
 * Builds bounding boxes from per-axis minima and maxima, and tests containment with inclusive
 * comparisons on x and y.
 */
#include "BoxGeometry.h"

#include <algorithm>

namespace mapkit {

std::optional<BoundingBox> BoxGeometry::boxAround(const QList<Coordinate>& coordinates) {
    if (coordinates.isEmpty()) {
        return std::nullopt;
    }
    // Starts from the first coordinate, which also gives the box its reference system; the crs of
    // the other coordinates is never read.
    BoundingBox box{coordinates.first(), coordinates.first()};
    for (const Coordinate& coordinate : coordinates) {
        box.southWest.x = std::min(box.southWest.x, coordinate.x);
        box.southWest.y = std::min(box.southWest.y, coordinate.y);
        box.northEast.x = std::max(box.northEast.x, coordinate.x);
        box.northEast.y = std::max(box.northEast.y, coordinate.y);
    }
    return box;
}

BoundingBox BoxGeometry::boxFromCorners(const Coordinate& corner, const Coordinate& oppositeCorner) {
    return BoundingBox{
        Coordinate{std::min(corner.x, oppositeCorner.x), std::min(corner.y, oppositeCorner.y), corner.crs},
        Coordinate{std::max(corner.x, oppositeCorner.x), std::max(corner.y, oppositeCorner.y), corner.crs}};
}

bool BoxGeometry::contains(const BoundingBox& box, const Coordinate& coordinate) {
    // Only x and y are compared; the coordinate's crs is not checked against the box's.
    return coordinate.x >= box.southWest.x && coordinate.x <= box.northEast.x &&
           coordinate.y >= box.southWest.y && coordinate.y <= box.northEast.y;
}

} // namespace mapkit
