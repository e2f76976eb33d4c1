#pragma once

// Widening of map kit bounding boxes, as the maps use it to leave room around their pins.

#include "platform/mapkit/BoundingBox.h"

class BoundingBoxPadding {
public:
    // A new box grown on every side by the factor times its span (0.2 adds 20 per cent of the
    // width left and right and of the height above and below); each corner keeps its reference system.
    static mapkit::BoundingBox copyWithPadding(const mapkit::BoundingBox& box, double factor);
};
