#include "HttpMeasurementDelivery.h"

#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "platform/foundation/Bundle.h"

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
    QNetworkReply* reply =
        m_network.post(request, QJsonDocument::fromVariant(report).toJson(QJsonDocument::Compact));
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

} // namespace kits
