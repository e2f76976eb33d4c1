#include <gtest/gtest.h>

#include "../app/DeviceScope.h"
#include "../details/LaunchedApp.h"
#include "StandInService.h"
#include "support/EventLoop.h"

#include "client/model/StreetAddress.h"
#include "details/actions/ClientEventUtils.h"
#include "maps/DirectionsPhoneController.h"
#include "maps/MapPhoneController.h"
#include "platform/foundation/ManualClock.h"
#include "platform/mapkit/AnnotationLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/ScreenSaver.h"
#include "platform/ui/TouchRouter.h"

namespace {

const QGeoCoordinate kOwnPosition(59.934224, 10.818405);
const QGeoCoordinate kLawyerPosition(59.904205, 10.499997);

// Through the launched app's window, as a user's finger goes: every tap below is routed from the
// window to the view under the point.
class PhoneJourneyTest : public testing::Test {
protected:
    PhoneJourneyTest() { ui::Application::shared().setScreenSaver(&screenSaver); }
    ~PhoneJourneyTest() override {
        ui::Application::shared().setIdleTimerDisabled(false);
        ui::Application::shared().setScreenSaver(nullptr);
    }

    ui::Window* window() const { return app.delegate.window(); }
    ui::ViewController* front() const { return app.delegate.frontMostController(); }
    void tap(ui::View* view, const QPointF& point) {
        ui::TouchRouter::shared().tap(window(), view->convertPoint(point, window()));
        clock.clock.advance(1000);
    }
    void tap(ui::View* view) { tap(view, view->bounds().center()); }
    void tapBack() {
        ui::NavigationBar* bar = app.delegate.navCon()->navigationBar();
        bar->layoutIfNeeded();
        for (ui::View* item : bar->leftViews()) {
            if (qobject_cast<ui::Button*>(item)) {
                tap(item);
                return;
            }
        }
        ADD_FAILURE() << "no back button";
    }
    // Waits for the route from the own position, then shows it on the map.
    void followTheRouteOnTheMap(DirectionsPhoneController* route) {
        ASSERT_TRUE(position.source.deliver(kOwnPosition));
        ASSERT_TRUE(processEventsUntil([&] {
            return !route->progressAlert() && route->directionsContainer()->summary()->subviews().size() == 6;
        }));
        EXPECT_EQ(route->content()->subviews(), QList<ui::View*>{route->directionsContainer()});
        ui::SegmentedControl* modes = route->segmentControl();
        tap(modes, modes->segmentRects().at(1).center());
        EXPECT_EQ(route->content()->subviews(), QList<ui::View*>{route->mapContainer()});
        EXPECT_TRUE(ui::Application::shared().isIdleTimerDisabled());
        EXPECT_FALSE(route->manager()->map()->polylines().isEmpty());
    }

    DeviceScope device{QStringLiteral("7.0")};
    // Declared before the app, so nothing the app leaves scheduled outlives the clock.
    foundation::ManualClockScope clock;
    StandInServer server;
    LaunchedApp app;
    location::ManualPositionSourceScope position;
    ui::RecordingScreenSaver screenSaver;
};

TEST_F(PhoneJourneyTest, TheRouteRowOpensTheListThenTheMapAndBackLeadsToTheScreenBefore) {
    ui::ViewController* before = front();
    StreetAddress address;
    address.displayValue = QStringLiteral("Hansenløkka 99, 1352 Kolsås");
    address.coordinate = kLawyerPosition;
    ClientEventUtils::pushDirectionControllerWith(address, QStringLiteral("5200008"));
    clock.clock.advance(1000);
    auto* route = qobject_cast<DirectionsPhoneController*>(front());
    ASSERT_NE(route, nullptr);

    followTheRouteOnTheMap(route);
    tapBack();
    EXPECT_EQ(front(), before);
    EXPECT_FALSE(ui::Application::shared().isIdleTimerDisabled());
}

TEST_F(PhoneJourneyTest, TheMapRowsCalloutInformationButtonOpensTheRouteToThePin) {
    const MapEntry pin(QStringLiteral("Advokat Hansen"), QStringLiteral("Hansenløkka 99, 1352 Kolsås"),
                       kLawyerPosition, nullptr);
    ClientEventUtils::pushMapControllerWithEntry(pin, QStringLiteral("5200008"));
    clock.clock.advance(1000);
    auto* map = qobject_cast<MapPhoneController*>(front());
    ASSERT_NE(map, nullptr);
    mapkit::MapView* mapView = map->manager()->map();
    const mapkit::AnnotationPtr annotation = map->manager()->findEntryAnnotationWithId(pin.mapId());
    ASSERT_TRUE(annotation->isCalloutVisible());

    tap(mapView, mapkit::AnnotationLayout(*annotation, mapView->pointFor(annotation->position()))
                     .infoButtonRect()
                     .center());
    auto* route = qobject_cast<DirectionsPhoneController*>(front());
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(route->destination().name(), "Advokat Hansen");

    followTheRouteOnTheMap(route);
    tapBack();
    EXPECT_EQ(front(), map);
}

} // namespace
