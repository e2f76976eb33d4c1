/*
 * Holds the single server's running flag and location settings; start only records them, and stop
 * emits stopped once per running period.
 */
#include "MadsAdServer.h"

namespace kits {

MadsAdServer& MadsAdServer::shared() {
    static MadsAdServer server;
    return server;
}

void MadsAdServer::start(bool locationEnabled, const QString& locationPurpose,
                         double locationUpdateInterval) {
    m_locationEnabled = locationEnabled;
    m_locationPurpose = locationPurpose;
    m_locationUpdateInterval = locationUpdateInterval;
    m_running = true;
}

void MadsAdServer::stop() {
    // Stopping a stopped server emits nothing, so ad views are not cancelled twice.
    if (!m_running)
        return;
    m_running = false;
    emit stopped();
}

} // namespace kits
