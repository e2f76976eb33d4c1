#pragma once

// The error values of the directory request layer and the table of the service's error texts.
// Safe from any thread.

#include <QHash>
#include <QString>

#include "platform/foundation/Error.h"

#include "lib/QVHttpResponse.h"

class ErrorFactory {
public:
    static constexpr const char* kHttpErrorDomain = "HttpErrorDomain";
    static constexpr const char* kMarshalingErrorDomain = "kErrorMarshaling";

    // Any transport failure, the library's time-out included: 1001 with the connection text.
    static foundation::Error connectionError();
    // 1002 with the upgrade text naming the app.
    static foundation::Error forcedUpgradeError();
    // The description is the raw error code, the error message goes under the underlying-error key;
    // no user information when both are null.
    static foundation::Error marshalingErrorWithResultCode(int resultCode, const QString& errorCode,
                                                           const QString& errorMessage);
    // The HTTP status as code; the service's text for the body's error code, else the bad-response text.
    static foundation::Error errorFromHttpResponse(const QVHttpResponse& response, const QString& body);
    // The service's text for the body's "errorCode"; a null text when there is none.
    static QString errorMessageFromBody(const QString& body);
    // Reply error code -> text, looked up in the string table once.
    static const QHash<QString, QString>& errorMessageMap();
};
