/*
 * Returns the reachability a test installed, which is not owned, or else one system instance made
 * on first use and kept until the process exits.
 */
#include "NetworkReachability.h"

#include "SystemNetworkReachability.h"

namespace foundation {
namespace {

NetworkReachability* s_installedReachability = nullptr;

} // namespace

NetworkReachability& NetworkReachability::current() {
    if (s_installedReachability)
        return *s_installedReachability;
    static SystemNetworkReachability systemReachability;
    return systemReachability;
}

void NetworkReachability::setCurrent(NetworkReachability* reachability) {
    s_installedReachability = reachability;
}

} // namespace foundation
