#pragma once

// One request to the directory service as a facade sees it: made by a NetworkClient, started
// and cancelled on the GUI thread. Destroying a request cancels it, so a dropped request makes
// no callback.

#include <memory>

#include <QString>

#include "client/Marshaling.h"
#include "client/request/ResponseClass.h"

class NetworkRequest {
public:
    virtual ~NetworkRequest() = default;

    // The relative URL the request was made with (without "client-id").
    virtual QString url() const = 0;
    // Free for the caller; it never reaches the wire.
    virtual QString tag() const = 0;
    virtual void setTag(const QString& tag) = 0;
    // The body record of a POST; nullptr for a GET.
    virtual std::shared_ptr<const SupportsMarshaling> postBody() const = 0;
    virtual ResponseClass responseClass() const = 0;

    virtual void start() = 0;
    // No outcome reaches the delegate afterwards.
    virtual void cancel() = 0;
};
