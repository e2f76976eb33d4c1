/*
 * Tests DirectionsManager against StandInService, whose manual position source lets the test
 * deliver fixes and whose log records each route query. RecordingScreen is the delegate and
 * records route-update starts with their initial flag, finished routes and failures. The fixture's
 * make must run first: it builds the manager inside container with kOffice as the destination and
 * an optional start, then lays out the user-position view for the map area. waitForRoutes runs the
 * event loop until the expected number of routes has arrived and the planner is idle.
 */
#include <gtest/gtest.h>

#include "StandInService.h"
#include "support/EventLoop.h"

#include "maps/DirectionsManager.h"
#include "maps/MapManager.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Application.h"
#include "platform/ui/TouchRouter.h"

namespace {

const QRectF kMapArea(0, 0, 320, 400);
const QGeoCoordinate kHome(59.934224, 10.818405);
const QGeoCoordinate kHomeLater(59.9345, 10.8190);
// kOffice is passed to every manager as the destination, and kCabin is used as a chosen start.
const DirectionsPoint kOffice(QGeoCoordinate(59.87, 10.70), QStringLiteral("Kontoret"));
const DirectionsPoint kCabin(QGeoCoordinate(59.95, 10.60), QStringLiteral("Hytta"));

class RecordingScreen : public QObject, public DirectionsManagerDelegate {
public:
    void directionsManagerDidStartRouteUpdate(bool initial) override { starts.append(initial); }
    void directionsManagerDidEndRouteUpdateWithRoute(const QVariantMap& route) override {
        routes.append(route);
    }
    void directionsManagerFailedRouteUpdate() override { ++failures; }
    void didFindReverseGeoResultForStartPoint(const std::optional<ReverseGeocodeResult>&) override {}
    void didFindReverseGeoResultForStopPoint(const std::optional<ReverseGeocodeResult>&) override {}

    QList<bool> starts;
    QList<QVariantMap> routes;
    int failures = 0;
};

class DirectionsManagerTest : public testing::Test {
protected:
    void make(const std::optional<DirectionsPoint>& start) {
        manager = std::make_unique<DirectionsManager>(&container, &screen, kOffice, start);
        manager->layoutUserPosition(kMapArea);
    }
    bool waitForRoutes(int count) {
        // Waiting also for notPlanning keeps a test from checking state while a further plan is
        // still running.
        return processEventsUntil(
            [&] { return screen.routes.size() == count && manager->routePlanner()->notPlanning(); });
    }

