/*
 * Resolves a service id to a URI through a cache in the user defaults: uriForServiceId serves a
 * valid cached answer for the same id, and otherwise lookupUriFor asks the fetcher and decides
 * what to cache and return.
 */
#include "QVPlix.h"

#include "platform/foundation/HttpTransfer.h"
#include "platform/foundation/UserDefaults.h"

QString QVPlix::uriForServiceId(const QString& serviceId, const QString& fallbackUrl,
                                foundation::Error* error, QVPlixFetcher& fetcher) {
    const std::optional<QVPlixResponse> cached = persistedPlixResponse(serviceId);
    // A stored answer is used only when it is valid and names this same id.
    if (isValidPlixResponse(cached) && cached->equalsServiceId(serviceId))
        return cached->uri();
    return lookupUriFor(serviceId, fallbackUrl, error, fetcher);
}

QString QVPlix::lookupUriFor(const QString& serviceId, const QString& fallbackUri, foundation::Error* error,
                             QVPlixFetcher& fetcher) {
    if (serviceId.isEmpty())
        return fallbackUri;
    foundation::Error fetchError;
    const std::optional<QVPlixResponse> answer = fetcher.getUrlForServiceId(serviceId, &fetchError);
    // A transport failure caches nothing, so the next call asks again instead of waiting out a
    // fallback's lifetime.
    if (!answer && isNoNetworkError(fetchError)) {
        if (error)
            *error = fetchError;
        return fallbackUri;
    }
    if (answer && !answer->uri().isEmpty()) {
        persistPlixResponse(*answer, serviceId);
        return answer->uri();
    }
    // Any other outcome, a non-network error or an empty URI, stores the fallback for
    // kFallbackTtlMinutes (1440, a day) so the service is not asked again meanwhile.
    persistPlixResponse(QVPlixResponse(serviceId, fallbackUri, kFallbackTtlMinutes), serviceId);
    return fallbackUri;
}

std::optional<QVPlixResponse> QVPlix::persistedPlixResponse(const QString& serviceId) {
    if (serviceId.isEmpty())
        return std::nullopt;
    const QVariant archive = foundation::UserDefaults::standard().object(serviceId);
    // Anything stored under the id that is not a map reads as no answer.
    if (archive.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return QVPlixResponse(archive.toMap());
}

void QVPlix::persistPlixResponse(const QVPlixResponse& response, const QString& serviceId) {
    foundation::UserDefaults& defaults = foundation::UserDefaults::standard();
    defaults.setObject(serviceId, response.encodeWithCoder());
    defaults.synchronize();
}

bool QVPlix::isValidPlixResponse(const std::optional<QVPlixResponse>& response) {
    return response && response->isValid();
}

bool QVPlix::isNoNetworkError(const foundation::Error& error) {
    return error.isOfDomain(foundation::HttpTransfer::kNetworkErrorDomain);
}
