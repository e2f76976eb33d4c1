#pragma once

// Reads a finished or running HTTP transfer into a QVHttpResponse, for both the asynchronous and
// the blocking exchange: status and header fields with the client-upgrade mapping, body and error.

#include <QByteArray>

#include "platform/foundation/HttpTransfer.h"

#include "QVHttpResponse.h"

class QVHttpReplyReader {
public:
    static constexpr const char* kHttpErrorDomain = "HttpErrorDomain";
    static constexpr qint64 kErrorTimeout = 1001;
    static constexpr qint64 kStatusUpgradeForced = 1002;
    static constexpr qint64 kStatusUpgradeSuggested = 1003;

    // Takes the status and header fields, then maps a client-upgrade header onto the status.
    static void readResponseHeaders(const foundation::HttpTransfer& transfer, QVHttpResponse& response);
    // The headers when they are in, then the body and the error of the finished transfer.
    static void readFinishedTransfer(const foundation::HttpTransfer& transfer, QVHttpResponse& response);
    // 1002 for "force" with 403, 1003 for "warn" with any status; otherwise the status unchanged.
    static qint64 doTavanderUpdateCheck(const QByteArray& upgradeValue, qint64 status);
};
