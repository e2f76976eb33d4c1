/*
 * Registers POST /crashes: it answers 204 with no body when the content-type value is exactly
 * "application/x-protobuf" and the body is non-empty, otherwise 400.
 */
#include "CrashService.h"

#include "devserver/Router.h"

namespace devserver {

void CrashService::addRoutes(Router& router) {
    router.add("POST", QStringLiteral("/crashes"), [](const RecordedRequest& request, const QStringList&) {
        if (request.headers.value("content-type") != "application/x-protobuf" || request.body.isEmpty())
            return HttpReply::badRequest(QStringLiteral("Expected an encoded crash report"));
        HttpReply reply;
        reply.status = 204;
        return reply;
    });
}

} // namespace devserver
