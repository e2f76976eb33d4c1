#include <gtest/gtest.h>

#include <QApplication>

#include "../details/LaunchedApp.h"
#include "ChosenSegment.h"
#include "StandInService.h"
#include "support/DeviceScope.h"
#include "support/EventLoop.h"

#include "details/views/DetailsTypeSelectionView.h"
#include "maps/DirectionsTabletController.h"
#include "maps/StartDirectionsTabletViewController.h"
#include "platform/foundation/ManualClock.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/ScreenSaver.h"
#include "platform/ui/TouchRouter.h"

namespace {

// On a tablet, through the launched app's window: every tap is routed from the
// window to the view under the point.
class TabletJourneyTest : public testing::Test {
protected:
    TabletJourneyTest() {
        ui::Application::shared().setScreenSaver(&screenSaver);
        QApplication::setActiveWindow(app.delegate.window());
    }
    ~TabletJourneyTest() override {
        ui::Application::shared().setIdleTimerDisabled(false);
        ui::Application::shared().setScreenSaver(nullptr);
    }

    ui::Window* window() const { return app.delegate.window(); }
    ui::ViewController* front() const { return app.delegate.frontMostController(); }
    void tap(ui::View* view) {
        ui::TouchRouter::shared().tap(window(), view->convertPoint(view->bounds().center(), window()));
        clock.clock.advance(1000);
    }
    // The route form's screen, opened as the main menu opens it.
    StartDirectionsTabletViewController* openTheRouteForm() {
        app.delegate.pushNewController(new StartDirectionsTabletViewController);
        clock.clock.advance(1000);
        return qobject_cast<StartDirectionsTabletViewController*>(front());
    }
    // Picks the first address suggested for "Hansenl" as the destination and starts the route; the
    // screen on top then.
    ui::ViewController* startARouteFrom(StartDirectionsView* form) {
        form->toField()->becomeFirstResponder();
        form->getSuggestionsFromServer(QStringLiteral("Hansenl"));
        EXPECT_TRUE(processEventsUntil([&] { return !form->toSuggestions()->items().isEmpty(); }));
        form->toSuggestions()->tableViewDidSelectRowAtIndexPath(form->toSuggestions()->table(),
                                                                ui::IndexPath{0, 0});
        tap(form->startButton());
        processEventsFor(10);
        return front();
    }
    // The bar's view for the item, laid out.
    ui::View* barView(ui::BarButtonItem* item) {
        app.delegate.navCon()->navigationBar()->layoutIfNeeded();
        return item->customView();
    }

    DeviceScope device{QStringLiteral("7.0"), ui::Idiom::Pad};
    // Declared before the app, so nothing the app leaves scheduled outlives the clock.
    foundation::ManualClockScope clock;
    StandInServer server;
    LaunchedApp app;
    location::ManualPositionSourceScope position;
    ui::RecordingScreenSaver screenSaver;
};

TEST_F(TabletJourneyTest, TheRouteFormInThePaneSlidesOutAndInThenOpensTheTwoPaneRoute) {
    StartDirectionsTabletViewController* formScreen = openTheRouteForm();
    ASSERT_NE(formScreen, nullptr);
    TabletView* frame = formScreen->tabletView();
    StartDirectionsView* form = formScreen->startDirectionsView();
    EXPECT_TRUE(form->isDescendantOfView(frame->leftView()));
    EXPECT_TRUE(frame->mapManager()->map()->isDescendantOfView(frame->mapView()));
    const QRectF mapFrame = frame->mapView()->frame();

    tap(barView(frame->slideOutBtn()));
    EXPECT_TRUE(frame->leftView()->isHidden());
    EXPECT_EQ(frame->mapView()->frame().x(), 0);
    EXPECT_EQ(frame->mapView()->frame().width(), frame->frame().width());
    tap(barView(frame->slideInBtn()));
    EXPECT_FALSE(frame->leftView()->isHidden());
    EXPECT_EQ(frame->mapView()->frame(), mapFrame);

    auto* route = qobject_cast<DirectionsTabletController*>(startARouteFrom(form));
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(route->destination().name(), "Hansenløkka 2, 1352 Kolsås");
    ASSERT_TRUE(position.source.deliver(kOwnPosition));
    ASSERT_TRUE(processEventsUntil([&] { return !route->manager()->map()->polylines().isEmpty(); }));
    EXPECT_TRUE(route->directionsContainer()->isDescendantOfView(route->splitView()->leftView()));
    for (ui::ViewController* screen : app.delegate.controllerStack())
        EXPECT_EQ(qobject_cast<StartDirectionsTabletViewController*>(screen), nullptr);
}

// Over the map of the route form's frame and of the route screen, the chosen map style stands out.
TEST_F(TabletJourneyTest, TheMapStyleControlsSetTheChosenStyleOffFromTheMap) {
    StartDirectionsTabletViewController* formScreen = openTheRouteForm();
    ASSERT_NE(formScreen, nullptr);
    ui::SegmentedControl* frameStyles =
        formScreen->tabletView()->mapSegmentView()->detailTypeSegmentedControl();
    ASSERT_NE(frameStyles->selectedSegmentIndex(), ui::SegmentedControl::kNoSegment);
    EXPECT_TRUE(chosenSegmentStandsOut(frameStyles));

    auto* route =
        qobject_cast<DirectionsTabletController*>(startARouteFrom(formScreen->startDirectionsView()));
    ASSERT_NE(route, nullptr);
    EXPECT_TRUE(chosenSegmentStandsOut(route->segmentControl()));
}

} // namespace
