#pragma once

// Takes the audience-measurement kit's reports ("POST /measurement") and answers 204; tests read
// them from the recorded requests.

namespace devserver {

class Router;

class MeasurementService {
public:
    static void addRoutes(Router& router);
};

} // namespace devserver
