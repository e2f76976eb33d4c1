/*
 * Open Sans faces come from the platform font registry by weight and point size; system fonts
 * start from Qt's general system font with boldness and a pixel size set on it.
 */
#include "FontFactory.h"

#include <QFontDatabase>

#include "platform/ui/Fonts.h"

namespace {

// Sizes round to whole pixels and never fall below one: 12.5 gives 13, 0.3 gives 1.
QFont systemFont(double size, bool bold) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setBold(bold);
    // One point is one pixel on this screen.
    font.setPixelSize(qMax(1, qRound(size)));
    return font;
}

} // namespace

QFont FontFactory::font_OpenSansBoldWithSize(double size) {
    return ui::Fonts::font(ui::Fonts::Weight::Bold, size);
}

QFont FontFactory::font_OpenSansSemiBoldWithSize(double size) {
    return ui::Fonts::font(ui::Fonts::Weight::Semibold, size);
}

QFont FontFactory::font_OpenSansRegularWithSize(double size) {
    return ui::Fonts::font(ui::Fonts::Weight::Regular, size);
}

QFont FontFactory::font_SystemBoldWithSize(double size) {
    return systemFont(size, true);
}

QFont FontFactory::font_SystemRegularWithSize(double size) {
    return systemFont(size, false);
}
