#pragma once

// The web pages the app opens in the browser, served here so they work without the internet:
// small HTML pages for the housing prices ("/pages/boligpriser"), the app's store page
// ("/pages/app"), the service's entry-change site ("/pages/endre/"), terms of use
// ("/pages/nettsted/om/bruk/"), about page ("/pages/nettsted/om/") and customer-service site
// ("/pages/kundeservice/"), and the social network's and the microblog's share pages
// ("/pages/socialnett/share.php?u=<text>", "/pages/mikroblogg/share?text=<text>"), which show the
// text they were given, and a campaign ("/pages/kampanje", with a link to the store page); the
// campaign address "/pages/kampanje-feil" answers 500. Any other name under "/pages/" answers 404.

#include <QString>

#include "devserver/HttpReply.h"

namespace devserver {

class Router;

class WebPageService {
public:
    static void addRoutes(Router& router);

private:
    static HttpReply page(const QString& name);
    static HttpReply sharePage(const QString& title, const QString& sharedText);
};

} // namespace devserver
