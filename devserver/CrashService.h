#pragma once

// The crash service's stand-in: "POST /crashes" takes one encoded crash report (Content-Type
// "application/x-protobuf", a non-empty body) and answers 204; anything else answers 400. Tests
// read the reports from the recorded requests.

namespace devserver {

class Router;

class CrashService {
public:
    static void addRoutes(Router& router);
};

} // namespace devserver
