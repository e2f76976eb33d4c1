/*
 * Classifies a finished exchange in a fixed order, each step able to end it with an error. It
 * checks for transport failure, a forced upgrade and any other status outside 2xx. Last, the body
 * must read into the requested record with a success result code.
 */
#include "ResponseHandler.h"

#include <QJsonDocument>

#include "platform/foundation/Log.h"

#include "client/request/ErrorFactory.h"
#include "lib/QVHttpReplyReader.h"

namespace {

// Takes the caller's line so the log points at the failing check; the file is always this one.
void logDebugLine(int line, const QString& message) {
    foundation::Log::debug(foundation::Log::errorLine(nullptr, __FILE__, line, message));
}

} // namespace

std::shared_ptr<const TBaseResponse> ResponseHandler::handleResponse(const QVHttpResponse& response,
                                                                     const ResponseClass& responseClass,
                                                                     foundation::Error& error) {
    if (response.error()) {
        error = ErrorFactory::connectionError();
        return nullptr;
    }
    const qint64 status = response.statusCode();
    // Must come first: the status test below lets both upgrade statuses through, so without this
    // the forced one would be read as a body.
    if (status == QVHttpReplyReader::kStatusUpgradeForced) {
        error = ErrorFactory::forcedUpgradeError();
        return nullptr;
    }
    // A suggested upgrade passes here and its body is read like any 2xx reply.
    if (!isTavanderVersion(status) && !isValidHttpStatusCode(status)) {
        const QString body = response.stringFromResponseData();
        error = ErrorFactory::errorFromHttpResponse(response, body);
        logDebugLine(__LINE__,
                     QStringLiteral("HTTP error: httpCode=%1 body=%2")
                         .arg(status)
                         .arg(foundation::Log::bodyForLog(
                             response.bodyData(), response.headerValue(QByteArrayLiteral("Content-Type")))));
        return nullptr;
    }
    return readBody(response, responseClass, error);
}

bool ResponseHandler::isTavanderVersion(qint64 status) {
    return status == QVHttpReplyReader::kStatusUpgradeForced ||
           status == QVHttpReplyReader::kStatusUpgradeSuggested;
}

std::shared_ptr<const TBaseResponse> ResponseHandler::readBody(const QVHttpResponse& response,
                                                               const ResponseClass& responseClass,
                                                               foundation::Error& error) {
    // A body that is not JSON parses to a null document, which the reader turns into nullptr.
    std::shared_ptr<const TBaseResponse> record =
        responseClass.unmarshal(QJsonDocument::fromJson(response.bodyData()));
    if (record && record->resultCode == QVTResultCodeSuccess)
        return record;
    // No record gives code 0 with no user information.
    error = record ? ErrorFactory::marshalingErrorWithResultCode(record->resultCode, record->errorCode,
                                                                 record->errorMessage)
                   : ErrorFactory::marshalingErrorWithResultCode(0, QString(), QString());
    logDebugLine(__LINE__, QStringLiteral("Response error: httpCode=%1 responseCode=%2")
                               .arg(response.statusCode())
                               .arg(record ? record->errorCode : QString()));
    return nullptr;
}
