/*
 * Sends each measurement as one compact JSON POST through HttpPost, with this object as context;
 * values becomes a nested JSON object, and an empty endpoint returns before any request is made.
 */
#include "HttpMeasurementDelivery.h"

#include "platform/foundation/Bundle.h"
#include "platform/kits/HttpPost.h"

namespace kits {

HttpMeasurementDelivery::HttpMeasurementDelivery(QUrl endpoint, QObject* parent)
    : QObject(parent)
    , m_endpoint(std::move(endpoint)) {}

QUrl HttpMeasurementDelivery::bundleEndpoint() {
    // A missing entry yields an empty URL, which makes deliver do nothing.
    return QUrl(foundation::Bundle::infoDictionary().value(QStringLiteral("MeasurementEndpoint")).toString());
}

void HttpMeasurementDelivery::deliver(const QString& site, const QString& application,
                                      const QVariantMap& values) {
    if (m_endpoint.isEmpty())
        return;
    HttpPost::startJson(m_endpoint,
                        {{QStringLiteral("site"), site},
                         {QStringLiteral("application"), application},
                         {QStringLiteral("values"), values}},
                        this);
}

} // namespace kits
