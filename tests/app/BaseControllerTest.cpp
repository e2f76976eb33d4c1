/*
 * Checks what every BaseController screen adds to a navigation stack: the bar's colours, the back
 * button, the logo or title, the search button, the hidden bar, the return to the main menu, the
 * pop block, and the orientation rules that Rotation_IOS6 applies. The fixture roots a navigation
 * controller in a Screen named "menu" on a 7.1 device with a manual clock. push() pushes onto
 * whatever is on top and then moves the clock on. Screen writes each pop it hears into the shared
 * log, so tests compare that log and the stack's names once the clock has passed.
 */
#include <gtest/gtest.h>

#include "app/BaseController.h"
#include "app/Rotation_IOS6.h"
#include "app/style/DesignElements.h"
#include "lib/QVView.h"
#include "platform/foundation/ManualClock.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "support/DeviceScope.h"

namespace {

// How far the manual clock moves after each push or pop, so that the slide has ended before the
// stack or the log is read.
constexpr qint64 kSlideMs = 350;

// Writes down the screens popped above it with their response codes.
class Screen : public BaseController {
    Q_OBJECT

public:
    // Keeps a reference to the log, so the log must outlive the screen; in the fixture it is
    // declared before root for this reason.
    Screen(const QString& name, QStringList& log)
        : m_log(log) {
        setObjectName(name);
    }
    // Writes, for example, "menu heard second" followed by kNoResponseCode when the back button
    // pops second off the menu.
    void viewControllerPopped(QVBaseViewController* popped) override {
        m_log.append(QStringLiteral("%1 heard %2 %3")
                         .arg(objectName(), popped->objectName(), QString::number(popped->responseCode())));
    }
    // False until setRotates(true), which lets the Rotation_IOS6 test switch one front screen
    // between refusing and allowing rotation.
    bool shouldAutorotate() const override { return m_rotates; }
    void setRotates(bool rotates) { m_rotates = rotates; }

private:
    QStringList& m_log;
    bool m_rotates = false;
};

// Reports no navigation bar; pushing it hides the bar, and pushing an ordinary screen after it
// shows the bar again.
class BarlessScreen : public BaseController {
    Q_OBJECT

public:
    bool isNavBarVisible() const override { return false; }
};

class BaseControllerTest : public testing::Test {
protected:
    // Lets the navigation controller count as having appeared before any test pushes onto it.
    BaseControllerTest() {
        navigation.beginAppearanceTransition(true, false);
        navigation.endAppearanceTransition();
    }
    Screen* screen(const QString& name) { return new Screen(name, log); }
    // Pushes from the current top, cast to QVBaseViewController, then moves the clock past the
    // slide so the new screen is the top when the test goes on.
    template <typename Pushed> Pushed* push(Pushed* pushed) {
        qobject_cast<QVBaseViewController*>(navigation.topViewController())->pushViewController(pushed);
        clock.clock.advance(kSlideMs);
        return pushed;
    }
    Screen* push(const QString& name) { return push(screen(name)); }
    // nullptr when the item holds no custom view or holds something other than a button.
    static ui::Button* buttonOf(ui::BarButtonItem* item) {
        return qobject_cast<ui::Button*>(item->customView());
    }
    QStringList stackNames() const {
        QStringList names;
        for (ui::ViewController* controller : navigation.viewControllers())
            names.append(controller->objectName());
        return names;
    }

    // Members are built in this order: device and clock first, then the log, which root's Screen
    // refers to, and the navigation controller last, around root.
    DeviceScope device{QStringLiteral("7.1")};
    foundation::ManualClockScope clock;
    QStringList log;
    Screen* root = screen(QStringLiteral("menu"));
    ui::NavigationController navigation{root};
};

TEST_F(BaseControllerTest, EveryScreenHasTheAppBackgroundAndAWhiteTitleOnTheBlueBar) {
    EXPECT_EQ(root->view()->backgroundColor(), DesignElements::backgroundBlueColor());
    ui::NavigationBar* bar = navigation.navigationBar();
    EXPECT_EQ(bar->titleLabel()->textColor(), QColor(Qt::white));
    // Samples one pixel just inside the rendered bar, away from its title, to check that the bar
    // is painted in the app's blue.
    EXPECT_EQ(QVView::imageFromView(bar).pixelColor(2, 2), DesignElements::backgroundBlueColor());
}

// On 7.1 the back button comes after a fixed space of width -10. Tapping it pops second, and the
// menu hears it with no response code.
TEST_F(BaseControllerTest, OnlyAScreenAboveTheFirstGetsTheBackButton) {
    EXPECT_TRUE(root->navigationItem()->leftBarButtonItems().isEmpty());

    Screen* second = push(QStringLiteral("second"));
    const QList<ui::BarButtonItem*> left = second->navigationItem()->leftBarButtonItems();
    ASSERT_EQ(left.size(), 2);
    EXPECT_EQ(left.at(0)->kind(), ui::BarButtonItem::Kind::FixedSpace);
    EXPECT_EQ(left.at(0)->width(), -10);
    ui::Button* back = buttonOf(left.at(1));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->image(ui::Control::Normal).toImage(),
              ui::Image::named(QStringLiteral("icon_arrow_left_white.png")).toImage());

