#pragma once

// Finds the handler of a request by method and path. A pattern is a path whose segments are
// either literal or "*", which matches any one segment and hands it to the handler, so a
// service adds an endpoint with one line: add("GET", "/kvserver/api/v1/search/details/*", ...).

#include "devserver/HttpReply.h"
#include "devserver/RecordedRequest.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

namespace devserver {

class Router {
public:
    // captures: the path segments that matched the pattern's "*" segments, in order.
    using Handler = std::function<HttpReply(const RecordedRequest& request, const QStringList& captures)>;

    void add(const QByteArray& method, const QString& pattern, Handler handler);
    // The reply of the matching handler; 404 for an unknown path, 405 for a known path asked with
    // another method.
    HttpReply route(const RecordedRequest& request) const;

private:
    struct Route {
        QByteArray method;
        QStringList segments;
        Handler handler;
    };
    static std::optional<QStringList> match(const QStringList& pattern, const QStringList& path);

    QList<Route> m_routes;
};

} // namespace devserver
