/*
 * Keeps routes in the order they were added and answers a request with the first route whose
 * segments and method both match. A route that matches only the path marks the path as known,
 * which turns the final miss into 405 instead of 404.
 */
#include "Router.h"

namespace devserver {

namespace {
const QString kWildcard = QStringLiteral("*");

// Empty segments are dropped, so "/a//b/" and "a/b" give the same two segments.
QStringList segmentsOf(const QString& path) {
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}
} // namespace

void Router::add(const QByteArray& method, const QString& pattern, Handler handler) {
    m_routes.append({method, segmentsOf(pattern), std::move(handler)});
}

HttpReply Router::route(const RecordedRequest& request) const {
    const QStringList path = segmentsOf(request.path);
    bool pathKnown = false;
    for (const Route& route : m_routes) {
        const std::optional<QStringList> captures = match(route.segments, path);
        if (!captures)
            continue;
        if (route.method == request.method)
            return route.handler(request, *captures);
        pathKnown = true;
    }
    if (pathKnown)
        return HttpReply::serviceError(
            405, QStringLiteral("PERMANENT_ERROR"), QStringLiteral("method.not.allowed"),
            QStringLiteral("%1 is not allowed here").arg(QString::fromLatin1(request.method)));
    return HttpReply::notFound(QStringLiteral("not.found"),
                               QStringLiteral("No such resource: %1").arg(request.path));
}

std::optional<QStringList> Router::match(const QStringList& pattern, const QStringList& path) {
    if (pattern.size() != path.size())
        return std::nullopt;
    QStringList captures;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == kWildcard)
            captures.append(path[i]);
        else if (pattern[i] != path[i])
            return std::nullopt;
    }
    return captures;
}

} // namespace devserver
