/*
 * Exercises the route planner against a local dev server. The fixture points the route and
 * reverse-geocode URL templates at the server, creates a 320 by 400 map inside a container view,
 * and hands the planner a recording delegate that logs every start, route, failure and
 * reverse-geocode name. Tests plan between two points, pump the event loop until planning has
 * ended and a name has arrived, then inspect the delegate log, the flag annotations, the route
 * polyline and the camera. Faults pushed to the server before planning stand for failing or
 * incomplete replies.
 */
#include <gtest/gtest.h>

#include "support/EventLoop.h"
#include "support/TestEnvironment.h"

#include "devserver/DevServer.h"
#include "maps/DirectionsRoutePlanner.h"
#include "platform/mapkit/MapCamera.h"
#include "platform/ui/View.h"

namespace {

// Hansenbakken 1, 0589 Oslo in the sample directory, and a point some 9 km away.
const DirectionsPoint kHansenbakken(QGeoCoordinate(59.934224, 10.818405));
const DirectionsPoint kFarAway(QGeoCoordinate(59.87, 10.70), QStringLiteral("Kontoret"));

// Keeps each delegate callback in arrival order. An empty reverse-geocode result is stored as an
// empty string, so the name lists still grow by one per callback.
class PlannerRecordingScreen : public QObject, public DirectionsManagerDelegate {
public:
    void directionsManagerDidStartRouteUpdate(bool initial) override { starts.append(initial); }
    void directionsManagerDidEndRouteUpdateWithRoute(const QVariantMap& route) override {
        routes.append(route);
    }
    void directionsManagerFailedRouteUpdate() override { ++failures; }
    void didFindReverseGeoResultForStartPoint(const std::optional<ReverseGeocodeResult>& result) override {
        startNames.append(result ? result->name() : QString());
    }
    void didFindReverseGeoResultForStopPoint(const std::optional<ReverseGeocodeResult>& result) override {
        stopNames.append(result ? result->name() : QString());
    }

    QList<bool> starts;
    QList<QVariantMap> routes;
    int failures = 0;
    QStringList startNames;
    QStringList stopNames;
};

class DirectionsRoutePlannerTest : public testing::Test {
protected:
    DirectionsRoutePlannerTest() {
        // Port 0 lets the server pick a free port, so the server must be listening before baseUrl
        // is read into the URL templates.
        server.listen(0);
        const QString base = server.baseUrl().toString();
        environment.useBundleWithConstants(
            {{QString(mapkit::RoutePlanner::kConstantsKey), base + "maps/route?from={from}&to={to}"},
             {QString(mapkit::ReverseGeocoder::kConstantsKey),
              base + "maps/reversegeocode?position={position}"}});
        map = new mapkit::MapView(QRectF(0, 0, 320, 400));
        map->setParent(&container);
        // The planner is built last, after the constants, the map and the delegate it reports to
        // all exist.
        planner = std::make_unique<DirectionsRoutePlanner>(map, &screen);
    }

    // Plans and waits until the route and the name have come back.
    void planAndWait(const DirectionsPoint& from, const DirectionsPoint& to, bool geocodeTo = false) {
        planner->planRouteFrom(from, to, true, geocodeTo);
        // Waiting ends only when planning has stopped, the server has seen at least one
        // reverse-geocode request and the chosen flag has a non-empty title.
        ASSERT_TRUE(processEventsUntil([this] {
            return planner->notPlanning() && server.requestCount("/maps/reversegeocode") > 0 &&
                   geocodeAnswered();
        }));
    }

    bool geocodeAnswered() const {
        // The flag checked is chosen by lastGeocodeToPoint, not by planAndWait's geocodeTo
        // argument, so a test naming the destination has to set both.
        const auto& flag = lastGeocodeToPoint ? planner->end() : planner->start();
        return flag && !flag->title().isEmpty();
    }

