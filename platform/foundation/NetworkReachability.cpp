#include "NetworkReachability.h"

#include "SystemNetworkReachability.h"

namespace foundation {
namespace {

NetworkReachability* s_installed = nullptr;

} // namespace

NetworkReachability& NetworkReachability::current() {
    static SystemNetworkReachability systemReachability;
    return s_installed ? *s_installed : systemReachability;
}

void NetworkReachability::setCurrent(NetworkReachability* reachability) {
    s_installed = reachability;
}

} // namespace foundation
