#pragma once

// The web pages the app opens in the browser, served here so they work without the internet:
// small HTML pages for the housing prices ("/pages/boligpriser"), the app's store page
// ("/pages/app"), the service's entry-change site ("/pages/endre/"), terms of use
// ("/pages/nettsted/om/bruk/"), about page ("/pages/nettsted/om/") and customer-service site
// ("/pages/kundeservice/"), and the social network's and the microblog's share pages
// ("/pages/socialnett/share.php?u=<text>", "/pages/mikroblogg/share?text=<text>"), which show the
// text they were given, a campaign ("/pages/kampanje", with a link to the store page; the
// campaign address "/pages/kampanje-feil" answers 500), the financial-figures site's pages of a
// company or a person's roles ("/pages/regnskap/<name and id>", which show the name and id) and
// the web map's pages of a point and of directions to one ("/pages/kart/maps?q=<point>",
// "/pages/kart/maps?saddr=&daddr=<destination>", which show the point or the destination). A
// page that shows a text it was not given answers 400; any other name under "/pages/" answers 404.

#include <QString>
#include <QUrlQuery>

#include "devserver/HttpReply.h"

namespace devserver {

class Router;

class WebPageService {
public:
    static void addRoutes(Router& router);

private:
    static HttpReply page(const QString& name);
    // The page shows the text; without one it refuses.
    static HttpReply pageShowing(const QString& title, const QString& text);
    static HttpReply mapPage(const QUrlQuery& query);
};

} // namespace devserver
