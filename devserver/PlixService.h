#pragma once

// The service locator: "plix/lookup?name=<service id>" answers the address (or, for the ad
// weights, the JSON text) that the client should use for a service, with minutes of validity.
// An unknown id answers 404 with "PERMANENT_ERROR", a missing name 400.

#include "devserver/HttpReply.h"
#include "devserver/RecordedRequest.h"

namespace devserver {

class Router;

class PlixService {
public:
    static void addRoutes(Router& router);

    static HttpReply lookup(const RecordedRequest& request);
};

} // namespace devserver
