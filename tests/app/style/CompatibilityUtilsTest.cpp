/*
 * Checks CompatibilityUtils with DeviceScope, which sets the platform version and, where given,
 * the idiom for as long as it lives. One test checks the tint given to segmented controls by
 * version. The other builds a menu view inside a navigation controller, sets the status bar and
 * navigation bar state, runs resizeAndFixStatusBar twice and compares the frame of the first
 * subview with the case.
 */
#include <gtest/gtest.h>

#include "app/style/CompatibilityUtils.h"
#include "app/style/DesignElements.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/View.h"
#include "support/DeviceScope.h"

namespace {

TEST(CompatibilityUtilsTest, SegmentedControlsTakeTheAppBlueFromIos7On) {
    // The platform's default tint, read from a fresh control before any DeviceScope is in effect.
    const QColor platformTint = ui::SegmentedControl().tintColor();
    // Version 6.1 keeps the platform tint, while 7.0 takes DesignElements' blue.
    for (const auto& [version, tint] :
         {std::pair{"6.1", platformTint}, std::pair{"7.0", DesignElements::backgroundBlueColor()}}) {
        DeviceScope device(QString::fromLatin1(version));
        ui::SegmentedControl control({QStringLiteral("Personer"), QStringLiteral("Bedrifter")});
        CompatibilityUtils::styleSegmentControlAsPlatformVersion(&control);
        EXPECT_EQ(control.tintColor(), tint) << version;
    }
}

struct StatusBarCase {
    const char* name;
    const char* version;
    ui::Idiom idiom;
    bool statusBarHidden;
    bool navigationBarHidden;
    QRectF firstSubviewFrame;
};

class ResizeAndFixStatusBarTest : public testing::TestWithParam<StatusBarCase> {
protected:
    // A main menu's view: its content as first subview, one more view above it.
    ui::ViewController* menu() {
        auto* controller = new ui::ViewController;
        // The view fills the current device's screen, so this is called only inside a DeviceScope.
        controller->view()->setFrame(QRectF(QPointF(0, 0), ui::Device::current().screenSize()));
        // The content is 100 high; a case where nothing is changed keeps exactly this frame.
        controller->view()->addSubview(new ui::View(QRectF(0, 0, 300, 100)));
        controller->view()->addSubview(new ui::View(QRectF(0, 100, 300, 50)));
        return controller;
    }
};

// The window's status bar lies above the screens, so the content starts at the view's top and
// nothing else is put over it.
TEST_P(ResizeAndFixStatusBarTest, FirstSubviewFitsBetweenTheBars) {
    const StatusBarCase& c = GetParam();
    DeviceScope device(QString::fromLatin1(c.version), c.idiom);
    ui::Application::shared().setStatusBarHidden(c.statusBarHidden);
    ui::ViewController* controller = menu();
    ui::NavigationController navigation(controller);
    navigation.view();
    navigation.setNavigationBarHidden(c.navigationBarHidden, false);
    ui::View* content = controller->view()->subviews().first();

    // The menus call it each time they appear.
    CompatibilityUtils::resizeAndFixStatusBar(controller);
    // A second call changes nothing: the frame stays the same and no third subview appears.
    CompatibilityUtils::resizeAndFixStatusBar(controller);

    EXPECT_EQ(content->frame(), c.firstSubviewFrame);
    EXPECT_EQ(controller->view()->subviews().size(), 2);
}

// The phone on 7.1 gets 484 with the navigation bar hidden and 440 with it shown, a difference of
// 44. The phone on 8.0 with the status bar hidden gets 504, which is 20 more than 484. On 6.1 the
// content keeps the 100 it was built with.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResizeAndFixStatusBarTest,
    testing::Values(
        StatusBarCase{"phoneBarHidden", "7.1", ui::Idiom::Phone, false, true, QRectF(0, 0, 300, 484)},
        StatusBarCase{"phoneBarShown", "7.1", ui::Idiom::Phone, false, false, QRectF(0, 0, 300, 440)},
        StatusBarCase{"phoneNoStatusBar", "8.0", ui::Idiom::Phone, true, true, QRectF(0, 0, 300, 504)},
        StatusBarCase{"tabletBeforeIos8", "7.1", ui::Idiom::Pad, false, true, QRectF(0, 0, 300, 684)},
        StatusBarCase{"beforeIos7Untouched", "6.1", ui::Idiom::Phone, false, true, QRectF(0, 0, 300, 100)}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
