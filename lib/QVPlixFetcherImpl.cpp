/*
 * Looks up a service id with the locator over HTTP. getUrlForServiceId builds a GET from the base
 * URL in the bundle constants plus the percent-encoded id, and runs it to completion on the
 * calling thread. It then passes the response to domainFromResponse, which turns a transport
 * failure or a non-success result code into an error and a success into a QVPlixResponse stamped
 * with its time of receipt. Nothing is kept between calls.
 */
#include "QVPlixFetcherImpl.h"

#include <QJsonDocument>

#include "platform/foundation/Bundle.h"

#include "QVErrorFactory.h"
#include "QVHttpRequest.h"
#include "QVMarshaling.h"
#include "QVString.h"
#include "QVTPlixLookupResponse.h"

namespace {
constexpr double kTimeoutSeconds = 10;
} // namespace

std::optional<QVPlixResponse> QVPlixFetcherImpl::getUrlForServiceId(const QString& serviceId,
                                                                    foundation::Error* error) {
    const QVHttpResponse response = QVHttpRequest(requestForPlixWithServiceId(serviceId)).execute();
    return domainFromResponse(response, error);
}

QVUrlRequest QVPlixFetcherImpl::requestForPlixWithServiceId(const QString& serviceId) {
    QVUrlRequest request(
        QUrl(locatorBaseUrl() + QStringLiteral("lookup?name=") + QVString::urlEncodeValue(serviceId)));
    request.setTimeoutInterval(kTimeoutSeconds);
    return request;
}

std::optional<QVPlixResponse> QVPlixFetcherImpl::domainFromResponse(const QVHttpResponse& response,
                                                                    foundation::Error* error) {
    if (response.error()) {
        if (error)
            *error = *response.error();
        return std::nullopt;
    }
    // A body that is not JSON, or does not unmarshal, becomes a default reply, so it is reported
    // through the result-code check below rather than throwing.
    const QVTPlixLookupResponse reply =
        QVMarshaling::unmarshal<QVTPlixLookupResponse>(QJsonDocument::fromJson(response.bodyData()))
            .value_or(QVTPlixLookupResponse());
    if (reply.resultCode != QVTResultCodeSuccess) {
        if (error)
            *error = QVErrorFactory::errorWithErrorCode(
                reply.resultCode, QString::fromLatin1(kResultErrorDomain), reply.errorMessage);
        return std::nullopt;
    }
    return QVPlixResponse(reply.name, reply.uri, reply.ttlMinutes);
}

QString QVPlixFetcherImpl::locatorBaseUrl() {
    return foundation::Bundle::constants().value(QStringLiteral("PlixBaseURL")).toString();
}
