#pragma once

// Builds the library's error values: a domain, a code and user information with the error's
// type and message.

#include <QString>
#include <QVariantMap>

#include "platform/foundation/Error.h"

class QVErrorFactory {
public:
    static constexpr const char* kErrorTypeKey = "ErrorTypeKey";

    // An error of the type "Error"; a null message leaves the description out.
    static foundation::Error errorWithErrorCode(qint64 code, const QString& domain, const QString& message);
    // "ErrorTypeKey" with the type and the description with the message; a null value leaves its key out.
    static QVariantMap getUserInfoWithType(const QString& type, const QString& message);
};