    TestEnvironment environment;
    devserver::DevServer server;
    ui::View container;
    mapkit::MapView* map = nullptr;
    PlannerRecordingScreen screen;
    // Members are destroyed in reverse order of declaration, so the planner goes before the
    // delegate, the map's container and the server.
    std::unique_ptr<DirectionsRoutePlanner> planner;
    bool lastGeocodeToPoint = false;
};

TEST_F(DirectionsRoutePlannerTest, DrawsTheRouteFlagsAndNamesTheStart) {
    planAndWait(kHansenbakken, kFarAway);

    // The single start, logged as true, shows one initial route update. Only the start point is
    // named, because geocodeTo is false.
    EXPECT_EQ(screen.starts, QList<bool>{true});
    ASSERT_EQ(screen.routes.size(), 1);
    EXPECT_EQ(screen.startNames, QStringList{"Hansenbakken 1, 0589 Oslo"});
    EXPECT_TRUE(screen.stopNames.isEmpty());

    const auto flags = map->annotationsInGroup(DirectionsPointAnnotation::kGroup);
    ASSERT_EQ(flags.size(), 2);
    // Flags come back start first, then destination. The start takes its title from reverse
    // geocoding, and the destination keeps its given name.
    EXPECT_EQ(flags[0]->identity(), "start");
    EXPECT_EQ(flags[0]->title(), "Hansenbakken 1, 0589 Oslo");
    EXPECT_EQ(flags[1]->identity(), "destination");
    EXPECT_EQ(flags[1]->title(), "Kontoret");
    EXPECT_FALSE(flags[0]->isCalloutVisible());

    ASSERT_EQ(map->polylines().size(), 1);
    const mapkit::Polyline line = map->polylines().first();
    EXPECT_EQ(line.type, mapkit::Polyline::kRouteType);
    EXPECT_EQ(line.coordinates.first(), kHansenbakken.waCoordinate());
    EXPECT_EQ(line.color, QColor::fromRgbF(1, 0, 0, 0.8));
    EXPECT_EQ(line.lineWidth, 3);
    EXPECT_TRUE(line.smoothing);
    const mapkit::BoundingBox visible = map->boundingBox();
    // Box x values hold latitude, so the visible box must reach below the far point's 59.87 and
    // above the start's 59.934224.
    EXPECT_LT(visible.southWest.x, kFarAway.coordinate().latitude());
    EXPECT_GT(visible.northEast.x, kHansenbakken.coordinate().latitude());
}

TEST_F(DirectionsRoutePlannerTest, OnlyTheFirstRouteZoomsAndEachRouteReplacesTheLine) {
    planAndWait(kHansenbakken, kFarAway);
    // Moving the camera away after the first route shows whether the second route moves it back.
    map->centerOn(mapkit::Coordinate{63.43, 10.39}, false);
    const double zoom = map->zoomLevel();

    planAndWait(kFarAway, kHansenbakken);

    EXPECT_EQ(screen.routes.size(), 2);
    // The second route leaves the camera where the test put it, yet its line replaces the first
    // one and starts at the new start.
    EXPECT_EQ(map->center(), (mapkit::Coordinate{63.43, 10.39}));
    EXPECT_EQ(map->zoomLevel(), zoom);
    ASSERT_EQ(map->polylines().size(), 1);
    EXPECT_EQ(map->polylines().first().coordinates.first(), kFarAway.waCoordinate());
    EXPECT_EQ(map->annotationsInGroup(DirectionsPointAnnotation::kGroup).size(), 2);
}

TEST_F(DirectionsRoutePlannerTest, APlanWhileOneIsInProgressIsDropped) {
    planner->planRouteFrom(kHansenbakken, kFarAway, true, false);
    // This call comes while the first plan is still running and is dropped, so no second start is
    // logged.
    planner->planRouteFrom(kFarAway, kHansenbakken, false, false);
    ASSERT_TRUE(processEventsUntil([this] { return planner->notPlanning(); }));
    // The extra 50 ms gives any late second request time to reach the server before the count is
    // read.
    processEventsFor(50);
    EXPECT_EQ(screen.starts, QList<bool>{true});
    EXPECT_EQ(server.requestCount("/maps/route"), 1);
}

struct FailedRouteCase {
    const char* name;
    devserver::Fault fault;
};

class FailedRouteTest : public DirectionsRoutePlannerTest,
                        public testing::WithParamInterface<FailedRouteCase> {};

TEST_P(FailedRouteTest, IsReportedWithoutARouteAndPlanningCanStartAgain) {
    server.pushFault(GetParam().fault);
    planner->planRouteFrom(kHansenbakken, kFarAway, true, false);
    // Whatever the fault, the delegate gets exactly one failure and no route. The planner is idle
    // again with no stored route or line.
    ASSERT_TRUE(processEventsUntil([this] { return screen.failures == 1; }));
    EXPECT_TRUE(planner->notPlanning());
    EXPECT_TRUE(screen.routes.isEmpty());
    EXPECT_TRUE(planner->lastRoute().isEmpty());
    EXPECT_TRUE(map->polylines().isEmpty());
}

// A 500 reply, a body with steps but neither box nor line, and a body with a box but no line must
// all count as failures. Each case is named after its name field.
INSTANTIATE_TEST_SUITE_P(
    Replies, FailedRouteTest,
    testing::Values(
        FailedRouteCase{"ServiceError", devserver::Fault{.status = 500, .pathPrefix = "/maps/route"}},
        FailedRouteCase{"NoBoxNorLine",
                        devserver::Fault{.body = QByteArray("{\"steps\": []}"), .pathPrefix = "/maps/route"}},
        FailedRouteCase{"NoLine",
                        devserver::Fault{.body = QByteArray("{\"box\": {\"southWest\": {\"x\": 59.9, "
                                                            "\"y\": 10.7}, \"northEast\": {\"x\": 60, "
                                                            "\"y\": 10.8}}}"),
                                         .pathPrefix = "/maps/route"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DirectionsRoutePlannerTest, TheDestinationIsNamedWhenAsked) {
    lastGeocodeToPoint = true;
    // Asking for the destination's name reports it through the stop callback only, and the start
    // keeps its given name.
    planAndWait(kFarAway, kHansenbakken, true);
    EXPECT_EQ(screen.stopNames, QStringList{"Hansenbakken 1, 0589 Oslo"});
    EXPECT_TRUE(screen.startNames.isEmpty());
    EXPECT_EQ(planner->end()->title(), "Hansenbakken 1, 0589 Oslo");
    EXPECT_EQ(planner->start()->title(), "Kontoret");
}

TEST_F(DirectionsRoutePlannerTest, AFailedNameLookupNamesTheFlagOwnPositionAndTellsNoOne) {
    server.pushFault(devserver::Fault{.status = 500, .pathPrefix = "/maps/reversegeocode"});
    planAndWait(kHansenbakken, kFarAway);
    // When the lookup fails, the start flag falls back to "Min posisjon" and no start-name
    // callback is made.
    EXPECT_EQ(planner->start()->title(), "Min posisjon");
    EXPECT_TRUE(screen.startNames.isEmpty());
}

TEST_F(DirectionsRoutePlannerTest, TappingAFlagNearTheTopMovesTheMapDownToFitTheCallout) {
    planAndWait(kHansenbakken, kFarAway);
    const auto start = planner->start();
    map->centerOn(start->position(), false);
    // Drag the pin from the middle of the view up to 50 points below its top.
    const mapkit::MapCamera camera(map->center(), map->zoomLevel(), map->bounds().size());
    // Dragging from (160, 200), the view's middle, to (160, 50) moves the centred pin 150 points
    // up, to 50 points below the top.
    map->centerOn(camera.dragged(QPointF(160, 200), QPointF(160, 50)).center(), false);
    ASSERT_NEAR(map->pointFor(start->position()).y(), 50, 0.5);

    // The tap shows the callout and shifts the map so the pin sits kCalloutRoomAbove points from
    // the top. Its x stays at 160, so only the vertical position changes.
    planner->mapViewDidTapAnnotation(map, start);
    EXPECT_TRUE(start->isCalloutVisible());
    EXPECT_NEAR(map->pointFor(start->position()).y(), DirectionsRoutePlanner::kCalloutRoomAbove, 0.5);
    EXPECT_NEAR(map->pointFor(start->position()).x(), 160, 0.5);

    // A second tap on the same flag hides its callout again.
    planner->mapViewDidTapAnnotation(map, start);
    EXPECT_FALSE(start->isCalloutVisible());
}

} // namespace
