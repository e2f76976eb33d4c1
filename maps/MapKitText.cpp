/*
 * Formats map kit positions and boxes for log lines; a box reads as its north-east and south-west
 * corners, each written as one coordinate.
 */
#include "MapKitText.h"

#include "platform/foundation/Format.h"

using foundation::Format;

QString MapKitText::describe(const mapkit::Coordinate& coordinate) {
    return Format::fill(QStringLiteral("y=%f, x=%f, CRS: %d"), {coordinate.y, coordinate.x, coordinate.crs});
}

QString MapKitText::describe(const mapkit::BoundingBox& box) {
    return Format::fill(QStringLiteral("NE: %@, SW: %@"), {describe(box.northEast), describe(box.southWest)});
}
