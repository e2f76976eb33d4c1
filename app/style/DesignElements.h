#pragma once

// The app's look in one place: the colour palette, the navigation-bar buttons, background and
// title logo, the disclosure button, the green button backgrounds, the drawing of cell
// backgrounds and separators, and the bordered box. GUI thread only.
// The buttons are new and belong to the caller.

#include <QColor>
#include <QImage>
#include <QSizeF>

#include "platform/ui/Image.h"

class QPainter;

namespace ui {
class Button;
class View;
} // namespace ui

class DesignElements {
public:
    static QColor backgroundBlueColor();
    static QColor backgroundGreyColor();
    static QColor textBlackColor();
    static QColor controlHighlightedColor();
    static QColor linkBlueColor();
    static QColor separatorColor();
    static QColor greenColor();
    static QColor darkGreenColor();

    // A blue image made at the size of the first call; every later call returns that same image.
    static ui::Image navigationBarBackgroundWithSize(const QSizeF& size);
    static QImage imageFromView(ui::View* view);

    static ui::Button* backButton();
    static ui::Button* searchButton();
    static ui::Button* clearHistoryButton();
    static ui::Button* slideOutButton();
    static ui::Button* slideInButton();
    static ui::Button* closeDetailsButton();
    static ui::Button* navigationBarButtonWithIcon(const ui::Image& icon, const QSizeF& size);
    static ui::Button* navigationBarButtonWithText(const QString& text, const QSizeF& size);
    static ui::Button* disclosureButton();

    // Loaded on the first call and kept.
    static ui::Image titleLogoImage();
    static ui::Image btnGreenBgImage();
    static ui::Image btnGreenBgPressedImage();

    // White, or the highlighted grey when inverted, with the solid separator along the bottom.
    static void drawCellBackgroundUsingContext(QPainter& context, const QRectF& bounds, bool inverted);
    // A one-point separator line along the bottom row of the bounds.
    static void drawSeparatorInContext(QPainter& context, const QRectF& bounds, bool dashed);
    // A line from (0, y) to (width, y); dashed is one point on, one point off, starting on.
    static void drawHorizontalLine(QPainter& context, float lineWidth, const QColor& color, double y,
                                   double width, bool dashed);
    static void drawSolidColor(const QColor& color, QPainter& context, const QRectF& bounds);

    static constexpr double guiGroupCornerRadius() { return 3; }
    // The bordered box: a one-point separator-coloured border with rounded corners.
    static void configureGuiGroupBorderForView(ui::View* view);
    // Views keep no shadow in this look; the details page still asks.
    static void configureShadowForViews(const QList<ui::View*>& views, const QList<ui::View*>& excludedViews);
};
