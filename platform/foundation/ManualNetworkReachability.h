#pragma once

// Reachability for tests: the flags are whatever the test set, unreadable until it sets any.

#include "NetworkReachability.h"

namespace foundation {

class ManualNetworkReachability final : public NetworkReachability {
public:
    std::optional<quint32> flags() const override { return m_flags; }
    // Empty makes the flags unreadable; 0 is flight mode (no network at all).
    void setFlags(std::optional<quint32> flags) { m_flags = flags; }

private:
    std::optional<quint32> m_flags;
};

// Installs a manual reachability for the lifetime of the guard.
class ManualNetworkReachabilityScope {
public:
    ManualNetworkReachabilityScope() { NetworkReachability::setCurrent(&reachability); }
    ~ManualNetworkReachabilityScope() { NetworkReachability::setCurrent(nullptr); }
    Q_DISABLE_COPY_MOVE(ManualNetworkReachabilityScope)
    ManualNetworkReachability reachability;
};

} // namespace foundation
