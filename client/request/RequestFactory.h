#pragma once

// Builds the HTTP requests of the directory service: a path relative to the configured base URL
// with the installation id as "client-id", the standard headers and an optional JSON body.
// Throws the configuration exceptions of Constants. GUI thread (it reads the device).

#include <optional>

#include <QString>
#include <QUrl>
#include <QVariantMap>

#include "lib/QVUrlRequest.h"

class RequestFactory {
public:
    // A GET, or a POST when there is a body.
    static QVUrlRequest requestWithData(const std::optional<QVariantMap>& body, const QString& relativeUrl);
    // A GET of the path (with its query) resolved against the base URL, with the standard headers.
    // A path with a "." or ".." segment (however encoded) gets no URL, so it is never sent:
    // resolution would drop the segment and send the request to another path.
    static QVUrlRequest requestWithPath(const QString& path);
    static void setPostBody(const QVariantMap& body, QVUrlRequest& request);
    static bool relativeUrlHasNoParameters(const QString& relativeUrl) {
        return !relativeUrl.contains(QLatin1Char('?'));
    }
    // True when the URL has the base URL's scheme, host and port. Only such URLs are requested, so
    // an absolute link taken from a reply cannot send the request anywhere else; the exchange
    // follows a redirect only within them too.
    static bool isServiceUrl(const QUrl& url);
};
