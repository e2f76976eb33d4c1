#include "HttpMeasurementDelivery.h"

#include <QJsonDocument>
#include <QNetworkRequest>

#include "platform/foundation/Bundle.h"
#include "platform/foundation/HttpTransfer.h"

namespace kits {

HttpMeasurementDelivery::HttpMeasurementDelivery(QUrl endpoint, QObject* parent)
    : QObject(parent)
    , m_endpoint(std::move(endpoint)) {}

QUrl HttpMeasurementDelivery::bundleEndpoint() {
    return QUrl(foundation::Bundle::infoDictionary().value(QStringLiteral("MeasurementEndpoint")).toString());
}

void HttpMeasurementDelivery::deliver(const QString& site, const QString& application,
                                      const QVariantMap& values) {
    if (m_endpoint.isEmpty())
        return;
    QNetworkRequest request(m_endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    const QVariantMap report{{QStringLiteral("site"), site},
                             {QStringLiteral("application"), application},
                             {QStringLiteral("values"), values}};
    auto* transfer =
        new foundation::HttpTransfer(request, QByteArrayLiteral("POST"),
                                     QJsonDocument::fromVariant(report).toJson(QJsonDocument::Compact), this);
    connect(transfer, &foundation::HttpTransfer::finished, transfer, &QObject::deleteLater);
    transfer->start();
}

} // namespace kits
