/*
 * Drives the tablet directions screen on a 1024 by 768 pad layout. A split view holds the
 * directions list in a 320-point left column and the map in the rest of the width, and the screen
 * keeps the device awake from opening until it is popped. The style control sets the map style
 * directly, and the edit button opens the tablet start form filled with both ends.
 */
#include <gtest/gtest.h>

#include "RouteScreenFixture.h"

#include "maps/DirectionsTabletController.h"
#include "maps/StartDirectionsTabletViewController.h"

namespace {

class DirectionsTabletControllerTest : public RouteScreenFixture {
protected:
    DirectionsTabletControllerTest()
        : RouteScreenFixture(ui::Idiom::Pad, QSizeF(1024, 768)) {}
};

TEST_F(DirectionsTabletControllerTest, ShowsTheListBesideTheMapAndKeepsTheScreenAwakeWhileShown) {
    auto* screen = open<DirectionsTabletController>(std::nullopt);
    ASSERT_NE(screen, nullptr);
    SplitView* split = screen->splitView();
    split->layoutIfNeeded();
    EXPECT_EQ(split->leftView()->frame().width(), 320);
    EXPECT_EQ(split->contentView()->frame().x(), 320);
    // The content view takes whatever width the 320-point left column leaves.
    EXPECT_EQ(split->contentView()->frame().width(), split->frame().width() - 320);
    EXPECT_TRUE(screen->directionsContainer()->isDescendantOfView(split->leftView()));
    EXPECT_TRUE(screen->manager()->map()->isDescendantOfView(split->contentView()));
    EXPECT_TRUE(ui::Application::shared().isIdleTimerDisabled());

    service.position.source.deliver(kOwnPosition);
    ASSERT_TRUE(waitForRoute(screen));
    EXPECT_EQ(screen->directionsContainer()->lblFrom()->text(), "Hansenbakken 1, 0589 Oslo");
    // After a route arrives the summary holds six subviews.
    EXPECT_EQ(screen->directionsContainer()->summary()->subviews().size(), 6);
    EXPECT_FALSE(screen->manager()->map()->polylines().isEmpty());

    // Popping the screen turns the idle timer back on.
    navigation.popViewController(false);
    EXPECT_FALSE(ui::Application::shared().isIdleTimerDisabled());
}

TEST_F(DirectionsTabletControllerTest, TheStyleSwitchLeavesTheMapInViewAndSetsItsStyle) {
    auto* screen = open<DirectionsTabletController>(DirectionsPoint(kOwnPosition, QStringLiteral("Hjemme")));
    const struct {
        int segment;
        int style;
    } steps[] = {{1, 1}, {2, 2}, {0, 0}};
    for (const auto& step : steps) {
        ui::SegmentedControl* modes = screen->segmentControl();
        modes->setSelectedSegmentIndex(step.segment);
        // The control's value is set and its ValueChanged actions are sent directly, without a
        // simulated tap.
        modes->sendActions(ui::Control::Event::ValueChanged);
        EXPECT_EQ(screen->manager()->map()->mapStyle(), step.style);
    }
}

TEST_F(DirectionsTabletControllerTest, EditOpensTheTabletFormWithBothEnds) {
    auto* screen = open<DirectionsTabletController>(DirectionsPoint(kOwnPosition, QStringLiteral("Hjemme")));
    ASSERT_TRUE(waitForRoute(screen));
    ui::Button* edit = screen->directionsContainer()->editButton();
    // The edit button's actions are fired directly, and the clock is advanced before the form is
    // read from the navigation stack.
    edit->sendActions(ui::Control::Event::TouchUpInside);
    clock.clock.advance(1000);
    auto* form = qobject_cast<StartDirectionsTabletViewController*>(navigation.topViewController());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->startDirectionsView()->toField()->text(), kCompany.name());
    EXPECT_EQ(form->startDirectionsView()->fromField()->text(), "Hjemme");
}

} // namespace
