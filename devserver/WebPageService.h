#pragma once

// The web pages the app opens in the browser, served here so they work without the internet:
// "GET /pages/<name>" answers a small HTML page for the housing prices ("boligpriser"), the
// app's store page ("app") and a campaign ("kampanje", with a link to the store page); the
// campaign address "kampanje-feil" answers 500, and any other name 404.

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
