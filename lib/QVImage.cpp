/*
 * Picks the 568-point variant of a bundle image when the screen height is exactly 568 points, and
 * falls back to the plain name on any other screen or when that variant is missing.
 */
#include "QVImage.h"

#include <QFileInfo>

#include "platform/foundation/Format.h"
#include "platform/ui/Device.h"

ui::Image QVImage::imageNamed_iPhone5Support(const QString& name) {
    if (runsOniPhone5()) {
        const QString extension = QFileInfo(name).suffix();
        const ui::Image tall = ui::Image::named(
            foundation::Format::fill(QStringLiteral("%@-568h@2x.%@"), {stripExtension(name), extension}));
        if (!tall.isNull())
            return tall;
    }
    return ui::Image::named(name);
}

bool QVImage::runsOniPhone5() {
    return ui::Device::current().screenSize().height() == 568;
}

QString QVImage::stripExtension(const QString& name) {
    // Every "@2x", not only a trailing one, is removed before the last dot is found.
    const QString unscaled = QString(name).remove(QStringLiteral("@2x"));
    const qsizetype extensionDot = unscaled.lastIndexOf(QLatin1Char('.'));
    return extensionDot < 0 ? unscaled : unscaled.left(extensionDot);
}
