/*
 * At construction, builds a page-name-to-id table from the located entries' social-network contact
 * points. It then answers "GET /graph/<name>" from that table alone.
 */
#include "GraphService.h"

#include "devserver/Router.h"

#include <QUrl>

namespace devserver {

GraphService::GraphService(const Directory& directory) {
    for (const Directory::Entry* entry : directory.located()) {
        const QJsonArray points = entry->hit().value(QStringLiteral("contactPoints")).toArray();
        for (const QJsonValue& point : points) {
            if (point.toObject().value(QStringLiteral("type")).toString() != QLatin1String("FACEBOOK"))
                continue;
            // Only the address's path counts. A profile address ending in /pages/<name>/<id>
            // splits, with empty segments skipped, into exactly three parts; any other shape is
            // ignored.
            const QStringList path = QUrl(point.toObject().value(QStringLiteral("value")).toString())
                                         .path()
                                         .split(QLatin1Char('/'), Qt::SkipEmptyParts);
            // A page name seen twice keeps the id of the later entry, since insert replaces.
            if (path.size() == 3 && path.at(0) == QLatin1String("pages"))
                m_pageIds.insert(path.at(1), path.at(2));
        }
    }
}

void GraphService::addRoutes(Router& router) const {
    // With no capture, value(0) yields an empty name, which finds no page and answers 404.
    router.add(
        "GET", QStringLiteral("/graph/*"),
        [this](const RecordedRequest&, const QStringList& captures) { return page(captures.value(0)); });
}

HttpReply GraphService::page(const QString& pageName) const {
    const auto id = m_pageIds.constFind(pageName);
    if (id == m_pageIds.cend()) {
        // Unknown names get a graph-style error object rather than the directory service's
        // resultCode shape.
        return HttpReply::json(
            {{"error",
              QJsonObject{{"message", QStringLiteral("Unknown page: %1").arg(pageName)}, {"code", 803}}}},
            404);
    }
    return HttpReply::json({{"id", *id}, {"name", pageName}});
}

} // namespace devserver
