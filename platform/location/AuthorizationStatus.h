#pragma once

// Whether the user lets the app use the device position. The values are the platform's own.

namespace location {

enum AuthorizationStatus {
    NotDetermined = 0,
    Restricted = 1,
    Denied = 2,
    // Granted for as long as the app runs, the only grant of systems before version 8.
    AuthorizedAlways = 3,
    // Granted while the app is in use, asked for on systems from version 8.
    AuthorizedWhenInUse = 4,
};

} // namespace location
