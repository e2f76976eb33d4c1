#pragma once

// What the route form tells its screen: start the route to the destination, from the start or,
// without one, from the own position. The screen must be a QObject; the form does not own it.

#include <optional>

#include "maps/DirectionsPoint.h"

class StartDirectionsViewDelegate {
public:
    virtual ~StartDirectionsViewDelegate() = default;
    virtual void startDirections(const DirectionsPoint& to, const std::optional<DirectionsPoint>& from) = 0;
};
