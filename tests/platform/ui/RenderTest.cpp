/*
 * Renders a window holding a label and a green button, then checks that their pixels land within
 * their frames. inkBounds finds the box around the pixels that pass a colour test. The test uses
 * it to find dark text in the top of the page, the green fill of the button, and the light title
 * pixels inside that green box.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>

#include "platform/ui/Button.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

using namespace ui;

namespace {

// The smallest rectangle holding every pixel that passes the test.
QRect inkBounds(const QImage& image, const std::function<bool(QColor)>& isInk) {
    // Starts null and the first union sets it, so an image with no ink gives a null rectangle.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isInk(image.pixelColor(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

TEST(RenderTest, LabelAndButtonLandAtTheirFramesInOpenSans) {
    Window window;
    auto* page = new View(window.contentFrame());
    page->setBackgroundColor(Qt::white);
    window.addSubview(page);
    auto* label = new Label(QRectF(20, 40, 200, 30));
    label->setText(QStringLiteral("Hello"));
    page->addSubview(label);
    auto* button = new Button(QRectF(20, 100, 120, 40));
    button->setBackgroundColor(QColor(0, 128, 0));
    button->setTitle(QStringLiteral("Go"));
    button->titleLabel()->setFont(Fonts::font(Fonts::Weight::Bold, 15));
    page->addSubview(button);
    window.layoutIfNeeded();

    const QImage image = window.grab().toImage();
    const QPoint origin = page->frame().topLeft().toPoint();

    // The label's ink: "Hello" is 41 points wide in Open Sans 17, centred vertically in its frame.
    const QRect text =
        inkBounds(image.copy(QRect(origin, QSize(320, 90))), [](QColor c) { return c.lightness() < 128; });
    // Only the top 90 rows of the page are searched, so the button's pixels don't count; the ink
    // starts about a point right of x 20 and ends near 20 + 41.
    EXPECT_NEAR(text.left(), 21, 1);
    EXPECT_NEAR(text.right(), 20 + 41, 3);
    EXPECT_GE(text.top(), 40);
    EXPECT_LE(text.bottom(), 70);

    // Searched over the whole window image; adding origin moves page coordinates to window
    // coordinates.
    const QRect green = inkBounds(image, [](QColor c) { return c.green() > 100 && c.red() < 40; });
    EXPECT_EQ(green, QRect(origin + QPoint(20, 100), QSize(120, 40)));

    // Cropped to the green box, so positions are relative to the button, whose centre is at 120 /
    // 2 = 60.
    const QRect title = inkBounds(image.copy(green), [](QColor c) { return c.lightness() > 200; });
    const QRectF titleFrame = button->titleLabel()->frame();
    EXPECT_GE(title.left(), qFloor(titleFrame.left()));
    EXPECT_LE(title.right(), qCeil(titleFrame.right()));
    EXPECT_NEAR((title.left() + title.right()) / 2.0, 60, 2);
}

} // namespace
