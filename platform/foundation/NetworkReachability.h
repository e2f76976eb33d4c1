#pragma once

// Whether the device can reach the network, as the platform's reachability flags. GUI thread only.

#include <optional>

#include <QtGlobal>

namespace foundation {

class NetworkReachability {
public:
    // The bits of the flags, numbered as the platform numbers them.
    enum Flag : quint32 {
        kReachable = 1u << 1,
        kConnectionRequired = 1u << 2,
        kIsWWAN = 1u << 18,
    };

    virtual ~NetworkReachability() = default;

    // The flags for the network at large; empty when they cannot be read.
    virtual std::optional<quint32> flags() const = 0;

    // The service in use: the system's unless a test installed another.
    static NetworkReachability& current();
    // Installs a service (not owned); nullptr restores the system's.
    static void setCurrent(NetworkReachability* reachability);
};

} // namespace foundation
