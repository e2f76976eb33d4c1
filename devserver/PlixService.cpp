/*
 * Answers service-locator lookups from a fixed table keyed by service id. lookup checks the name,
 * finds its entry and returns its text and minutes of validity as a success reply.
 */
#include "PlixService.h"

#include "devserver/Router.h"

#include <QHash>

namespace devserver {

namespace {
// One table entry: the text returned as "uri" and its validity in minutes.
struct Service {
    QString uri;
    int ttlMinutes = 0;
};

const QHash<QString, Service> kServices{
    {QStringLiteral("5775kv-adweight"),
     {QStringLiteral(R"({"adform":"0.0","mads":"0.3","widespace":"0.7"})"), 60}}};
} // namespace

void PlixService::addRoutes(Router& router) {
    router.add("GET", QStringLiteral("/plix/lookup"),
               [](const RecordedRequest& request, const QStringList&) { return lookup(request); });
}

HttpReply PlixService::lookup(const RecordedRequest& request) {
    // The name is fully decoded, so an encoded id matches the table's plain key. A present but
    // empty name counts as missing.
    const QString name = request.query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded);
    if (name.isEmpty())
        return HttpReply::badRequest(QStringLiteral("Expected name"));
    const auto service = kServices.constFind(name);
    // Unknown ids answer 404 with error code "plix.unknown" and the name in the message.
    if (service == kServices.cend())
        return HttpReply::notFound(QStringLiteral("plix.unknown"),
                                   QStringLiteral("Ukjent tjeneste: %1").arg(name));
    // success adds "resultCode" "SUCCESS" beside the three fields.
    return HttpReply::success({{QStringLiteral("name"), name},
                               {QStringLiteral("uri"), service->uri},
                               {QStringLiteral("ttlMinutes"), service->ttlMinutes}});
}

} // namespace devserver
