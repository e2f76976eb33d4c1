#pragma once

// The user's answer to the app's requests for the device position, process-wide. On the desktop
// the user grants access: "always" until the app asks for "when in use", then that, unless the
// settings page takes it away. Tests fix a status of their own. GUI thread only.

#include <QString>

#include "AuthorizationStatus.h"

namespace location {

// Posted through foundation::NotificationCenter::defaultCenter() when the user changes the answer.
inline const QString kAuthorizationDidChangeNotification = QStringLiteral("LocationAuthorizationDidChange");

class Authorization {
public:
    static AuthorizationStatus status();
    // Whether position updates may flow.
    static bool allowsUpdates();
    static void requestWhenInUse();
    // The user's answer in the app's settings page: allowed grants what the app asked for, else
    // the app is refused.
    static void setAllowed(bool allowed);

    // Fixes the status whatever the app asks.
    static void setStatus(AuthorizationStatus status);
    // Back to the first launch: nothing asked, nothing fixed.
    static void reset();
};

} // namespace location
