#include "RequestFactory.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "platform/foundation/Format.h"

#include "client/config/Constants.h"
#include "client/config/Settings.h"

namespace {

int defaultPort(const QUrl& url) {
    return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80;
}

} // namespace

QVUrlRequest RequestFactory::requestWithData(const std::optional<QVariantMap>& body,
                                             const QString& relativeUrl) {
    const QString separator =
        relativeUrlHasNoParameters(relativeUrl) ? QStringLiteral("?") : QStringLiteral("&");
    QVUrlRequest request = requestWithPath(foundation::Format::fill(
        QStringLiteral("%@%@client-id=%@"), {relativeUrl, separator, Settings::uuid()}));
    if (body)
        setPostBody(*body, request);
    return request;
}

QVUrlRequest RequestFactory::requestWithPath(const QString& path) {
    QVUrlRequest request(QUrl(Constants::baseUrl()).resolved(QUrl(path)));
    request.setTimeoutInterval(Constants::requestTimeout());
    request.setValue(Constants::userAgent().toUtf8(), QByteArrayLiteral("User-Agent"));
    request.setValue(QByteArrayLiteral("gzip"), QByteArrayLiteral("Accept-Encoding"));
    request.setHttpMethod(QByteArrayLiteral("GET"));
    return request;
}

void RequestFactory::setPostBody(const QVariantMap& body, QVUrlRequest& request) {
    request.setHttpMethod(QByteArrayLiteral("POST"));
    const QByteArray json = QJsonDocument(QJsonObject::fromVariantMap(body)).toJson(QJsonDocument::Compact);
    if (json.isEmpty())
        return;
    request.setHttpBody(json);
    request.setValue(QByteArray::number(json.size()), QByteArrayLiteral("Content-Length"));
    request.setValue(QByteArrayLiteral("application/json;charset=UTF-8"), QByteArrayLiteral("Content-Type"));
}

bool RequestFactory::isServiceUrl(const QUrl& url) {
    const QUrl base(Constants::baseUrl());
    return url.scheme().compare(base.scheme(), Qt::CaseInsensitive) == 0 &&
           url.host().compare(base.host(), Qt::CaseInsensitive) == 0 && !url.host().isEmpty() &&
           url.port(defaultPort(url)) == base.port(defaultPort(base));
}
