#pragma once

// One HTTP exchange that blocks the calling thread until it ends, for work that already runs off
// the GUI thread. No network-activity count; the transfer limits bound it (see
// foundation::HttpTransfer).

#include "QVHttpResponse.h"
#include "QVUrlRequest.h"

class QVHttpRequest {
public:
    explicit QVHttpRequest(QVUrlRequest request);
    static QVHttpRequest requestWithRequest(const QVUrlRequest& request) { return QVHttpRequest(request); }

    // A new response once the exchange has ended; status 0 when no response arrived.
    QVHttpResponse execute() const;

    const QVUrlRequest& request() const { return m_request; }

private:
    QVUrlRequest m_request;
};
