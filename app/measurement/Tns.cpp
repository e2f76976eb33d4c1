/*
 * Holds the shared measurement object, made in configure() from the site value and an application
 * value that depends on whether the device is a tablet.
 */
#include "Tns.h"

#include "platform/ui/Device.h"

namespace {

const QString kSite = QStringLiteral("5775");

} // namespace

Tns& Tns::sharedInstance() {
    static Tns instance;
    return instance;
}

void Tns::configure() {
    m_measurement = std::make_unique<kits::AudienceMeasurement>(kSite, createApplication());
    sendAppStarted();
}

QString Tns::createApplication() {
    return ui::Device::current().idiom() == ui::Idiom::Pad ? QStringLiteral("5775/5775/tablet/ios")
                                                           : QStringLiteral("5775/5775/mobile/ios");
}

void Tns::sendValue(const QString& value) const {
    // Without configure(), every report is dropped.
    if (m_measurement)
        m_measurement->commit({{kits::AudienceMeasurement::kContentKey, value}});
}
