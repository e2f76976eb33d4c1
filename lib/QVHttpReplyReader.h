#pragma once

// Reads a Qt network reply into a QVHttpResponse, for both the asynchronous and the blocking
// exchange: status and header fields with the client-upgrade mapping, the transport error, and
// the gzip body that Qt leaves compressed because the request asked for it itself.

#include <optional>

#include <QByteArray>
#include <QNetworkReply>

#include "platform/foundation/Error.h"

#include "QVHttpResponse.h"
#include "QVUrlRequest.h"

class QVHttpReplyReader {
public:
    static constexpr const char* kHttpErrorDomain = "HttpErrorDomain";
    // Transport failures reported by Qt Network: the code is the QNetworkReply::NetworkError.
    static constexpr const char* kNetworkErrorDomain = "QNetworkReplyErrorDomain";
    static constexpr qint64 kErrorTimeout = 1001;
    static constexpr qint64 kStatusUpgradeForced = 1002;
    static constexpr qint64 kStatusUpgradeSuggested = 1003;

    // True once the reply carries an HTTP status, that is, once the response headers are in.
    static bool hasResponseHeaders(const QNetworkReply& reply);
    // Takes the status and header fields, then maps a client-upgrade header onto the status.
    static void readResponseHeaders(const QNetworkReply& reply, QVHttpResponse& response);
    // 1002 for "force" with 403, 1003 for "warn" with any status; otherwise the status unchanged.
    static qint64 doTavanderUpdateCheck(const QByteArray& upgradeValue, qint64 status);

    // The failure of the transfer itself. An HTTP error status is none: the caller classifies it.
    static std::optional<foundation::Error> transportError(const QNetworkReply& reply);
    // Inflates a gzip body in place when the request asked for gzip itself (otherwise Qt negotiated
    // the encoding and has inflated the body already); an error when it is not valid gzip.
    static std::optional<foundation::Error> decodeContentEncoding(const QVUrlRequest& request,
                                                                  QVHttpResponse& response);
};
