/*
 * Answers device questions by asking ui::Device::current(), and compares system versions as
 * version numbers rather than as text.
 */
#include "QVDevice.h"

#include <QVersionNumber>

#include "platform/ui/Device.h"

namespace {

constexpr double kFourInchScreenHeight = 568;

} // namespace

bool QVDevice::isVersion8OrHigher() {
    return isSystemVersionAtLeast(QStringLiteral("8.0"));
}

bool QVDevice::isVersion7OrHigher() {
    return isSystemVersionAtLeast(QStringLiteral("7.0"));
}

bool QVDevice::isVersion6OrHigher() {
    return isSystemVersionAtLeast(QStringLiteral("6.0"));
}

bool QVDevice::screenSize4InchesOrTaller() {
    return ui::Device::current().screenSize().height() >= kFourInchScreenHeight;
}

bool QVDevice::isPhone() {
    return ui::Device::current().idiom() == ui::Idiom::Phone;
}

bool QVDevice::isTablet() {
    return ui::Device::current().idiom() == ui::Idiom::Pad;
}

bool QVDevice::isSystemVersionAtLeast(const QString& version) {
    const QVersionNumber system =
        QVersionNumber::fromString(ui::Device::current().systemVersion()).normalized();
    // An unparsable system version gives an empty QVersionNumber, which compares below 6.0, 7.0
    // and 8.0, so every version check answers false.
    return QVersionNumber::compare(system, QVersionNumber::fromString(version).normalized()) >= 0;
}
