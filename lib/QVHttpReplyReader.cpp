/*
 * Copies a foundation::HttpTransfer into a QVHttpResponse: readFinishedTransfer takes the headers
 * through readResponseHeaders when they have arrived, which folds the client-upgrade header into
 * the status, then replaces the body and sets the error.
 */
#include "QVHttpReplyReader.h"

void QVHttpReplyReader::readResponseHeaders(const foundation::HttpTransfer& transfer,
                                            QVHttpResponse& response) {
    response.setHeaders(transfer.headers());
    response.setStatusCode(doTavanderUpdateCheck(response.headerValue(QByteArrayLiteral("X-Client-Upgrade")),
                                                 transfer.statusCode()));
}

void QVHttpReplyReader::readFinishedTransfer(const foundation::HttpTransfer& transfer,
                                             QVHttpResponse& response) {
    if (transfer.hasResponseHeaders())
        readResponseHeaders(transfer, response);
    // Resetting the body first keeps a second read of the same transfer from doubling it; an empty
    // transfer body leaves it null.
    response.setBodyData(QByteArray());
    response.appendData(transfer.body());
    response.setError(transfer.error());
}

qint64 QVHttpReplyReader::doTavanderUpdateCheck(const QByteArray& upgradeValue, qint64 status) {
    // The value compares case-sensitively, so "force" with status 200 returns 200 unchanged.
    if (upgradeValue == "force" && status == 403)
        return kStatusUpgradeForced;
    if (upgradeValue == "warn")
        return kStatusUpgradeSuggested;
    return status;
}
