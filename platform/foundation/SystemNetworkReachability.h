#pragma once

// The real reachability: Qt's network information, when a backend for it loads on this machine.
// Without one the flags cannot be read.

#include "NetworkReachability.h"

namespace foundation {

class SystemNetworkReachability final : public NetworkReachability {
public:
    // Loads a network-information backend that knows reachability, if there is one.
    SystemNetworkReachability();

    std::optional<quint32> flags() const override;
};

} // namespace foundation
