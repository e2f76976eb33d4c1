#pragma once

// Turns a service id into a URI: a valid cached answer when there is one, else the locator's
// answer, else the fallback. Answers are cached per id in the user defaults; a failing service is
// remembered as the fallback for a day, so it is not asked again for that id within the day.
// Blocks while the fetcher asks; any thread.

#include <optional>

#include <QString>

#include "platform/foundation/Error.h"

#include "QVPlixFetcher.h"
#include "QVPlixResponse.h"

class QVPlix {
public:
    // Minutes that a fallback stands in for a failing service.
    static constexpr qint32 kFallbackTtlMinutes = 1440;

    // The cached URI when its answer is valid and for this id, else lookupUriFor().
    static QString uriForServiceId(const QString& serviceId, const QString& fallbackUrl,
                                   foundation::Error* error, QVPlixFetcher& fetcher);
    // Asks the fetcher. Every failure gives the fallback: a network failure also reports its error
    // (when error is given) and caches nothing; a failing or empty answer is cached as the fallback.
    // An empty id gives the fallback without asking.
    static QString lookupUriFor(const QString& serviceId, const QString& fallbackUri,
                                foundation::Error* error, QVPlixFetcher& fetcher);

    // The cached answer for the id; nothing for an empty id or when none is stored.
    static std::optional<QVPlixResponse> persistedPlixResponse(const QString& serviceId);
    // Stores the answer under the id and writes the defaults at once.
    static void persistPlixResponse(const QVPlixResponse& response, const QString& serviceId);
    static bool isValidPlixResponse(const std::optional<QVPlixResponse>& response);
    // True for transport failures (no network, time-out, host not found and the like).
    static bool isNoNetworkError(const foundation::Error& error);
};
