/*
 * Registers the measurement endpoint, which answers every report with 204 and an empty body. The
 * report itself is left to the request recording.
 */
#include "MeasurementService.h"

#include "devserver/Router.h"

namespace devserver {

void MeasurementService::addRoutes(Router& router) {
    router.add("POST", QStringLiteral("/measurement"), [](const RecordedRequest&, const QStringList&) {
        HttpReply reply;
        reply.status = 204;
        return reply;
    });
}

} // namespace devserver
