#pragma once

// Classifies one finished exchange with the directory service into a reply record or an error:
// transport failure, forced upgrade, HTTP error status, or a JSON body whose result code must be
// "SUCCESS". Runs on any thread.

#include <memory>

#include "platform/foundation/Error.h"

#include "client/Marshaling.h"
#include "client/request/ResponseClass.h"
#include "lib/QVHttpResponse.h"

class ResponseHandler {
public:
    // The record, or nullptr with the error set.
    static std::shared_ptr<const TBaseResponse> handleResponse(const QVHttpResponse& response,
                                                               const ResponseClass& responseClass,
                                                               foundation::Error& error);

    static bool isValidHttpStatusCode(qint64 status) { return status >= 200 && status <= 299; }
    // The statuses the exchange gives a client-upgrade reply.
    static bool isTavanderVersion(qint64 status);

private:
    static std::shared_ptr<const TBaseResponse>
    readBody(const QVHttpResponse& response, const ResponseClass& responseClass, foundation::Error& error);
};
