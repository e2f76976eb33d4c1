/*
 * Gathers the app's look behind static calls: colours built anew from 0–255 RGB components on
 * every call, the buttons and images made from them, and painting helpers that draw into a
 * caller's QPainter. Every button factory goes through customButton, which makes a new button at
 * the origin with the given size before an image or title is set. Two images are kept in
 * function-local statics after their first load, while the green button images are rebuilt on each
 * call. Cell backgrounds fill first and then draw the separator over their bottom row.
 */
#include "DesignElements.h"

#include <QPainter>
#include <QPen>

#include "lib/QVColor.h"
#include "lib/QVView.h"
#include "platform/ui/Button.h"

namespace {

constexpr QSizeF kNavigationBarButtonSize{33, 33};
constexpr QSizeF kDisclosureButtonSize{40, 40};
constexpr int kGreenButtonImageSide = 10;
constexpr double kSeparatorWidth = 1;
constexpr qreal kDashOn = 1;
constexpr qreal kDashOff = 1;

// All six named navigation-bar buttons share this fixed 33-by-33 size, so changing
// kNavigationBarButtonSize resizes them together.
ui::Button* navigationBarButtonNamed(const QString& imageName) {
    return DesignElements::navigationBarButtonWithIcon(ui::Image::named(imageName), kNavigationBarButtonSize);
}

// One solid colour over every pixel of a premultiplied ARGB image.
ui::Image filledImage(const QSize& size, const QColor& color) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return ui::Image(image);
}

ui::Button* customButton(const QSizeF& size) {
    return new ui::Button(QRectF(QPointF(0, 0), size));
}

} // namespace

QColor DesignElements::backgroundBlueColor() {
    return QVColor::rgbColorWithRed(0, 119, 204);
}

QColor DesignElements::backgroundGreyColor() {
    return QVColor::rgbColorWithRed(239, 239, 239);
}

QColor DesignElements::textBlackColor() {
    return QVColor::rgbColorWithRed(51, 51, 51);
}

QColor DesignElements::controlHighlightedColor() {
    return QVColor::rgbColorWithRed(235, 235, 235);
}

QColor DesignElements::linkBlueColor() {
    return QVColor::rgbColorWithRed(0, 101, 174);
}

QColor DesignElements::separatorColor() {
    return QVColor::rgbColorWithRed(204, 204, 204);
}

QColor DesignElements::greenColor() {
    return QVColor::rgbColorWithRed(0, 135, 77);
}

QColor DesignElements::darkGreenColor() {
    return QVColor::rgbColorWithRed(0, 94, 54);
}

// The size is used only while nothing is cached: a call with 320×44 and then one with 768×44 both
// return the 320×44 image, and toSize rounds fractional sizes to whole pixels.
ui::Image DesignElements::navigationBarBackgroundWithSize(const QSizeF& size) {
    // An empty size makes no image, so the next call tries again.
    static ui::Image background;
    if (background.isNull())
        background = filledImage(size.toSize(), backgroundBlueColor());
    return background;
}

QImage DesignElements::imageFromView(ui::View* view) {
    return QVView::imageFromView(view);
}

ui::Button* DesignElements::backButton() {
    return navigationBarButtonNamed(QStringLiteral("icon_arrow_left_white.png"));
}

ui::Button* DesignElements::searchButton() {
    return navigationBarButtonNamed(QStringLiteral("icon_search.png"));
}

ui::Button* DesignElements::clearHistoryButton() {
    return navigationBarButtonNamed(QStringLiteral("icon_close_white.png"));
}

ui::Button* DesignElements::slideOutButton() {
    return navigationBarButtonNamed(QStringLiteral("icon_hide_panel.png"));
}

ui::Button* DesignElements::slideInButton() {
    return navigationBarButtonNamed(QStringLiteral("icon_show_panel.png"));
}

ui::Button* DesignElements::closeDetailsButton() {
    return navigationBarButtonNamed(QStringLiteral("icon_clear_panel.png"));
}

