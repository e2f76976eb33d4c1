/*
 * Answers connection questions from the flags of the platform's reachability service. The
 * constructor points at the current service, and each question reads the flags afresh. The static
 * helpers build a throwaway instance per call, and setReachabilityRef swaps in another service.
 */
#include "QVReachability.h"

#include <optional>

#include "platform/foundation/NetworkReachability.h"

using foundation::NetworkReachability;

namespace {

std::optional<quint32> readFlags(const NetworkReachability* reachability) {
    // A null service gives no flags, which both questions below read as false.
    return reachability ? reachability->flags() : std::nullopt;
}

} // namespace

QVReachability::QVReachability()
    : m_reachabilityRef(createReachabilityRef()) {}

bool QVReachability::hasConnection() {
    return QVReachability().isConnected();
}

bool QVReachability::hasWWANConnection() {
    return QVReachability().isReachableViaWWAN();
}

bool QVReachability::isConnected() const {
    const std::optional<quint32> flags = readFlags(m_reachabilityRef);
    // Example: flags with both kReachable and kConnectionRequired set give false, since a
    // connection would first have to be set up.
    return flags && isReachable(*flags) && !(*flags & NetworkReachability::kConnectionRequired);
}

bool QVReachability::isReachableViaWWAN() const {
    const std::optional<quint32> flags = readFlags(m_reachabilityRef);
    return flags && isReachable(*flags) && (*flags & NetworkReachability::kIsWWAN);
}

bool QVReachability::isReachable(quint32 flags) {
    return flags & NetworkReachability::kReachable;
}

NetworkReachability* QVReachability::createReachabilityRef() const {
    return &NetworkReachability::current();
}

void QVReachability::setReachabilityRef(NetworkReachability* reachabilityRef) {
    m_reachabilityRef = reachabilityRef;
}