    back->sendActions(ui::Control::Event::TouchUpInside);
    clock.clock.advance(kSlideMs);
    EXPECT_EQ(stackNames(), QStringList{QStringLiteral("menu")});
    EXPECT_EQ(log,
              QStringList{QStringLiteral("menu heard second %1").arg(QVBaseViewController::kNoResponseCode)});
}

TEST_F(BaseControllerTest, BeforeIos7TheBackButtonStandsAlone) {
    // Set after the fixture is built but before the push, which is where the left items are made;
    // on 6.1 that gives the button without the space.
    ui::Device::current().setSystemVersion(QStringLiteral("6.1"));
    Screen* second = push(QStringLiteral("second"));
    const QList<ui::BarButtonItem*> left = second->navigationItem()->leftBarButtonItems();
    ASSERT_EQ(left.size(), 1);
    EXPECT_NE(buttonOf(left.first()), nullptr);
}

TEST_F(BaseControllerTest, AnUntitledScreenShowsTheLogoAndATitledOneItsTitle) {
    EXPECT_NE(qobject_cast<ui::ImageView*>(root->navigationItem()->titleView()), nullptr);
    EXPECT_EQ(qobject_cast<ui::ImageView*>(root->navigationItem()->titleView())->image().toImage(),
              DesignElements::titleLogoImage().toImage());

    // The title is set before the push, so the screen gets no logo view and the bar's label shows
    // the title instead.
    Screen* titled = screen(QStringLiteral("history"));
    titled->setTitle(QStringLiteral("Historikk"));
    push(titled);
    EXPECT_EQ(titled->navigationItem()->titleView(), nullptr);
    EXPECT_EQ(navigation.navigationBar()->titleLabel()->text(), QStringLiteral("Historikk"));
}

TEST_F(BaseControllerTest, SearchButtonSitsOnTheRight) {
    const QList<ui::BarButtonItem*> right = root->navigationItem()->rightBarButtonItems();
    ASSERT_EQ(right.size(), 1);
    ASSERT_NE(buttonOf(right.first()), nullptr);
    EXPECT_EQ(buttonOf(right.first())->image(ui::Control::Normal).toImage(),
              ui::Image::named(QStringLiteral("icon_search.png")).toImage());
}

TEST_F(BaseControllerTest, AScreenWithoutBarHidesIt) {
    push(new BarlessScreen);
    EXPECT_TRUE(navigation.isNavigationBarHidden());
    push(QStringLiteral("third"));
    EXPECT_FALSE(navigation.isNavigationBarHidden());
}

// One way to leave the front screen for the main menu: its test name, the action taken on the
// front screen, and the code the menu should hear.
struct ReturnCase {
    const char* name;
    void (*invoke)(BaseController*);
    qint64 responseCode;
};

class ReturnToMainMenuTest : public BaseControllerTest, public testing::WithParamInterface<ReturnCase> {};

// With menu, second and third on the stack, one action goes back to the menu; the log holds only
// the menu hearing third, and nothing about second.
TEST_P(ReturnToMainMenuTest, TheMainMenuHearsOfTheFrontScreenWithItsCode) {
    const ReturnCase& c = GetParam();
    push(QStringLiteral("second"));
    Screen* third = push(QStringLiteral("third"));

    c.invoke(third);
    clock.clock.advance(kSlideMs);

    EXPECT_EQ(stackNames(), QStringList{QStringLiteral("menu")});
    EXPECT_EQ(log, QStringList{QStringLiteral("menu heard third %1").arg(c.responseCode)});
}