ui::Button* DesignElements::navigationBarButtonWithIcon(const ui::Image& icon, const QSizeF& size) {
    ui::Button* button = customButton(size);
    button->setImage(icon);
    return button;
}

ui::Button* DesignElements::navigationBarButtonWithText(const QString& text, const QSizeF& size) {
    ui::Button* button = customButton(size);
    button->setTitle(text);
    return button;
}

// Uses its own 40-by-40 size rather than the navigation-bar size.
ui::Button* DesignElements::disclosureButton() {
    ui::Button* button = customButton(kDisclosureButtonSize);
    button->setImage(ui::Image::named(QStringLiteral("icon_arrow_right_blue.png")));
    return button;
}

ui::Image DesignElements::titleLogoImage() {
    static ui::Image logo;
    if (logo.isNull())
        logo = ui::Image::named(QStringLiteral("logo_5775_horisontal.png"));
    return logo;
}

// Made afresh on each call, unlike the logo: a 10-pixel square of greenColor, and of
// darkGreenColor for the pressed state.
ui::Image DesignElements::btnGreenBgImage() {
    return filledImage(QSize(kGreenButtonImageSide, kGreenButtonImageSide), greenColor());
}

ui::Image DesignElements::btnGreenBgPressedImage() {
    return filledImage(QSize(kGreenButtonImageSide, kGreenButtonImageSide), darkGreenColor());
}

// The fill comes first so the separator lands on top of it in the bottom row; cells always get the
// solid separator, never the dashed one.
void DesignElements::drawCellBackgroundUsingContext(QPainter& context, const QRectF& bounds, bool inverted) {
    drawSolidColor(inverted ? controlHighlightedColor() : QColor(Qt::white), context, bounds);
    drawSeparatorInContext(context, bounds, false);
}

// Positions are taken from the painter's origin, not bounds.topLeft(): for 300×44 bounds the line
// runs from (0, 43) to (300, 43).
void DesignElements::drawSeparatorInContext(QPainter& context, const QRectF& bounds, bool dashed) {
    drawHorizontalLine(context, kSeparatorWidth, separatorColor(), bounds.height() - kSeparatorWidth,
                       bounds.width(), dashed);
}

void DesignElements::drawHorizontalLine(QPainter& context, float lineWidth, const QColor& color, double y,
                                        double width, bool dashed) {
    // save and restore keep the caller's pen and render hints, so the antialiasing switch and the
    // dash pattern end with this call.
    context.save();
    // Without antialiasing a whole-point line fills the pixel row below its y, so it stays crisp.
    context.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(color, lineWidth);
    // Flat caps stop the line at x = width instead of half a pen width past each end.
    pen.setCapStyle(Qt::FlatCap);
    if (dashed) {
        // Qt measures dashes in pen widths (a zero width draws one pixel wide); the pattern is in points.
        const qreal penUnit = lineWidth > 0 ? lineWidth : 1;
        // For a 1-point pen the pattern is {1, 1}; for a 2-point pen it is {0.5, 0.5}, still one
        // point on and one point off.
        pen.setDashPattern({kDashOn / penUnit, kDashOff / penUnit});
    }
    context.setPen(pen);
    context.drawLine(QPointF(0, y), QPointF(width, y));
    context.restore();
}

void DesignElements::drawSolidColor(const QColor& color, QPainter& context, const QRectF& bounds) {
    context.fillRect(bounds, color);
}

// Clipping keeps subviews inside the rounded corners of guiGroupCornerRadius.
void DesignElements::configureGuiGroupBorderForView(ui::View* view) {
    view->setBorder(separatorColor(), 1);
    view->setClipsToBounds(true);
    view->setCornerRadius(guiGroupCornerRadius());
}

void DesignElements::configureShadowForViews(const QList<ui::View*>& /*views*/,
                                             const QList<ui::View*>& /*excludedViews*/) {}
