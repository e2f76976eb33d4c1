/*
 * Opens the phone map screen on a 320 by 568 phone frame supplied by the route-screen fixture, and
 * checks what the screen shows. Cases cover opening with and without an entry, with location
 * access denied or granted, and with a fix near or far from the entry. The fixture's position
 * source delivers fixes, and taps land on the style switch and on a pin's information button,
 * which should push the route screen. A map view of the same frame zoomed to the padded country
 * box serves as the reference for the starting view.
 */
#include <gtest/gtest.h>

#include "RouteScreenFixture.h"

#include "maps/BoundingBoxPadding.h"
#include "maps/DirectionsPhoneController.h"
#include "maps/MapPhoneController.h"
#include "platform/location/Authorization.h"
#include "platform/mapkit/AnnotationLayout.h"

namespace {

const mapkit::BoundingBox kWholeCountryBox{mapkit::Coordinate{57.95745473520921, 2.7002334594726514},
                                           mapkit::Coordinate{71.44117085172384, 31.36596679687499}};
// A single entry used as both the pin and the route destination.
const MapEntry kLawyer(QStringLiteral("Advokat Hansen"), QStringLiteral("Hansenløkka 99, 1352 Kolsås"),
                       QGeoCoordinate(59.904205, 10.499997), nullptr);
// Some 50 km north of the lawyer.
const QGeoCoordinate kFarNorth(60.354, 10.499997);

class MapPhoneControllerTest : public RouteScreenFixture {
protected:
    MapPhoneControllerTest()
        : RouteScreenFixture(ui::Idiom::Phone, QSizeF(320, 568)) {}

    // Pushes without animation, so the screen has its map as soon as this returns.
    MapPhoneController* open(const std::optional<MapEntry>& entry) {
        auto* screen = new MapPhoneController(entry);
        navigation.pushViewController(screen, false);
        return screen;
    }
    static QList<mapkit::MapView*> mapViews(MapPhoneController* screen) {
        // Counts only direct children, so a map added a second time on a later appearance would
        // show up here.
        return screen->mapView()->findChildren<mapkit::MapView*>(Qt::FindDirectChildrenOnly);
    }
};

TEST_F(MapPhoneControllerTest, WithoutEntryOrLocationAccessTheMapStaysOnTheCountry) {
    // With location access denied, the delivered fix must give no own-position pin. Only the zoom
    // level is compared with the padded country view.
    location::Authorization::setStatus(location::Denied);
    auto* screen = open(std::nullopt);
    service.position.source.deliver(kOwnPosition);
    mapkit::MapView reference(screen->manager()->map()->frame());
    reference.zoomTo(BoundingBoxPadding::copyWithPadding(kWholeCountryBox, 0.2));
    EXPECT_EQ(screen->manager()->map()->mapContext().zoomLevel, reference.mapContext().zoomLevel);
    EXPECT_EQ(screen->manager()->myLocation(), nullptr);
}

TEST_F(MapPhoneControllerTest, WithoutEntryTheMapGoesToTheOwnPosition) {
    auto* screen = open(std::nullopt);
    // Without an entry, the first fix goes to the own position at the manager's own-location zoom.
    // The map's x is the latitude.
    ASSERT_TRUE(service.position.source.deliver(kOwnPosition));
    ASSERT_NE(screen->manager()->myLocation(), nullptr);
    EXPECT_EQ(screen->manager()->map()->zoomLevel(), MapManager::kMyLocationZoomLevel);
    EXPECT_NEAR(screen->manager()->map()->center().x, kOwnPosition.latitude(), 1e-9);
}

TEST_F(MapPhoneControllerTest, AnEntryFarFromTheUserShowsWithoutTheOwnPosition) {
    auto* screen = open(kLawyer);
    // A fix about 50 km north of the only pin is dropped. The pin still shows, with its callout
    // open, at the single-entry zoom.
    service.position.source.deliver(kFarNorth);
    EXPECT_EQ(screen->manager()->myLocation(), nullptr);
    const mapkit::AnnotationPtr pin = screen->manager()->findEntryAnnotationWithId(kLawyer.mapId());
    ASSERT_NE(pin, nullptr);
    EXPECT_TRUE(pin->isCalloutVisible());
    EXPECT_EQ(screen->manager()->map()->zoomLevel(), MapManager::kSingleEntryZoomLevel);
}

TEST_F(MapPhoneControllerTest, TheStyleSwitchSetsTheMapStyle) {
    auto* screen = open(kLawyer);
    // The segment at each index sets the map style of the same number, tried in reverse order.
    for (int style : {2, 1, 0}) {
        tapAt(screen->segmentControl(), screen->segmentControl()->segmentRects().at(style).center());
        EXPECT_EQ(screen->manager()->map()->mapStyle(), style);
    }
}

TEST_F(MapPhoneControllerTest, TheScreenKeepsOneMapAtTheAreasOriginHoweverOftenItAppears) {
    auto* screen = open(kLawyer);
    // Showing the screen again after a pushed screen is popped must not add a second map or move
    // it off the origin.
    for (int i = 0; i < 2; ++i) {
        navigation.pushViewController(new BaseController, false);
        navigation.popViewController(false);
    }
    const QList<mapkit::MapView*> maps = mapViews(screen);
    ASSERT_EQ(maps.size(), 1);
    EXPECT_EQ(maps.first(), screen->manager()->map());
    EXPECT_EQ(maps.first()->frame().topLeft(), QPointF(0, 0));
}

TEST_F(MapPhoneControllerTest, TheCalloutsInformationButtonOpensTheRouteTowardsThePin) {
    auto* screen = open(kLawyer);
    // The clock is advanced before and after the tap, so time-driven work on the screen is allowed
    // to run.
    clock.clock.advance(1000);
    mapkit::MapView* map = screen->manager()->map();
    const mapkit::AnnotationPtr pin = screen->manager()->findEntryAnnotationWithId(kLawyer.mapId());
    // The info button is found from the same layout the map uses, placed at the pin's screen
    // point.
    const mapkit::AnnotationLayout layout(*pin, map->pointFor(pin->position()));
    tapAt(map, layout.infoButtonRect().center());
    clock.clock.advance(1000);

    auto* route = qobject_cast<DirectionsPhoneController*>(navigation.topViewController());
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(route->destination().name(), "Advokat Hansen");
    EXPECT_EQ(route->destination().coordinate(), kLawyer.coordinate());
    // The route screen gets the pin's name and coordinate as its destination and has no start set.
    EXPECT_FALSE(route->start());
}

} // namespace
