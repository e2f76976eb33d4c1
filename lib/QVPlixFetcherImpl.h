#pragma once

// Asks the service locator over HTTP, at the address under "PlixBaseURL" in Constants.plist.
// Blocks its caller for up to the request's 10-second time-out, so callers run it away from the
// GUI thread. Holds no state; any thread.

#include "QVHttpResponse.h"
#include "QVPlixFetcher.h"
#include "QVUrlRequest.h"

class QVPlixFetcherImpl : public QVPlixFetcher {
public:
    static constexpr const char* kResultErrorDomain = "RESULT_DOMAIN";

    std::optional<QVPlixResponse> getUrlForServiceId(const QString& serviceId,
                                                     foundation::Error* error) override;

    // A GET of "<base>lookup?name=<id>", the id percent-encoded, never served from a cache.
    static QVUrlRequest requestForPlixWithServiceId(const QString& serviceId);
    // The reply's answer. A transport failure passes its error on; a reply whose result code is not
    // "SUCCESS" (a body that is no such JSON reads as code 0) gives a "RESULT_DOMAIN" error with
    // that code and the reply's error message. The HTTP status plays no part.
    static std::optional<QVPlixResponse> domainFromResponse(const QVHttpResponse& response,
                                                            foundation::Error* error);

private:
    static QString locatorBaseUrl();
};
