#pragma once

// The web pages the app opens in the browser, served here so they work without the internet:
// "GET /pages/<name>" answers a small HTML page for the housing prices ("boligpriser") and the
// app's store page ("app"), 404 for any other name.

#include <QString>

#include "devserver/HttpReply.h"

namespace devserver {

class Router;

class WebPageService {
public:
    static void addRoutes(Router& router);

private:
    static HttpReply page(const QString& name);
};

} // namespace devserver
