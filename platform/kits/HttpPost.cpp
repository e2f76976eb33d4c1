/*
 * Builds a POST request with the given content type, starts a foundation::HttpTransfer parented to
 * the context and connects its finished signal to deleteLater, so callers need not keep or free
 * the returned pointer; startJson only serialises the map first.
 */
#include "HttpPost.h"

#include <QJsonDocument>
#include <QNetworkRequest>

namespace kits {

foundation::HttpTransfer* HttpPost::start(const QUrl& endpoint, const QString& contentType,
                                          const QByteArray& body, QObject* context) {
    QNetworkRequest request(endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    auto* transfer = new foundation::HttpTransfer(request, QByteArrayLiteral("POST"), body, context);
    // Connected before start, so the transfer is freed once it finishes, whenever that happens.
    QObject::connect(transfer, &foundation::HttpTransfer::finished, transfer, &QObject::deleteLater);
    transfer->start();
    return transfer;
}

foundation::HttpTransfer* HttpPost::startJson(const QUrl& endpoint, const QVariantMap& value,
                                              QObject* context) {
    return start(endpoint, QStringLiteral("application/json"),
                 QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact), context);
}

} // namespace kits
