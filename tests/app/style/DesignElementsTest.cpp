/*
 * Checks the shared style helpers of DesignElements against fixed values: palette colours, icon
 * bar buttons made from bundle images, a text bar button, cached bar and button backgrounds, the
 * title logo, and the drawing of cell backgrounds, separators, lines and the grouped-box border.
 * The parameterised suites hold one row per colour or button, and each row's name field becomes
 * the test's suffix, so a failure shows which helper broke. Drawing tests paint into a white image
 * through a fixture that paints the way a cell view does, then sample single pixels. View tests
 * render a ui::View tree with QVView::imageFromView and sample that image.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "app/style/DesignElements.h"
#include "lib/QVView.h"
#include "platform/ui/Button.h"

namespace {

// One palette row: the accessor under test and the red, green and blue it must return. The name
// becomes the test's suffix, so it must be unique and a valid identifier.
struct PaletteCase {
    const char* name;
    QColor (*color)();
    int red;
    int green;
    int blue;
};

class PaletteTest : public testing::TestWithParam<PaletteCase> {};

TEST_P(PaletteTest, ColourIsOpaqueWithItsComponents) {
    const PaletteCase& c = GetParam();
    // QColor(r, g, b) has alpha 255, so this also fails if an accessor returns a translucent
    // colour with the right components.
    EXPECT_EQ(c.color(), QColor(c.red, c.green, c.blue));
}

INSTANTIATE_TEST_SUITE_P(
    Colours, PaletteTest,
    testing::Values(PaletteCase{"backgroundBlue", &DesignElements::backgroundBlueColor, 0, 119, 204},
                    PaletteCase{"backgroundGrey", &DesignElements::backgroundGreyColor, 239, 239, 239},
                    PaletteCase{"textBlack", &DesignElements::textBlackColor, 51, 51, 51},
                    PaletteCase{"controlHighlighted", &DesignElements::controlHighlightedColor, 235, 235,
                                235},
                    PaletteCase{"linkBlue", &DesignElements::linkBlueColor, 0, 101, 174},
                    PaletteCase{"separator", &DesignElements::separatorColor, 204, 204, 204},
                    PaletteCase{"green", &DesignElements::greenColor, 0, 135, 77},
                    PaletteCase{"darkGreen", &DesignElements::darkGreenColor, 0, 94, 54}),
    [](const auto& info) { return std::string(info.param.name); });

// One icon button row: the factory, the bundle image it must show in the Normal state, and the
// size its frame must have at origin zero. The test owns whatever make returns.
struct IconButtonCase {
    const char* name;
    ui::Button* (*make)();
    const char* imageName;
    QSizeF size;
};

class IconButtonTest : public testing::TestWithParam<IconButtonCase> {};

TEST_P(IconButtonTest, ButtonShowsItsBundleImageInItsFrame) {
    const IconButtonCase& c = GetParam();
    // Wrapped at once so the button is freed even when the ASSERT below stops the test early.
    std::unique_ptr<ui::Button> button(c.make());
    const QImage expected = ui::Image::named(QString::fromLatin1(c.imageName)).toImage();
    // Stops here rather than comparing against a null image, which a button showing nothing would
    // also match.
    ASSERT_FALSE(expected.isNull()) << c.imageName << " is missing from the bundle";
    EXPECT_EQ(button->image(ui::Control::Normal).toImage(), expected);
    EXPECT_EQ(button->frame(), QRectF(QPointF(0, 0), c.size));
    EXPECT_TRUE(button->title(ui::Control::Normal).isEmpty());
}

// Square frame shared by every bar button in the list except disclosure, which is 40 by 40.
constexpr QSizeF kBarButton{33, 33};

INSTANTIATE_TEST_SUITE_P(
    Buttons, IconButtonTest,
    testing::Values(
        IconButtonCase{"back", &DesignElements::backButton, "icon_arrow_left_white.png", kBarButton},
        IconButtonCase{"search", &DesignElements::searchButton, "icon_search.png", kBarButton},
        IconButtonCase{"clearHistory", &DesignElements::clearHistoryButton, "icon_close_white.png",
                       kBarButton},
        IconButtonCase{"slideOut", &DesignElements::slideOutButton, "icon_hide_panel.png", kBarButton},
        IconButtonCase{"slideIn", &DesignElements::slideInButton, "icon_show_panel.png", kBarButton},
        IconButtonCase{"closeDetails", &DesignElements::closeDetailsButton, "icon_clear_panel.png",
                       kBarButton},
        IconButtonCase{"disclosure", &DesignElements::disclosureButton, "icon_arrow_right_blue.png",
                       QSizeF(40, 40)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesignElementsTest, TextButtonHasTheTitleAndTheAskedSize) {
    std::unique_ptr<ui::Button> button(
        DesignElements::navigationBarButtonWithText(QStringLiteral("Kart"), QSizeF(50, 33)));
    EXPECT_EQ(button->title(ui::Control::Normal), QStringLiteral("Kart"));
    EXPECT_EQ(button->frame(), QRectF(0, 0, 50, 33));
}

TEST(DesignElementsTest, NavigationBarBackgroundKeepsTheSizeOfTheFirstCall) {
    // A bar not yet laid out asks with no size; that must not leave the bars without a background.
    DesignElements::navigationBarBackgroundWithSize(QSizeF());
    // The empty-size call above must not fix the image. The first call with a real size does, and
    // the later 1024 by 64 request must return the same pixels and the same size as this one.
    const ui::Image first = DesignElements::navigationBarBackgroundWithSize(QSizeF(320, 44));
    ASSERT_FALSE(first.isNull());
    const ui::Image later = DesignElements::navigationBarBackgroundWithSize(QSizeF(1024, 64));
    EXPECT_EQ(later.toImage(), first.toImage());
    EXPECT_EQ(later.size(), first.size());
    // The top-left pixel is the palette's background blue, so the cached image is filled and not
    // left blank.
    EXPECT_EQ(first.toImage().pixelColor(0, 0), DesignElements::backgroundBlueColor());
}

TEST(DesignElementsTest, GreenButtonBackgroundsAreSmallSolidGreens) {
    const QImage normal = DesignElements::btnGreenBgImage().toImage();
    const QImage pressed = DesignElements::btnGreenBgPressedImage().toImage();
    // Both backgrounds are 10 by 10. Opposite corners are sampled, (9,9) on one and (0,0) on the
    // other, so a fill that misses an edge fails.
    EXPECT_EQ(normal.size(), QSize(10, 10));
    EXPECT_EQ(pressed.size(), QSize(10, 10));
    EXPECT_EQ(normal.pixelColor(9, 9), DesignElements::greenColor());
    EXPECT_EQ(pressed.pixelColor(0, 0), DesignElements::darkGreenColor());
}

TEST(DesignElementsTest, TitleLogoComesFromTheBundle) {
    const ui::Image logo = DesignElements::titleLogoImage();
    EXPECT_FALSE(logo.isNull());
    // The logo must be the very image the bundle holds under that name, not a scaled or redrawn
    // copy.
    EXPECT_EQ(logo.toImage(), ui::Image::named(QStringLiteral("logo_5775_horisontal.png")).toImage());
}

// Cell drawing, as a cell view draws it: antialiased, into its bounds.
class CellDrawingTest : public testing::Test {
protected:
    // The canvas is 40 by 12 pixels, so the bottom row is y 11 and the row above it is y 10.
    static constexpr int kWidth = 40;
    static constexpr int kHeight = 12;

    // Clears to white before each drawing, so repeated calls in one test start from the same
    // canvas. The painter is local and ends painting when draw returns, before the caller samples
    // any pixels.
    template <typename Draw> void draw(Draw drawing) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        drawing(painter, QRectF(0, 0, kWidth, kHeight));
    }
    QColor pixel(int x, int y) const { return image.pixelColor(x, y); }

    // Format_RGB32 has no alpha channel, so sampled colours compare equal to opaque QColors.
    QImage image{kWidth, kHeight, QImage::Format_RGB32};
};

TEST_F(CellDrawingTest, BackgroundIsWhiteOrHighlightedGreyWithTheSeparatorOnTheBottomRow) {
    // Runs both states on the same fixture image. draw() clears it between the two passes.
    for (const bool inverted : {false, true}) {
        draw([inverted](QPainter& painter, const QRectF& bounds) {
            DesignElements::drawCellBackgroundUsingContext(painter, bounds, inverted);
        });
        // The highlighted grey 235, 235, 235 is the same value the palette suite expects from
        // controlHighlightedColor.
        const QColor fill = inverted ? QColor(235, 235, 235) : QColor(Qt::white);
        EXPECT_EQ(pixel(kWidth / 2, kHeight / 2), fill) << "inverted " << inverted;
        // Row kHeight - 2 (y 10) must still show the fill, so the separator is exactly one pixel
        // high.
        EXPECT_EQ(pixel(kWidth / 2, kHeight - 2), fill) << "inverted " << inverted;
        for (const int x : {0, 1, kWidth / 2, kWidth - 1})
            EXPECT_EQ(pixel(x, kHeight - 1), DesignElements::separatorColor()) << "inverted " << inverted;
    }
}

// Across the bottom row, pixels 0, 2, 4 and 6 carry the separator colour and 1, 3, 5 and 7 stay
// white. Only the first eight pixels are checked, and the row above must stay untouched.
TEST_F(CellDrawingTest, DashedSeparatorAlternatesOnePointOnOnePointOffStartingOn) {
    draw([](QPainter& painter, const QRectF& bounds) {
        DesignElements::drawSeparatorInContext(painter, bounds, true);
    });
    for (int x = 0; x < 8; ++x) {
        const QColor expected = x % 2 == 0 ? DesignElements::separatorColor() : QColor(Qt::white);
        EXPECT_EQ(pixel(x, kHeight - 1), expected) << "x " << x;
    }
    EXPECT_EQ(pixel(0, kHeight - 2), QColor(Qt::white));
}

TEST_F(CellDrawingTest, HorizontalLineLeavesThePainterAsItFoundIt) {
    // These assertions run inside the lambda while the painter is still alive and after the helper
    // has returned. The red pen 3 wide and antialiasing must both be unchanged.
    draw([](QPainter& painter, const QRectF&) {
        const QPen before(Qt::red, 3);
        painter.setPen(before);
        DesignElements::drawHorizontalLine(painter, 2, Qt::blue, 4, 10, true);
        EXPECT_EQ(painter.pen(), before);
        EXPECT_TRUE(painter.testRenderHint(QPainter::Antialiasing));
    });
    // Blue at (0,4) and white at x 12 with the arguments 2, 4 and 10 above. The failure message
    // ties x 12 to the line's end.
    EXPECT_EQ(pixel(0, 4), QColor(Qt::blue));
    EXPECT_EQ(pixel(12, 4), QColor(Qt::white)) << "the line ends at its length";
}

// The box is 60 by 30. Pixels on the top edge (30,0) and the left edge (0,15) show the separator
// border, and the centre (30,15) keeps the white background.
TEST(DesignElementsTest, GuiGroupIsABoxWithASeparatorBorderAndRoundedCorners) {
    ui::View view(QRectF(0, 0, 60, 30));
    view.setBackgroundColor(Qt::white);
    DesignElements::configureGuiGroupBorderForView(&view);
    EXPECT_EQ(view.cornerRadius(), 3);
    const QImage drawn = QVView::imageFromView(&view);
    EXPECT_EQ(drawn.pixelColor(30, 0), DesignElements::separatorColor());
    EXPECT_EQ(drawn.pixelColor(0, 15), DesignElements::separatorColor());
    EXPECT_EQ(drawn.pixelColor(30, 15), QColor(Qt::white));
}

// The box sits at (10,10) in an 80 by 50 screen, so its edges are at x 10 and 69 and at y 10 and
// 39. A red subview fills the box, yet the border must show over it at (40,10) and (69,25). The
// rounded clip must leave the corner (10,10) showing the white screen, and the middle (40,25)
// stays red.
TEST(DesignElementsTest, GuiGroupCutsItsContentAtTheCornersAndKeepsTheBorderAboveIt) {
    ui::View screen(QRectF(0, 0, 80, 50));
    screen.setBackgroundColor(Qt::white);
    auto* box = new ui::View(QRectF(10, 10, 60, 30));
    screen.addSubview(box);
    DesignElements::configureGuiGroupBorderForView(box);
    auto* content = new ui::View(box->bounds());
    content->setBackgroundColor(Qt::red);
    box->addSubview(content);

    EXPECT_TRUE(box->clipsToBounds());
    const QImage drawn = QVView::imageFromView(&screen);
    EXPECT_EQ(drawn.pixelColor(40, 10), DesignElements::separatorColor());
    EXPECT_EQ(drawn.pixelColor(69, 25), DesignElements::separatorColor());
    EXPECT_EQ(drawn.pixelColor(10, 10), QColor(Qt::white)) << "the corner is cut";
    EXPECT_EQ(drawn.pixelColor(40, 25), QColor(Qt::red));
}

} // namespace
