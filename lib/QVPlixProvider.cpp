/*
 * Resolves a service id through QVPlix with one fetcher shared by the whole process, so callers
 * never make or keep their own.
 */
#include "QVPlixProvider.h"

#include "QVPlix.h"
#include "QVPlixFetcherImpl.h"

QVPlixFetcher& QVPlixProvider::fetcher() {
    static QVPlixFetcherImpl sharedFetcher;
    return sharedFetcher;
}

QString QVPlixProvider::uriForServiceId(const QString& serviceId, const QString& fallbackUrl,
                                        foundation::Error* error) {
    return QVPlix::uriForServiceId(serviceId, fallbackUrl, error, fetcher());
}
