#pragma once

// Asks the service locator for the URI of a service id. Blocks its caller.

#include <optional>

#include <QString>

#include "platform/foundation/Error.h"

#include "QVPlixResponse.h"

class QVPlixFetcher {
public:
    virtual ~QVPlixFetcher() = default;

    // The service's answer, or nothing with the failure in error (when given).
    virtual std::optional<QVPlixResponse> getUrlForServiceId(const QString& serviceId,
                                                             foundation::Error* error) = 0;
};