// The search button must deliver code 1 and changeSearchInvoked code 123.
INSTANTIATE_TEST_SUITE_P(
    Actions, ReturnToMainMenuTest,
    testing::Values(ReturnCase{"searchButton",
                               [](BaseController* screen) {
                                   auto* button = qobject_cast<ui::Button*>(
                                       screen->navigationItem()->rightBarButtonItems().first()->customView());
                                   button->sendActions(ui::Control::Event::TouchUpInside);
                               },
                               1},
                    ReturnCase{"changeSearch", [](BaseController* screen) { screen->changeSearchInvoked(); },
                               123}),
    [](const auto& info) { return std::string(info.param.name); });

// While a pop block is set, popController runs the block and the stack stays as it was. An empty
// block brings back the normal pop.
TEST_F(BaseControllerTest, APopBlockReplacesThePop) {
    Screen* second = push(QStringLiteral("second"));
    int blockRuns = 0;
    second->setPopBlock([&blockRuns] { ++blockRuns; });
    second->popController();
    clock.clock.advance(kSlideMs);
    EXPECT_EQ(blockRuns, 1);
    EXPECT_EQ(stackNames(), (QStringList{QStringLiteral("menu"), QStringLiteral("second")}));

    second->setPopBlock({});
    second->popController();
    clock.clock.advance(kSlideMs);
    EXPECT_EQ(stackNames(), QStringList{QStringLiteral("menu")});
}

// One orientation asked of a plain BaseController on one idiom, and whether it is allowed.
struct OrientationCase {
    const char* name;
    ui::Idiom idiom;
    ui::InterfaceOrientation orientation;
    bool allowed;
};

class OrientationTest : public testing::TestWithParam<OrientationCase> {};

// A phone allows only upright portrait and a tablet allows both landscapes; shouldAutorotate is
// false on both.
TEST_P(OrientationTest, PhonesStayPortraitAndTabletsLandscape) {
    const OrientationCase& c = GetParam();
    DeviceScope device(QStringLiteral("7.1"), c.idiom);
    BaseController screen;
    EXPECT_EQ(screen.shouldAutorotateToInterfaceOrientation(c.orientation), c.allowed);
    EXPECT_FALSE(screen.shouldAutorotate());
}

using ui::InterfaceOrientation;
INSTANTIATE_TEST_SUITE_P(
    Cases, OrientationTest,
    testing::Values(
        OrientationCase{"phonePortrait", ui::Idiom::Phone, InterfaceOrientation::Portrait, true},
        OrientationCase{"phoneUpsideDown", ui::Idiom::Phone, InterfaceOrientation::PortraitUpsideDown, false},
        OrientationCase{"phoneLandscape", ui::Idiom::Phone, InterfaceOrientation::LandscapeLeft, false},
        OrientationCase{"tabletRight", ui::Idiom::Pad, InterfaceOrientation::LandscapeRight, true},
        OrientationCase{"tabletLeft", ui::Idiom::Pad, InterfaceOrientation::LandscapeLeft, true},
        OrientationCase{"tabletPortrait", ui::Idiom::Pad, InterfaceOrientation::Portrait, false}),
    [](const auto& info) { return std::string(info.param.name); });

// On a phone, rotation follows the front screen's shouldAutorotate when that screen is a
// BaseController; under a plain ViewController the answer is false, and presentation prefers
// portrait.
TEST(Rotation_IOS6Test, OnAPhoneOnlyAFrontBaseControllerThatAllowsItRotates) {
    DeviceScope device(QStringLiteral("7.1"));
    QStringList log;
    auto* photos = new Screen(QStringLiteral("photos"), log);
    ui::NavigationController navigation(photos);
    EXPECT_FALSE(Rotation_IOS6::shouldAutorotate(navigation));
    photos->setRotates(true);
    EXPECT_TRUE(Rotation_IOS6::shouldAutorotate(navigation));

    ui::NavigationController plain(new ui::ViewController);
    EXPECT_FALSE(Rotation_IOS6::shouldAutorotate(plain));
    EXPECT_EQ(Rotation_IOS6::preferredInterfaceOrientationForPresentation(), InterfaceOrientation::Portrait);
}

// On a tablet the answer is true even under a plain ViewController, and presentation prefers
// LandscapeLeft.
TEST(Rotation_IOS6Test, ATabletAlwaysMayRotateAndPresentsInLandscape) {
    DeviceScope device(QStringLiteral("7.1"), ui::Idiom::Pad);
    ui::NavigationController plain(new ui::ViewController);
    EXPECT_TRUE(Rotation_IOS6::shouldAutorotate(plain));
    EXPECT_EQ(Rotation_IOS6::preferredInterfaceOrientationForPresentation(),
              InterfaceOrientation::LandscapeLeft);
}

} // namespace

#include "BaseControllerTest.moc"
