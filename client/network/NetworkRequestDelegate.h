#pragma once

// The outcome of a started NetworkRequest, on the GUI thread: one of the two per request that
// was not cancelled. Cast the record to the type the request was made for.

#include <memory>

#include "platform/foundation/Error.h"

#include "client/Marshaling.h"

class NetworkRequest;

class NetworkRequestDelegate {
public:
    virtual ~NetworkRequestDelegate() = default;

    virtual void networkRequest(NetworkRequest* request,
                                const std::shared_ptr<const TBaseResponse>& response) = 0;
    virtual void networkRequest(NetworkRequest* request, const foundation::Error& error) = 0;
};
