#include "NetworkReachability.h"

#include "SystemNetworkReachability.h"

namespace foundation {
namespace {

NetworkReachability* s_installed = nullptr;

} // namespace

NetworkReachability& NetworkReachability::current() {
    if (s_installed)
        return *s_installed;
    static SystemNetworkReachability systemReachability;
    return systemReachability;
}

void NetworkReachability::setCurrent(NetworkReachability* reachability) {
    s_installed = reachability;
}

} // namespace foundation
