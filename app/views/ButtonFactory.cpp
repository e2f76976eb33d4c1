/*
 * Builds the green button at the caller's width and a fixed 30-point height. The other two makers
 * only supply a missing icon, or the call button's icon and font size, and pass the rest through.
 */
#include "ButtonFactory.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "app/style/DesignElements.h"
#include "app/style/FontFactory.h"
#include "app/views/Button.h"

namespace {

constexpr double kButtonHeight = 30;
constexpr double kCornerRadius = 3;
constexpr int kCallButtonFontSize = 12;

} // namespace

Button* ButtonFactory::buttonWithTitle(const QString& title, const ui::Image& icon, double width,
                                       int fontSize) {
    auto* button = new Button(QRectF(0, 0, width, kButtonHeight));
    // A null image adds no icon view, so the title is centred on its own.
    if (!icon.isNull())
        button->setAccessoryView(new ui::ImageView(icon));
    button->setBackgroundImage(DesignElements::btnGreenBgImage(), ui::Control::Normal);
    button->setBackgroundImage(DesignElements::btnGreenBgPressedImage(), ui::Control::Highlighted);
    button->setCornerRadius(kCornerRadius);
    ui::Label* titleLabel = button->titleLabel();
    titleLabel->setFont(FontFactory::font_OpenSansSemiBoldWithSize(fontSize));
    // The label keeps its shadow colour, but the offset is set to zero.
    titleLabel->setShadow(titleLabel->shadowColor(), QPointF(0, 0));
    // The colour and the title are set for the normal state only.
    button->setTitleColor(Qt::white, ui::Control::Normal);
    button->setTitle(title, ui::Control::Normal);
    return button;
}

Button* ButtonFactory::buttonWithTitle(const QString& title, double width, int fontSize) {
    return buttonWithTitle(title, ui::Image(), width, fontSize);
}

Button* ButtonFactory::callButtonWithTitle(const QString& title, double width) {
    return buttonWithTitle(title, ui::Image::named(QStringLiteral("icon_phone.png")), width,
                           kCallButtonFontSize);
}
