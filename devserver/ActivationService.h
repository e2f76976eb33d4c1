#pragma once

// The social network's count of active users: "POST /graph/activities" takes a JSON object with
// "appId" and "event" and answers 204; a body without them answers 400. Tests read the
// activations from the recorded requests.

namespace devserver {

class Router;

class ActivationService {
public:
    static void addRoutes(Router& router);
};

} // namespace devserver
