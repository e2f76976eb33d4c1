#pragma once

// The user's answer to the app's requests for the device position, process-wide. On the desktop
// the user grants access: "always" until the app asks for "when in use", then that. Tests fix a
// status of their own. GUI thread only.

#include "AuthorizationStatus.h"

namespace location {

class Authorization {
public:
    static AuthorizationStatus status();
    // Whether position updates may flow.
    static bool allowsUpdates();
    static void requestWhenInUse();

    // Fixes the status whatever the app asks.
    static void setStatus(AuthorizationStatus status);
    // Back to the first launch: nothing asked, nothing fixed.
    static void reset();
};

} // namespace location
