#pragma once

// Posts each report as a JSON object {"site", "application", "values"} to the measurement
// endpoint. Reports are fire-and-forget: a failed post is dropped. Posts keep to the transfer
// limits (see foundation::HttpTransfer). GUI thread only.

#include <QObject>
#include <QUrl>

#include "platform/kits/MeasurementDelivery.h"

namespace kits {

class HttpMeasurementDelivery final : public QObject, public MeasurementDelivery {
    Q_OBJECT

public:
    // An empty endpoint sends nothing.
    explicit HttpMeasurementDelivery(QUrl endpoint, QObject* parent = nullptr);
    // The endpoint named by the bundle's "MeasurementEndpoint" entry.
    static QUrl bundleEndpoint();

    void deliver(const QString& site, const QString& application, const QVariantMap& values) override;

private:
    QUrl m_endpoint;
};

} // namespace kits
