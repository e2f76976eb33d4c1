/*
 * Commits measurement dictionaries through the installed delivery and falls back to a single HTTP
 * delivery made on first use.
 */
#include "AudienceMeasurement.h"

#include <QCoreApplication>
#include <QPointer>

#include "platform/kits/HttpMeasurementDelivery.h"

namespace kits {

namespace {

// Not owned: whoever installs it must clear it before destroying the delivery.
MeasurementDelivery* installedDelivery = nullptr;

} // namespace

AudienceMeasurement::AudienceMeasurement(QString site, QString application)
    : m_site(std::move(site))
    , m_application(std::move(application)) {}

void AudienceMeasurement::commit(const QVariantMap& values) const {
    delivery().deliver(m_site, m_application, values);
}

void AudienceMeasurement::setDelivery(MeasurementDelivery* delivery) {
    installedDelivery = delivery;
}

MeasurementDelivery& AudienceMeasurement::delivery() {
    if (installedDelivery)
        return *installedDelivery;
    // Made on first use and owned by the application, so it goes before Qt Network does.
    static QPointer<HttpMeasurementDelivery> bundleDelivery;
    // QPointer turns null if the application deletes the delivery, so a later call makes a fresh
    // one and does not use a freed object.
    if (!bundleDelivery)
        bundleDelivery = new HttpMeasurementDelivery(HttpMeasurementDelivery::bundleEndpoint(),
                                                     QCoreApplication::instance());
    return *bundleDelivery;
}

} // namespace kits
