/*
 * Answers the device questions from ui::Device::current(): the idiom decides phone or tablet, and
 * the system version is compared with a fixed threshold.
 */
#include "Is.h"

#include <QVersionNumber>

#include "platform/ui/Device.h"

namespace {

bool systemVersionAtLeast(const QString& threshold) {
    // Compared as version numbers, part by part, so "10.0" counts as at least "7.0", which a
    // comparison of texts would not give.
    return QVersionNumber::fromString(ui::Device::current().systemVersion()) >=
           QVersionNumber::fromString(threshold);
}

} // namespace

bool Is::iPad() {
    return ui::Device::current().idiom() == ui::Idiom::Pad;
}

bool Is::iPhone() {
    const ui::Idiom idiom = ui::Device::current().idiom();
    return idiom == ui::Idiom::Phone || idiom == ui::Idiom::Unspecified;
}

bool Is::version7OrHigher() {
    return systemVersionAtLeast(QStringLiteral("7.0"));
}

bool Is::version6OrHigher() {
    return systemVersionAtLeast(QStringLiteral("6.0"));
}
