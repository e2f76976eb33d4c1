/*
 * Checks the app's Button and ButtonFactory: how an icon, a title and an optional second line are
 * laid out in a 30-high green button, and how a second line changes the fitting size. It also
 * checks that a new accessory view replaces the old one, and what the factory's green and call
 * buttons look like. laidOut runs layout before handing the button to a unique_ptr, so frames read
 * afterwards are settled. Icons come from plain white images made by iconOfWidth, so only their
 * width varies between rows.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "app/style/DesignElements.h"
#include "app/style/FontFactory.h"
#include "app/views/Button.h"
#include "app/views/ButtonFactory.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace {

// Height is fixed at 16, so only the width parameter changes the layout.
ui::Image iconOfWidth(int width) {
    QImage image(width, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return ui::Image(image);
}

// Takes ownership of a raw factory result. Layout runs first, so the test reads final frames.
std::unique_ptr<Button> laidOut(Button* button) {
    button->layoutIfNeeded();
    return std::unique_ptr<Button>(button);
}

struct IconCase {
    const char* name;
    double buttonWidth;
    int iconWidth;
    const char* title;
};

class IconLayoutTest : public testing::TestWithParam<IconCase> {};

TEST_P(IconLayoutTest, IconAndTitleSitSideBySideCentredTogether) {
    const IconCase& c = GetParam();
    const auto button = laidOut(ButtonFactory::buttonWithTitle(QString::fromLatin1(c.title),
                                                               iconOfWidth(c.iconWidth), c.buttonWidth, 14));
    const QRectF icon = button->accessoryView()->frame();
    const QRectF title = button->titleLabel()->frame();
    ASSERT_GT(title.width(), 0);
    EXPECT_DOUBLE_EQ(icon.width(), c.iconWidth);
    // The pair is centred together. For the narrow row, a 120-wide button with a 20-wide icon and
    // a title of width t puts the icon at (120 - 20 - t) / 2, and the title starts right at the
    // icon's right edge.
    EXPECT_DOUBLE_EQ(icon.x(), (c.buttonWidth - (c.iconWidth + title.width())) / 2);
    EXPECT_DOUBLE_EQ(title.x(), icon.right());
    // The icon's centre is exactly 15, half the 30-high button. The title's centre may be off by
    // half a point from rounding.
    EXPECT_DOUBLE_EQ(icon.center().y(), 15);
    EXPECT_NEAR(title.center().y(), 15, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Buttons, IconLayoutTest,
                         testing::Values(IconCase{"narrowIcon", 120, 20, "Ring"},
                                         IconCase{"wideIcon", 200, 40, "Ring 22 33 44 55"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ButtonTest, TheSecondLineSitsUnderTheTitleThePairCentredOnAWholePoint) {
    const auto button = laidOut([] {
        Button* made = ButtonFactory::buttonWithTitle(QStringLiteral("Ring"), 120, 12);
        made->setSubTitle(QStringLiteral("22 33 44 55"));
        return made;
    }());
    const ui::Label* subTitle = button->lbl();
    ASSERT_NE(subTitle, nullptr);
    EXPECT_EQ(subTitle->font(), FontFactory::font_OpenSansRegularWithSize(13));
    EXPECT_EQ(subTitle->textAlignment(), Qt::AlignHCenter);

    const QRectF title = button->titleLabel()->frame();
    const QRectF second = subTitle->frame();
    // free is the height left in the 30-high button after both lines. The title's top is half of
    // that, rounded to a whole point. For example, lines of 17 and 10 leave 3, and std::round(1.5)
    // puts the title at y 2. The second line then starts at the title's bottom and spans the full
    // 120 width.
    const double free = 30 - title.height() - second.height();
    EXPECT_DOUBLE_EQ(title.y(), std::round(free / 2));
    EXPECT_DOUBLE_EQ(second.y(), title.bottom());
    EXPECT_EQ(second.x(), 0);
    EXPECT_EQ(second.width(), 120);
    EXPECT_DOUBLE_EQ(second.height(), subTitle->sizeThatFits({}).height());
}

TEST(ButtonTest, ASecondLineMakesTheFittingSizeTaller) {
    const std::unique_ptr<Button> plain(ButtonFactory::buttonWithTitle(QStringLiteral("Ring"), 120, 12));
    const std::unique_ptr<Button> twoLines(ButtonFactory::buttonWithTitle(QStringLiteral("Ring"), 120, 12));
    twoLines->setSubTitle(QStringLiteral("22 33 44 55"));
    const QSizeF plainSize = plain->sizeThatFits({});
    const QSizeF twoLineSize = twoLines->sizeThatFits({});
    EXPECT_EQ(twoLineSize.width(), plainSize.width());
    // The extra height is exactly the second label's fitting height, and the width does not
    // change.
    EXPECT_DOUBLE_EQ(twoLineSize.height(), plainSize.height() + twoLines->lbl()->sizeThatFits({}).height());
}

TEST(ButtonTest, ANewIconReplacesTheOldOne) {
    // The button is on the stack here. The QPointer shows that the first icon is deleted when
    // replaced, not merely detached, and the second becomes a direct subview.
    Button button;
    auto* first = new ui::ImageView(iconOfWidth(10));
    auto* second = new ui::ImageView(iconOfWidth(20));
    button.setAccessoryView(first);
    const QPointer<ui::ImageView> watchFirst = first;
    button.setAccessoryView(second);
    EXPECT_TRUE(watchFirst.isNull());
    EXPECT_EQ(button.accessoryView(), second);
    EXPECT_EQ(second->superview(), &button);
}

TEST(ButtonFactoryTest, GreenButtonsAreThirtyPointsHighWithWhiteSemiBoldTitles) {
    const std::unique_ptr<Button> button(ButtonFactory::buttonWithTitle(QStringLiteral("Lagre"), 140, 15));
    // A title-only factory button has no accessory view and no second label. Its frame is the
    // given width by 30 at origin zero, with corner radius 3 and the green images for the Normal
    // and Highlighted states.
    EXPECT_EQ(button->frame(), QRectF(0, 0, 140, 30));
    EXPECT_EQ(button->accessoryView(), nullptr);
    EXPECT_EQ(button->lbl(), nullptr);
    EXPECT_EQ(button->title(ui::Control::Normal), QStringLiteral("Lagre"));
    EXPECT_EQ(button->titleColor(ui::Control::Normal), QColor(Qt::white));
    EXPECT_EQ(button->titleLabel()->font(), FontFactory::font_OpenSansSemiBoldWithSize(15));
    EXPECT_EQ(button->titleLabel()->shadowOffset(), QPointF(0, 0));
    EXPECT_EQ(button->backgroundImage(ui::Control::Normal).toImage(),
              DesignElements::btnGreenBgImage().toImage());
    EXPECT_EQ(button->backgroundImage(ui::Control::Highlighted).toImage(),
              DesignElements::btnGreenBgPressedImage().toImage());
    EXPECT_EQ(button->cornerRadius(), 3);
}

TEST(ButtonFactoryTest, CallButtonCarriesThePhoneIconAtTwelvePoints) {
    // The call button is made from only a title and a width. Its title font is semi-bold 12 and
    // its accessory view shows the phone image.
    const std::unique_ptr<Button> button(ButtonFactory::callButtonWithTitle(QStringLiteral("Ring"), 100));
    const QImage phone = ui::Image::named(QStringLiteral("icon_phone.png")).toImage();
    ASSERT_FALSE(phone.isNull()) << "icon_phone.png is missing from the bundle";
    ASSERT_NE(button->accessoryView(), nullptr);
    EXPECT_EQ(button->accessoryView()->image().toImage(), phone);
    EXPECT_EQ(button->titleLabel()->font(), FontFactory::font_OpenSansSemiBoldWithSize(12));
    EXPECT_EQ(button->frame(), QRectF(0, 0, 100, 30));
}

TEST(ButtonFactoryTest, TheRoundedCornersStayClear) {
    const std::unique_ptr<Button> button(ButtonFactory::buttonWithTitle(QString(), 60, 12));
    const QImage image = button->grab().toImage();
    // grab renders the 60 by 30 button. The corner pixel must have an alpha below 32, which allows
    // some antialiasing but keeps the rounded corner mostly clear. The centre (30,15) must be
    // solid green.
    EXPECT_LT(image.pixelColor(0, 0).alpha(), 32);
    EXPECT_EQ(image.pixelColor(30, 15), DesignElements::greenColor());
}

} // namespace
