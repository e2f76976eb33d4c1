#pragma once

// The entry point of the service locator: the URI of a service id through the shared fetcher,
// with the fallback for every failure. Blocks for up to 10 seconds, so callers run it away from
// the GUI thread; any thread.

#include <QString>

#include "platform/foundation/Error.h"

#include "QVPlixFetcher.h"

class QVPlixProvider {
public:
    // The process-wide fetcher, made on first use.
    static QVPlixFetcher& fetcher();
    // See QVPlix::uriForServiceId: only a network failure is reported through error.
    static QString uriForServiceId(const QString& serviceId, const QString& fallbackUrl,
                                   foundation::Error* error = nullptr);
};
