/*
 * Registers one route that accepts a JSON body only when both "appId" and "event" are non-empty
 * strings. It then answers 204 with no body; otherwise it answers 400.
 */
#include "ActivationService.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "devserver/Router.h"

namespace devserver {

void ActivationService::addRoutes(Router& router) {
    router.add("POST", QStringLiteral("/graph/activities"),
               [](const RecordedRequest& request, const QStringList&) {
                   // A body that is not a JSON object yields an empty object, so it fails the
                   // check and gets 400.
                   const QJsonObject activation = QJsonDocument::fromJson(request.body).object();
                   if (activation.value(QLatin1String("appId")).toString().isEmpty() ||
                       activation.value(QLatin1String("event")).toString().isEmpty())
                       return HttpReply::badRequest(QStringLiteral("Expected appId and event"));
                   HttpReply reply;
                   reply.status = 204;
                   return reply;
               });
}

} // namespace devserver
