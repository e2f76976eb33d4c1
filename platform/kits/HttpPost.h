#pragma once

// Starts a POST of a body to an endpoint within the transfer limits (see foundation::HttpTransfer);
// the transfer frees itself once finished, or goes with its context. GUI thread only.

#include <QByteArray>
#include <QObject>
#include <QUrl>

#include "platform/foundation/HttpTransfer.h"

namespace kits {

class HttpPost {
public:
    static foundation::HttpTransfer* start(const QUrl& endpoint, const QString& contentType,
                                           const QByteArray& body, QObject* context);
    // The body is the value written as compact JSON.
    static foundation::HttpTransfer* startJson(const QUrl& endpoint, const QVariantMap& value,
                                               QObject* context);
};

} // namespace kits
