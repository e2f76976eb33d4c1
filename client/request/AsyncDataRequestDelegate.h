#pragma once

// The outcome of an AsyncDataRequest, on the GUI thread: exactly one of the two per executed
// exchange that was not cancelled. Cast the record to the type the request was made for.

#include <memory>

#include "platform/foundation/Error.h"

#include "client/Marshaling.h"

class AsyncDataRequest;

class AsyncDataRequestDelegate {
public:
    virtual ~AsyncDataRequestDelegate() = default;

    virtual void asyncDataRequest(AsyncDataRequest* request, const foundation::Error& error) = 0;
    virtual void asyncDataRequest(AsyncDataRequest* request,
                                  const std::shared_ptr<const TBaseResponse>& response) = 0;
};
