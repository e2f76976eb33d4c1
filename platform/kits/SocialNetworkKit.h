#pragma once

// The social network's kit: told each time the application becomes active, it reports the
// activation with the app's id to the installed delivery, so the network can count the app's
// active users. GUI thread only.

#include <QString>

namespace kits {

class ActivationDelivery;

class SocialNetworkKit {
public:
    static void activateApp();
    // The bundle's "SocialNetworkAppID".
    static QString appId();

    // Installs a delivery (not owned), such as a RecordingActivationDelivery in tests; nullptr
    // restores the HTTP delivery to the bundle's endpoint.
    static void setDelivery(ActivationDelivery* delivery);

private:
    static ActivationDelivery& delivery();
};

} // namespace kits
