/*
 * Checks Button layout and per-state titles and colours, ImageView content modes, and stretchable
 * images, which are drawn into a QImage and read back pixel by pixel. Expected frames are computed
 * from the title label's own fitting size, so the checks hold whatever the font's metrics.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

using namespace ui;

namespace {

Image squareImage(int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return Image(image);
}

class ButtonTest : public testing::Test {
protected:
    ButtonTest() { button.setTitle(QStringLiteral("Ring")); }
    qreal titleWidth() const { return button.titleLabel()->sizeThatFits({}).width(); }

    Button button{QRectF(0, 0, 120, 30)};
};

TEST_F(ButtonTest, ImageAndTitleStandSideBySideCentredTogether) {
    button.setImage(squareImage(20));
    button.layoutIfNeeded();
    // Image and title are centred as one run. With a title 40 wide, left = (120 - 60) / 2 = 30,
    // the image spans 30 to 50 and the title starts at 50. The image's y is (30 - 20) / 2 = 5.
    const qreal left = (120 - (20 + titleWidth())) / 2;
    EXPECT_EQ(button.imageView()->frame(), QRectF(left, 5, 20, 20));
    EXPECT_EQ(button.titleLabel()->frame().x(), left + 20);
}

TEST_F(ButtonTest, SizeCountsContentInsetsButNotTitleInsets) {
    const QSizeF title = button.titleLabel()->sizeThatFits({});
    // The checks below show the fields' order: in {5, 8, 5, 8} the 8s add 16 to the width and the
    // 5s add 10 to the height, so the first and third fields are vertical.
    button.setTitleEdgeInsets(EdgeInsets{10, 10, 0, 10});
    EXPECT_EQ(button.sizeThatFits({}), title);
    button.setContentEdgeInsets(EdgeInsets{5, 8, 5, 8});
    EXPECT_EQ(button.sizeThatFits({}), title + QSizeF(16, 10));

    // Widened by the title's own insets, the title sits at its left inset.
    button.setContentEdgeInsets({});
    button.setFrame(QRectF(0, 0, title.width() + 20, 52));
    button.layoutIfNeeded();
    EXPECT_EQ(button.titleLabel()->frame().x(), 10);
    // The 52-point height, less the title's top inset of 10 and bottom inset of 0, leaves 42. The
    // title is centred in that space below the top inset.
    EXPECT_EQ(button.titleLabel()->frame().y(), 10 + (42 - title.height()) / 2);
}

TEST_F(ButtonTest, StatesWithoutTheirOwnValuesShowTheNormalOnes) {
    button.setTitle(QStringLiteral("Trykket"), Control::Highlighted);
    button.setTitleColor(Qt::gray, Control::Disabled);
    // Highlighted has its own title but no colour, so the normal white shows. Disabled has its own
    // gray but no title, so "Ring" shows.
    button.setHighlighted(true);
    EXPECT_EQ(button.titleLabel()->text(), QStringLiteral("Trykket"));
    EXPECT_EQ(button.titleLabel()->textColor(), QColor(Qt::white));
    button.setHighlighted(false);
    button.setEnabled(false);
    EXPECT_EQ(button.titleLabel()->text(), QStringLiteral("Ring"));
    EXPECT_EQ(button.titleLabel()->textColor(), QColor(Qt::gray));
}

struct ContentModeCase {
    ContentMode mode;
    QRectF expected;
};

class ContentModeTest : public testing::TestWithParam<ContentModeCase> {};

// A 20 by 10 image in a 100-point square.
TEST_P(ContentModeTest, TheImageIsPlacedByTheMode) {
    QImage image(20, 10, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    ImageView view{Image(image)};
    view.setFrame(QRectF(0, 0, 100, 100));
    view.setContentMode(GetParam().mode);
    EXPECT_EQ(view.imageRect(), GetParam().expected);
}

// For a 20 by 10 image in a 100 by 100 frame: aspect fit scales by 5 to 100 by 50 at y 25, and
// aspect fill scales by 10 to 200 by 100 at x -50. Center puts it at (100 - 20) / 2 = 40 and (100
// - 10) / 2 = 45.
INSTANTIATE_TEST_SUITE_P(Modes, ContentModeTest,
                         testing::Values(ContentModeCase{ContentMode::ScaleToFill, {0, 0, 100, 100}},
                                         ContentModeCase{ContentMode::ScaleAspectFit, {0, 25, 100, 50}},
                                         ContentModeCase{ContentMode::ScaleAspectFill, {-50, 0, 200, 100}},
                                         ContentModeCase{ContentMode::Center, {40, 45, 20, 10}},
                                         ContentModeCase{ContentMode::Left, {0, 45, 20, 10}},
                                         ContentModeCase{ContentMode::BottomRight, {80, 90, 20, 10}}));

TEST(StretchableImageTest, CapsKeepTheirPixelsAndTheMiddleStretches) {
    QImage source(5, 1, QImage::Format_ARGB32);
    source.fill(Qt::white);
    source.setPixelColor(0, 0, Qt::red);
    source.setPixelColor(4, 0, Qt::blue);
    // A left cap of 2 on a 5-pixel row leaves a 1-pixel middle and a right cap of 2, as the insets
    // show. A top cap of 0 lets the single row stretch to a height of 4.
    const Image image = Image(source).stretchable(2, 0);
    EXPECT_EQ(image.capInsets(), (EdgeInsets{0, 2, 0, 2}));

    QImage canvas(40, 4, QImage::Format_ARGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    image.draw(painter, QRectF(0, 0, 40, 4));
    painter.end();
    // Pixel 0 is the red end and pixel 1 the cap's white pixel; pixel 20 lies in the stretched
    // middle, and pixel 39 is the blue last pixel of the right cap.
    EXPECT_EQ(canvas.pixelColor(0, 2), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(1, 2), QColor(Qt::white));
    EXPECT_EQ(canvas.pixelColor(20, 2), QColor(Qt::white));
    EXPECT_EQ(canvas.pixelColor(39, 2), QColor(Qt::blue));
}

} // namespace