    StandInService service;
    // The reference points into service, so service has to be declared first and thus built first.
    location::ManualPositionSource& source = service.position.source;
    ui::View container{kMapArea};
    RecordingScreen screen;
    // Declared last, the manager is destroyed first, while the container, screen and service it
    // uses still exist.
    std::unique_ptr<DirectionsManager> manager;
};

TEST_F(DirectionsManagerTest, MakesTheRouteMapWithItsButtonsAndAnnouncesTheFirstPlan) {
    make(std::nullopt);
    EXPECT_EQ(manager->map()->parentWidget(), &container);
    EXPECT_EQ(manager->map()->tileSource(), MapManager::kTileSource);
    EXPECT_EQ(manager->map()->delegate(), manager->routePlanner());
    // Building the manager announces one start flagged as initial, and it does not turn on
    // location updates by itself.
    EXPECT_EQ(screen.starts, QList<bool>{true});
    EXPECT_FALSE(source.isUpdating());
    // The 33-point buttons sit 10 points from the left and bottom of the 400-high area (400 - 10 -
    // 33 = 357), with a 10-point gap: 10 + 33 + 10 = 53.
    EXPECT_EQ(manager->mapToggleButton()->frame(), QRectF(10, 357, 33, 33));
    EXPECT_EQ(manager->updateRouteButton()->frame(), QRectF(53, 357, 33, 33));
    EXPECT_EQ(manager->centeredUserView()->center(), QPointF(160, 200));
    EXPECT_TRUE(manager->centeredUserView()->isHidden());

    // Destroying the manager removes everything it added to the container.
    manager.reset();
    EXPECT_TRUE(container.subviews().isEmpty());
}

TEST_F(DirectionsManagerTest, TheFirstFixStartsTheRouteAndLaterFixesOnlyMoveTheOwnPosition) {
    make(std::nullopt);
    manager->startLocationUpdates();
    ASSERT_TRUE(source.deliver(kHome));
    ASSERT_TRUE(waitForRoutes(1));
    ASSERT_TRUE(manager->from());
    EXPECT_EQ(manager->from()->coordinate(), kHome);
    EXPECT_TRUE(manager->from()->name().isEmpty());
    EXPECT_TRUE(manager->map()->annotations().contains(manager->myLocation()));

    // A later fix moves the start point and the own-position marker but sends no new route query.
    source.deliver(kHomeLater);
    processEventsFor(50);
    EXPECT_EQ(manager->from()->coordinate(), kHomeLater);
    EXPECT_EQ(manager->myLocation()->position(),
              (mapkit::Coordinate{kHomeLater.latitude(), kHomeLater.longitude()}));
    EXPECT_EQ(service.routeQueries().size(), 1);
}

TEST_F(DirectionsManagerTest, UpdatingOrReversingBeforeTheFirstFixWaitsForTheFix) {
    make(std::nullopt);
    manager->startLocationUpdates();
    // Both actions come before any fix, so they send no query; after the fix the reversal has
    // taken effect, with home as the destination and the office as the start.
    manager->updateRouteButtonTouched();
    manager->invertRoute();
    processEventsFor(50);
    EXPECT_TRUE(service.routeQueries().isEmpty());

    source.deliver(kHome);
    ASSERT_TRUE(waitForRoutes(1));
    ASSERT_TRUE(manager->destination());
    EXPECT_EQ(manager->destination()->coordinate(), kHome);
    EXPECT_EQ(manager->from()->name(), "Kontoret");
}

TEST_F(DirectionsManagerTest, AChosenStartStaysWhenTheAppBecomesActiveAgain) {
    make(kCabin);
    manager->runPlan();
    ASSERT_TRUE(waitForRoutes(1));
    // Becoming active again restarts location updates, yet the new fix does not replace the chosen
    // start, so both queries are the same.
    foundation::NotificationCenter::defaultCenter().post(ui::kApplicationDidBecomeActiveNotification);
    EXPECT_TRUE(source.isUpdating());
    source.deliver(kHome);
    manager->updateRouteButtonTouched();
    ASSERT_TRUE(waitForRoutes(2));

    EXPECT_EQ(manager->from()->name(), "Hytta");
    // Three starts were announced, and only the third is flagged as not initial.
    EXPECT_EQ(screen.starts, (QList<bool>{true, true, false}));
    const QStringList queries = service.routeQueries();
    ASSERT_EQ(queries.size(), 2);
    EXPECT_EQ(queries[0], queries[1]);

    // Entering the background stops location updates.
    foundation::NotificationCenter::defaultCenter().post(ui::kApplicationDidEnterBackgroundNotification);
    EXPECT_FALSE(source.isUpdating());
}

TEST_F(DirectionsManagerTest, FollowingTheOwnPositionEndsWhenTheUserDragsTheMap) {
    make(std::nullopt);
    manager->startLocationUpdates();
    source.deliver(kHome);
    // Following the own position centres the map on the fix, shows the centred view and takes the
    // marker off the map.
    manager->mapToggleButtonTouched();
    EXPECT_TRUE(manager->isTrackingUserLocation());
    EXPECT_FALSE(manager->centeredUserView()->isHidden());
    EXPECT_FALSE(manager->map()->annotations().contains(manager->myLocation()));
    // The map's centre holds the latitude in x and the longitude in y.
    EXPECT_NEAR(manager->map()->center().x, kHome.latitude(), 1e-9);
    EXPECT_NEAR(manager->map()->center().y, kHome.longitude(), 1e-9);

    const mapkit::Coordinate before = manager->map()->center();
    // A drag ends following: the centred view hides, the marker returns, and the map's centre
    // moves.
    ui::TouchRouter::shared().drag(&container, QPointF(160, 150), QPointF(100, 250));
    EXPECT_FALSE(manager->isTrackingUserLocation());
    EXPECT_TRUE(manager->centeredUserView()->isHidden());
    EXPECT_TRUE(manager->map()->annotations().contains(manager->myLocation()));
    EXPECT_NE(manager->map()->center(), before);
}

TEST_F(DirectionsManagerTest, MapStylesAndFrame) {
    make(kCabin);
    manager->setMapModeAerial();
    EXPECT_EQ(manager->map()->mapStyle(), MapManager::kMapTypePhoto);
    manager->setMapModeHybrid();
    EXPECT_EQ(manager->map()->mapStyle(), MapManager::kMapTypeHybrid);
    manager->setMapModeVector();
    EXPECT_EQ(manager->map()->mapStyle(), MapManager::kMapTypeVector);
    // The second argument is false here, and the map takes the new frame straight away.
    manager->setMapFrame(QRectF(0, 0, 200, 300), false);
    EXPECT_EQ(manager->map()->frame(), QRectF(0, 0, 200, 300));
}

} // namespace
