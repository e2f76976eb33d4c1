#pragma once

// Asks the platform's reachability service whether the device has a network connection and whether
// it goes over the mobile network. Flags that cannot be read count as no connection. GUI thread only.

#include <QtGlobal>

namespace foundation {
class NetworkReachability;
}

class QVReachability {
public:
    QVReachability();

    // Each asks a new reachability.
    static bool hasConnection();
    static bool hasWWANConnection();

    // Reachable without first having to set up a connection.
    bool isConnected() const;
    bool isReachableViaWWAN() const;
    static bool isReachable(quint32 flags);

    // The platform service in use; not owned.
    foundation::NetworkReachability* createReachabilityRef() const;
    foundation::NetworkReachability* reachabilityRef() const { return m_reachabilityRef; }
    void setReachabilityRef(foundation::NetworkReachability* reachabilityRef);

private:
    foundation::NetworkReachability* m_reachabilityRef = nullptr;
};
