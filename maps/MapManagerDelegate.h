#pragma once

// What a MapManager tells the screen that owns it, on the GUI thread. The delegate must be a
// QObject; the manager does not own it.

#include <optional>

#include "maps/MapEntry.h"

class MapManager;

class MapManagerDelegate {
public:
    virtual ~MapManagerDelegate() = default;

    // The information button of a pin's callout was tapped.
    virtual void mapManager(MapManager* manager, const MapEntry& entry) = 0;
    // Whether a tapped pin is centred in the map; no answer centres it.
    virtual std::optional<bool> mapManagerShouldCenterAnnotationInMap(MapManager* /*manager*/) {
        return std::nullopt;
    }
    // An own position was found.
    virtual void mapManagerGotMyLocation(MapManager* /*manager*/) {}
};
