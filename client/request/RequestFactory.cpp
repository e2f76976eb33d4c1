/*
 * Turns a relative URL into a request against the configured base. requestWithData adds the
 * client-id parameter and requestWithPath resolves the URL and sets the headers. setPostBody turns
 * the request into a POST, and isServiceUrl is the check AsyncDataRequest applies before sending.
 */
#include "RequestFactory.h"

#include <algorithm>

#include <QJsonDocument>
#include <QJsonObject>

#include "platform/foundation/Format.h"
#include "platform/foundation/HttpTransfer.h"

#include "client/config/Constants.h"
#include "client/config/Settings.h"

namespace {

// Segments split at the path's own slashes; an encoded slash stays inside its segment.
bool hasDotSegment(const QUrl& reference) {
    // Fully encoded, so a slash written as %2F stays inside its segment while "%2E%2E" still
    // decodes to "..": "a/%2E%2E/b" is caught, and "a%2Fb" is one segment.
    const QByteArrayList segments = reference.path(QUrl::FullyEncoded).toLatin1().split('/');
    return std::any_of(segments.cbegin(), segments.cend(), [](const QByteArray& segment) {
        const QString decoded = QUrl::fromPercentEncoding(segment);
        return decoded == QLatin1String(".") || decoded == QLatin1String("..");
    });
}

} // namespace

QVUrlRequest RequestFactory::requestWithData(const std::optional<QVariantMap>& body,
                                             const QString& relativeUrl) {
    // "search" gets "?client-id=…" and "search?q=x" gets "&client-id=…", so the id ends the query.
    const QString separator =
        relativeUrlHasNoParameters(relativeUrl) ? QStringLiteral("?") : QStringLiteral("&");
    QVUrlRequest request = requestWithPath(foundation::Format::fill(
        QStringLiteral("%@%@client-id=%@"), {relativeUrl, separator, Settings::uuid()}));
    if (body)
        setPostBody(*body, request);
    return request;
}

QVUrlRequest RequestFactory::requestWithPath(const QString& path) {
    const QUrl reference(path);
    // The empty URL has no host, so isServiceUrl refuses it and execute() reports a connection
    // error instead of sending.
    QVUrlRequest request(hasDotSegment(reference) ? QUrl() : QUrl(Constants::baseUrl()).resolved(reference));
    request.setTimeoutInterval(Constants::requestTimeout());
    request.setValue(Constants::userAgent().toUtf8(), QByteArrayLiteral("User-Agent"));
    request.setValue(QByteArrayLiteral("gzip"), QByteArrayLiteral("Accept-Encoding"));
    request.setHttpMethod(QByteArrayLiteral("GET"));
    return request;
}

void RequestFactory::setPostBody(const QVariantMap& body, QVUrlRequest& request) {
    request.setHttpMethod(QByteArrayLiteral("POST"));
    const QByteArray json = QJsonDocument(QJsonObject::fromVariantMap(body)).toJson(QJsonDocument::Compact);
    // The method is switched before this check, so an empty serialization would still go out as a
    // POST without a body.
    if (json.isEmpty())
        return;
    request.setHttpBody(json);
    // The byte size of the UTF-8 JSON, not its character count.
    request.setValue(QByteArray::number(json.size()), QByteArrayLiteral("Content-Length"));
    request.setValue(QByteArrayLiteral("application/json;charset=UTF-8"), QByteArrayLiteral("Content-Type"));
}

bool RequestFactory::isServiceUrl(const QUrl& url) {
    // The host test also rejects the empty URL made for a dot-segment path.
    return !url.host().isEmpty() && foundation::HttpTransfer::isSameOrigin(QUrl(Constants::baseUrl()), url);
}
