/*
 * Copies the box and pushes each edge out by factor times the span; 0.1 on a 50-wide box adds 5
 * per side.
 */
#include "BoundingBoxPadding.h"

mapkit::BoundingBox BoundingBoxPadding::copyWithPadding(const mapkit::BoundingBox& box, double factor) {
    const double dX = (box.northEast.x - box.southWest.x) * factor;
    const double dY = (box.northEast.y - box.southWest.y) * factor;
    mapkit::BoundingBox padded = box;
    padded.northEast.x += dX;
    padded.northEast.y += dY;
    padded.southWest.x -= dX;
    padded.southWest.y -= dY;
    return padded;
}
