/*
 * Turns Qt's network information into the NetworkReachability flag bits, loading a backend that
 * knows reachability when none is loaded yet.
 */
#include "SystemNetworkReachability.h"

#include <QNetworkInformation>

namespace foundation {

SystemNetworkReachability::SystemNetworkReachability() {
    // A failed load leaves instance() null, which flags() reports as unknown.
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
}

std::optional<quint32> SystemNetworkReachability::flags() const {
    using Reachability = QNetworkInformation::Reachability;
    const QNetworkInformation* information = QNetworkInformation::instance();
    // Returning nullopt lets callers tell "cannot say" apart from "disconnected", which gives 0.
    if (!information || information->reachability() == Reachability::Unknown)
        return std::nullopt;
    quint32 flags = 0;
    // Local, site and internet reachability all mean that some network is up.
    if (information->reachability() != Reachability::Disconnected)
        flags |= kReachable;
    // Cellular is checked apart from reachability: Disconnected on cellular gives kIsWWAN alone.
    if (information->transportMedium() == QNetworkInformation::TransportMedium::Cellular)
        flags |= kIsWWAN;
    return flags;
}

} // namespace foundation
