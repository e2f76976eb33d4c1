#pragma once

// The one check before a route uses the own position: to plan with it as an end, or to follow it
// on the route map. It passes while the user allows the position; otherwise the position refusal
// shows, and the caller leaves the own position alone. GUI thread only.

#include <optional>

#include "app/alerts/AlertView.h"
#include "maps/DirectionsPoint.h"

class OwnPositionCheck {
public:
    // Whether the own position may be used; if not, shows the refusal, whose "Ok" runs the block.
    static bool allowsOwnPosition(AlertView::CloseBlock closeBlock = {});
    // Whether a route between the ends may be planned: one with the own position as an end only
    // while the position is allowed; the refusal shows otherwise.
    static bool allowsRouteBetween(const std::optional<DirectionsPoint>& from,
                                   const std::optional<DirectionsPoint>& to);

private:
    // The own position is an end that the next fix names, or a point without a name.
    static bool isOwnPosition(const std::optional<DirectionsPoint>& end);
};
