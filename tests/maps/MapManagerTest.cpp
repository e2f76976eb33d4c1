/*
 * Exercises MapManager on a 320 by 480 container with a delegate that records its callbacks. A
 * manual position source and a LocationManager are registered as the shared instance for the life
 * of each test, and position fixes are delivered by hand. Expected views are not hard-coded. A
 * reference MapView of the same size is zoomed to the expected box, and its zoom and centre are
 * compared with the manager's map. The tests cover spanning, focusing, callouts, taps, panning,
 * map styles and the own-position pin's lifecycle of updates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "client/location/LocationManager.h"
#include "maps/BoundingBoxPadding.h"
#include "maps/MapManager.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/location/GeoDistance.h"
#include "platform/location/ManualPositionSource.h"
#include "platform/mapkit/BoxGeometry.h"
#include "platform/ui/Application.h"
#include "support/LogCapture.h"
#include "support/TestEnvironment.h"

using mapkit::AnnotationPtr;
using mapkit::BoundingBox;
using mapkit::Coordinate;

namespace {

const QRectF kMapFrame(0, 0, 320, 480);
const BoundingBox kCountryBox{Coordinate{57.95745473520921, 2.7002334594726514},
                              Coordinate{71.44117085172384, 31.36596679687499}};
const MapEntry kCafe("Kafé", "Storgata 1", QGeoCoordinate(59.91, 10.75), nullptr);
const MapEntry kBakery("Bakeri", "Torggata 5", QGeoCoordinate(59.95, 10.80), nullptr);
const MapEntry kShop("Butikk", "Bogstadveien 9", QGeoCoordinate(59.93, 10.71), nullptr);
const MapEntry kUntitled(QString(), QString(), QGeoCoordinate(60.10, 11.00), nullptr);

// The position the given distance due north of a point, by the app's one distance formula.
QGeoCoordinate northOf(const QGeoCoordinate& from, double metres) {
    // Arc length on a sphere: metres divided by the radius gives radians, which are then turned
    // into degrees of latitude. Using the same radius as the app keeps the distance cases exactly
    // on either side of the limit.
    const double degrees = metres / location::GeoDistance::kEarthMeanRadiusMetres * 180.0 / std::numbers::pi;
    return QGeoCoordinate(from.latitude() + degrees, from.longitude());
}

// Stands in for the screen. It keeps every information tap, answers the centring question with
// whatever shouldCenter holds, and counts location callbacks. It is a QObject so the manager can
// notice when it is destroyed.
class RecordingDelegate : public QObject, public MapManagerDelegate {
    Q_OBJECT

public:
    void mapManager(MapManager*, const MapEntry& entry) override { informationTaps.append(entry); }
    std::optional<bool> mapManagerShouldCenterAnnotationInMap(MapManager*) override { return shouldCenter; }
    void mapManagerGotMyLocation(MapManager*) override { ++locationsFound; }

    QList<MapEntry> informationTaps;
    // Left empty, this means "no opinion". The tap tests show that the manager then centres the
    // tapped pin.
    std::optional<bool> shouldCenter;
    int locationsFound = 0;
};

class MapManagerTest : public testing::Test {
protected:
    // Registers the shared location manager so the manager's updates run through this fixture's
    // source. The destructor clears the registration before the members are destroyed.
    MapManagerTest() { LocationManager::setSharedLocationManager(&m_locationManager); }
    ~MapManagerTest() override { LocationManager::setSharedLocationManager(nullptr); }

    mapkit::MapView* map() const { return m_manager.map(); }
    AnnotationPtr pin(const MapEntry& mapEntry) const {
        return m_manager.findEntryAnnotationWithId(mapEntry.mapId());
    }

    // Where a map of the same size looks after zooming to the box.
    static mapkit::MapContext contextShowing(const BoundingBox& box) {
        // A throwaway view with the same frame gives the zoom and centre the manager should end up
        // with for this box.
        mapkit::MapView reference(kMapFrame);
        reference.zoomTo(box);
        return reference.mapContext();
    }
    static BoundingBox paddedBoxAround(const QList<MapEntry>& mapEntries) {
        QList<Coordinate> positions;
        for (const MapEntry& mapEntry : mapEntries)
            positions.append(mapEntry.mapKitCoordinate());
        // Pads by the same 0.2 factor the manager uses. The box from boxAround is dereferenced
        // without a check, so callers must pass at least one entry.
        return BoundingBoxPadding::copyWithPadding(*mapkit::BoxGeometry::boxAround(positions), 0.2);
    }
    void expectShowing(const BoundingBox& box) const {
        const mapkit::MapContext expected = contextShowing(box);
        // A 1e-9 tolerance absorbs rounding from projecting the centre, while still catching any
        // real change of view.
        EXPECT_NEAR(map()->zoomLevel(), expected.zoomLevel, 1e-9);
        EXPECT_NEAR(map()->center().x, expected.center.x, 1e-9);
        EXPECT_NEAR(map()->center().y, expected.center.y, 1e-9);
    }
    // The map projects its centre, which may move it by a rounding error.
    void expectCentredOn(const Coordinate& position) const {
        EXPECT_NEAR(map()->center().x, position.x, 1e-9);
        EXPECT_NEAR(map()->center().y, position.y, 1e-9);
    }
    // Lists the annotations whose callouts are visible, in the map's order, so tests can require
    // exactly one open callout.
    QList<AnnotationPtr> openCallouts() const {
        QList<AnnotationPtr> open;
        for (const AnnotationPtr& annotation : map()->annotations()) {
            if (annotation->isCalloutVisible())
                open.append(annotation);
        }
        return open;
    }
    void findOwnPosition(const QGeoCoordinate& at) {
        m_manager.startLocationUpdates();
        // Updates are started again on every call, because the first fix ends them. Being an
        // ASSERT inside a helper, a failed delivery only leaves this helper, not the test.
        ASSERT_TRUE(m_scope.source.deliver(at));
    }

    // Declaration order matters: the manager is built last and destroyed first, so it never
    // outlives its container, delegate or location manager.
    TestEnvironment m_environment;
    location::ManualPositionSourceScope m_scope;
    LocationManager m_locationManager;
    ui::View m_container{kMapFrame};
    RecordingDelegate m_delegate;
    MapManager m_manager{&m_container, &m_delegate};
};

TEST_F(MapManagerTest, ANewMapUsesTheAppsTilesAndShowsTheCountryWithAMargin) {
    EXPECT_EQ(map()->parentWidget(), &m_container);
    EXPECT_EQ(map()->customerId(), "Wex-3604");
    EXPECT_EQ(map()->tileSource(), "5775");
    EXPECT_EQ(map()->mapStyle(), 0);
    EXPECT_EQ(map()->delegate(), &m_manager);
    // With no entries and no fix, the starting view is the whole country box padded by 0.2.
    expectShowing(BoundingBoxPadding::copyWithPadding(kCountryBox, 0.2));
}

TEST(MapManagerLifetimeTest, AManagerThatGoesAwayTakesItsMapViewOutOfTheContainer) {
    TestEnvironment environment;
    ui::View container(kMapFrame);
    // A null delegate is allowed. Destroying the first manager must take its map view off the
    // container, so the second manager's map ends up as the only subview.
    auto first = std::make_unique<MapManager>(&container, nullptr);
    first.reset();
    EXPECT_TRUE(container.subviews().isEmpty());

    MapManager second(&container, nullptr);
    EXPECT_EQ(container.subviews(), QList<ui::View*>{second.map()});
}

TEST_F(MapManagerTest, DisplayEntriesReplacesTheEntryPinsClosedAndSpansThem) {
    // The pin placed with displayEntry must not survive the displayEntries call that follows.
    m_manager.displayEntry(kUntitled);
    m_manager.displayEntries({kCafe, kBakery});

    ASSERT_EQ(map()->annotations().size(), 2);
    EXPECT_NE(pin(kCafe), nullptr);
    EXPECT_EQ(pin(kUntitled), nullptr);
    EXPECT_TRUE(openCallouts().isEmpty());
    expectShowing(paddedBoxAround({kCafe, kBakery}));
}

TEST_F(MapManagerTest, DisplayingNoEntriesSpansTheCountryOrTheOwnPosition) {
    m_manager.displayEntries({kCafe});
    // Showing an empty list drops every entry pin. Without an own position it falls back to the
    // padded country box.
    m_manager.displayEntries({});
    EXPECT_TRUE(map()->annotations().isEmpty());
    expectShowing(BoundingBoxPadding::copyWithPadding(kCountryBox, 0.2));

    findOwnPosition(QGeoCoordinate(59.92, 10.76));
    m_manager.displayEntries({kCafe});
    m_manager.displayEntries({});
    ASSERT_EQ(map()->annotations().size(), 1);
    EXPECT_EQ(map()->annotations().first(), m_manager.myLocation());
    // Once a fix exists, the own-position pin stays and the view spans just that point. The blank
    // entry only serves to reuse paddedBoxAround.
    expectShowing(paddedBoxAround({MapEntry("", "", QGeoCoordinate(59.92, 10.76), nullptr)}));
}

TEST_F(MapManagerTest, SpanAndCloseClosesEveryCalloutAndShowsAllPinsAgain) {
    m_manager.displayEntries({kCafe, kBakery});
    // Opens the cafe's callout and zooms in first, so the reset has something to undo.
    m_manager.focusOnAnnotation(pin(kCafe));

    m_manager.spanAndCloseAnnotations();

    EXPECT_TRUE(openCallouts().isEmpty());
    expectShowing(paddedBoxAround({kCafe, kBakery}));
}

TEST_F(MapManagerTest, DisplayEntryWithTextsZoomsInOnItWithItsCalloutTheOnlyOneOpen) {
    m_manager.displayEntries({kCafe, kBakery});
    // Opens the bakery's callout, which the next displayEntry must close.
    m_manager.showSingleCallout(pin(kBakery), false);

    // displayEntry adds to the pins already shown rather than replacing them, hence three
    // annotations.
    m_manager.displayEntry(kShop);

    EXPECT_EQ(map()->annotations().size(), 3);
    EXPECT_DOUBLE_EQ(map()->zoomLevel(), 17);
    expectCentredOn(kShop.mapKitCoordinate());
    EXPECT_EQ(openCallouts(), QList<AnnotationPtr>{pin(kShop)});
}

// An entry with no title or subtitle gets no callout, and the centre is taken from the padded box
// around every pin. The reference is used only for that centre; the zoom is still the fixed 17.
TEST_F(MapManagerTest, DisplayEntryWithoutTextsZoomsInAroundTheMiddleOfAllPinsWithItsCalloutClosed) {
    m_manager.displayEntries({kCafe});
    m_manager.displayEntry(kUntitled);

    mapkit::MapView reference(kMapFrame);
    reference.zoomTo(paddedBoxAround({kCafe, kUntitled}));
    EXPECT_DOUBLE_EQ(map()->zoomLevel(), 17);
    EXPECT_EQ(map()->center(), reference.center());
    EXPECT_TRUE(openCallouts().isEmpty());
}

TEST_F(MapManagerTest, TheMiniMapShowsASmallSquareAroundTheEntry) {
    m_manager.displayEntryInMiniMap(kCafe);

    // A square 0.002 degrees to each side of 59.91, 10.75, with the pin's callout open.
    expectShowing(
        mapkit::BoxGeometry::boxFromCorners(Coordinate{59.908, 10.748}, Coordinate{59.912, 10.752}));
    EXPECT_TRUE(pin(kCafe)->isCalloutVisible());
}

TEST_F(MapManagerTest, FocusingOnAPinCentresItAtTheFocusZoomLevelWithItsCalloutOpen) {
    m_manager.displayEntries({kCafe, kBakery});
    m_manager.focusOnAnnotation(pin(kBakery));

    // Focusing uses a fixed zoom of 10 whatever the zoom was before.
    EXPECT_DOUBLE_EQ(map()->zoomLevel(), 10);
    expectCentredOn(kBakery.mapKitCoordinate());
    EXPECT_EQ(openCallouts(), QList<AnnotationPtr>{pin(kBakery)});
}

TEST_F(MapManagerTest, TheTopMapShowsMoreRoomSouthOfThePinAndLeavesItsCentreToTheBox) {
    m_manager.displayEntries({kCafe, kBakery});
    m_manager.focusTopMapOnAnnotation(pin(kCafe));

    // Around the pin at 59.91, 10.75, the box reaches 0.30 south but only 0.12 north, and 0.30 to
    // the west and to the east. This leaves room below the pin, and the centre is the box's, not
    // the pin's.
    expectShowing(mapkit::BoxGeometry::boxFromCorners(Coordinate{59.61, 10.45}, Coordinate{60.03, 11.05}));
    EXPECT_EQ(openCallouts(), QList<AnnotationPtr>{pin(kCafe)});
}

TEST_F(MapManagerTest, FocusingOnAPinThatWasNotFoundChangesNothing) {
    m_manager.displayEntries({kCafe});
    m_manager.showSingleCallout(pin(kCafe), false);
    const mapkit::MapContext before = map()->mapContext();

    // The bakery was never shown, so this lookup gives a pin that is not on the map.
    const AnnotationPtr missing = m_manager.findEntryAnnotationWithId(kBakery.mapId());
    m_manager.focusOnAnnotation(missing);
    m_manager.focusTopMapOnAnnotation(missing);

    EXPECT_EQ(map()->mapContext(), before);
    EXPECT_EQ(openCallouts(), QList<AnnotationPtr>{pin(kCafe)});
}

TEST_F(MapManagerTest, FocusOnMyLocationNeedsAnOwnPosition) {
    const mapkit::MapContext before = map()->mapContext();
    // With no fix yet, the call has to leave the view exactly as it was.
    m_manager.focusOnMyLocation();
    EXPECT_EQ(map()->mapContext(), before);

    findOwnPosition(QGeoCoordinate(59.92, 10.76));
    m_manager.focusOnMyLocation();
    // After a fix, the own position is centred at zoom 14.5.
    EXPECT_DOUBLE_EQ(map()->zoomLevel(), 14.5);
    expectCentredOn(Coordinate{59.92, 10.76});
}

TEST_F(MapManagerTest, TappingPinsKeepsOneEntryCalloutOpen) {
    // A pin with a custom image has its callout disabled, so tapping it only closes the other
    // callouts.
    MapEntry ownDot("Min posisjon", QString(), QGeoCoordinate(59.92, 10.76), nullptr);
    ownDot.setCustomImage(ui::Image(QImage(4, 4, QImage::Format_ARGB32)));
    m_manager.displayEntries({kCafe, kBakery, ownDot});

    // The delegate gives no answer here, so the tap centres the pin, as the bakery check below
    // shows.
    m_manager.mapViewDidTapAnnotation(map(), pin(kCafe));
    EXPECT_EQ(openCallouts(), QList<AnnotationPtr>{pin(kCafe)});
    m_manager.mapViewDidTapAnnotation(map(), pin(kBakery));
    EXPECT_EQ(openCallouts(), QList<AnnotationPtr>{pin(kBakery)});
    expectCentredOn(kBakery.mapKitCoordinate());

    m_manager.mapViewDidTapAnnotation(map(), pin(ownDot));
    EXPECT_TRUE(openCallouts().isEmpty());

    // Tapping the annotation view toggles: the first tap opens the callout, and a second tap on
    // the same pin closes it.
    m_manager.mapViewDidTapAnnotationView(map(), pin(kCafe));
    EXPECT_EQ(openCallouts(), QList<AnnotationPtr>{pin(kCafe)});
    m_manager.mapViewDidTapAnnotationView(map(), pin(kCafe));
    EXPECT_TRUE(openCallouts().isEmpty());
}

TEST_F(MapManagerTest, TheOwnPositionPinIgnoresTaps) {
    m_manager.displayEntries({kCafe});
    findOwnPosition(QGeoCoordinate(59.92, 10.76));
    m_manager.showSingleCallout(pin(kCafe), false);

    // None of the three tap handlers may change callouts or reach the delegate for the
    // own-position pin.
    m_manager.mapViewDidTapAnnotation(map(), m_manager.myLocation());
    m_manager.mapViewDidTapAnnotationView(map(), m_manager.myLocation());
    m_manager.mapViewDidTapCalloutInfo(map(), m_manager.myLocation());

    EXPECT_EQ(openCallouts(), QList<AnnotationPtr>{pin(kCafe)});
    EXPECT_TRUE(m_delegate.informationTaps.isEmpty());
}

TEST_F(MapManagerTest, TheDelegateDecidesWhetherATappedPinIsCentred) {
    m_manager.displayEntries({kCafe, kBakery});
    const Coordinate spanned = map()->center();

    // When the delegate answers false, the view stays where the spanning left it, but the callout
    // still opens.
    m_delegate.shouldCenter = false;
    m_manager.mapViewDidTapAnnotation(map(), pin(kCafe));
    EXPECT_EQ(map()->center(), spanned);
    EXPECT_TRUE(pin(kCafe)->isCalloutVisible());

    m_delegate.shouldCenter = true;
    m_manager.mapViewDidTapAnnotation(map(), pin(kCafe));
    expectCentredOn(kCafe.mapKitCoordinate());
}

TEST_F(MapManagerTest, TheInformationButtonReachesTheDelegateWithThePinsEntry) {
    // The information tap must hand over the very Entry object the pin was built from, not a copy.
    auto company = std::make_shared<Entry>();
    const MapEntry withEntry("Kafé AS", "Storgata 1", QGeoCoordinate(59.91, 10.75), company);
    m_manager.displayEntries({withEntry, kBakery});

    m_manager.mapViewDidTapCalloutInfo(map(), pin(withEntry));

    ASSERT_EQ(m_delegate.informationTaps.size(), 1);
    EXPECT_EQ(m_delegate.informationTaps[0].mapId(), withEntry.mapId());
    EXPECT_EQ(m_delegate.informationTaps[0].entry(), company);
}

// There is no TestEnvironment here. Once the delegate is destroyed the manager reads its delegate
// back as null, and later taps must not reach the gone object.
TEST(MapManagerWithoutDelegateTest, AGoneDelegateHearsNothing) {
    ui::View container(kMapFrame);
    auto delegate = std::make_unique<RecordingDelegate>();
    MapManager manager(&container, delegate.get());
    manager.displayEntries({kCafe});
    delegate.reset();

    manager.mapViewDidTapCalloutInfo(manager.map(), manager.findEntryAnnotationWithId(kCafe.mapId()));
    manager.mapViewDidTapAnnotation(manager.map(), manager.findEntryAnnotationWithId(kCafe.mapId()));
    EXPECT_EQ(manager.delegate(), nullptr);
}

TEST_F(MapManagerTest, UserMovesSetPanningWhichStopsRespanningUntilTheNextDisplay) {
    m_manager.displayEntries({kCafe});
    // A user move puts the manager into panning.
    m_manager.mapViewWasMovedByUser(map());
    ASSERT_TRUE(m_manager.isPanning());

    map()->addAnnotation(std::make_shared<MapEntryAnnotation>(kBakery));
    const mapkit::MapContext moved = map()->mapContext();
    // While panning, a request to span the pins (with a pin just added) leaves the view alone.
    m_manager.ensureMapSpansAnnotations(true);
    EXPECT_EQ(map()->mapContext(), moved);

    // Both displayEntry and displayEntries end panning, so the next display moves the map again.
    m_manager.displayEntry(kShop);
    EXPECT_FALSE(m_manager.isPanning());
    EXPECT_DOUBLE_EQ(map()->zoomLevel(), 17);

    m_manager.mapViewWasMovedByUser(map());
    m_manager.displayEntries({kCafe});
    EXPECT_FALSE(m_manager.isPanning());
}

TEST_F(MapManagerTest, MapTypesSetTheStyle) {
    // Photo sets style 1, hybrid sets 2 and vector sets 0, the same style a new map starts with.
    m_manager.setMapTypePhoto();
    EXPECT_EQ(map()->mapStyle(), 1);
    m_manager.setMapTypeHybrid();
    EXPECT_EQ(map()->mapStyle(), 2);
    m_manager.setMapTypeVector();
    EXPECT_EQ(map()->mapStyle(), 0);
}

TEST_F(MapManagerTest, TheFirstFixAddsTheOwnPositionUnderTheEntryPinsAndEndsTheUpdates) {
    m_manager.displayEntries({kCafe, kBakery});
    m_manager.startLocationUpdates();
    EXPECT_TRUE(m_scope.source.isUpdating());
    // While updating, the manager is the location manager's delegate.
    EXPECT_EQ(m_locationManager.delegate(), &m_manager);

    ASSERT_TRUE(m_scope.source.deliver(QGeoCoordinate(59.92, 10.76)));

    ASSERT_NE(m_manager.myLocation(), nullptr);
    const QList<AnnotationPtr> pins = map()->annotations();
    ASSERT_EQ(pins.size(), 3);
    // The own-position pin is put first, under the entry pins, whose order stays unchanged.
    EXPECT_EQ(pins[0], m_manager.myLocation());
    EXPECT_EQ(pins[1], pin(kCafe));
    EXPECT_EQ(pins[2], pin(kBakery));
    EXPECT_EQ(m_manager.myLocation()->position(), (Coordinate{59.92, 10.76}));
    EXPECT_EQ(m_delegate.locationsFound, 1);
    // The first fix stops updates and clears the delegate, but wantsLocation stays true, so
    // updates can be restarted later.
    EXPECT_FALSE(m_scope.source.isUpdating());
    EXPECT_EQ(m_locationManager.delegate(), nullptr);
    EXPECT_TRUE(m_manager.wantsLocation());
}

TEST_F(MapManagerTest, ALaterFixMovesTheSameOwnPositionPin) {
    findOwnPosition(QGeoCoordinate(59.92, 10.76));
    const std::shared_ptr<MyLocationAnnotation> first = m_manager.myLocation();

    findOwnPosition(QGeoCoordinate(59.93, 10.77));

    // A second fix moves the existing own-position pin instead of adding another one, and each fix
    // counts as a callback.
    EXPECT_EQ(m_manager.myLocation(), first);
    EXPECT_EQ(map()->annotations().size(), 1);
    EXPECT_EQ(first->position(), (Coordinate{59.93, 10.77}));
    EXPECT_EQ(m_delegate.locationsFound, 2);
}

// A fix placed a number of metres due north of the first pin, and whether it should be shown.
struct FixDistanceCase {
    const char* name;
    double metres;
    bool shown;
};

class FixDistanceTest : public MapManagerTest, public testing::WithParamInterface<FixDistanceCase> {};

TEST_P(FixDistanceTest, AFixFartherThanTheLimitFromAnEntryPinIsDroppedButEndsTheUpdatesAllTheSame) {
    const QGeoCoordinate near(60.0, 10.0);
    // Second pin 10 m north of the first.
    m_manager.displayEntries(
        {MapEntry("Nær", "", near, nullptr), MapEntry("Her", "", northOf(near, 10), nullptr)});

    // At 10000.1 m the fix is only 9990.1 m from the second pin, yet it is dropped. So the
    // distance that counts is not the one to the nearest pin. Whether or not it is shown, the fix
    // ends the updates.
    findOwnPosition(northOf(near, GetParam().metres));

    EXPECT_EQ(m_manager.myLocation() != nullptr, GetParam().shown);
    EXPECT_EQ(m_delegate.locationsFound, GetParam().shown ? 1 : 0);
    EXPECT_EQ(map()->annotations().size(), GetParam().shown ? 3 : 2);
    EXPECT_FALSE(m_scope.source.isUpdating());
}

INSTANTIATE_TEST_SUITE_P(Distances, FixDistanceTest,
                         testing::Values(FixDistanceCase{"WellWithin", 500, true},
                                         FixDistanceCase{"JustWithin", 9999.9, true},
                                         FixDistanceCase{"JustBeyond", 10000.1, false},
                                         FixDistanceCase{"FarAway", 300000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapManagerTest, WithoutEntryPinsAnyFixIsShown) {
    // With no entry pins there is nothing to measure against, so even a fix far to the north is
    // shown.
    findOwnPosition(QGeoCoordinate(69.65, 18.96));
    EXPECT_NE(m_manager.myLocation(), nullptr);
}

TEST_F(MapManagerTest, EnteringTheBackgroundEndsTheWishForUpdatesWhileBecomingActiveRenewsIt) {
    auto& center = foundation::NotificationCenter::defaultCenter();
    m_manager.startLocationUpdates();
    // Stopping the location manager still leaves the manager wanting location.
    m_manager.stopLocationManager();

    // Because the manager still wants location, becoming active restarts updates and makes it the
    // delegate again.
    center.post(ui::kApplicationDidBecomeActiveNotification);
    EXPECT_TRUE(m_scope.source.isUpdating());
    EXPECT_EQ(m_locationManager.delegate(), &m_manager);

    // Entering the background clears that wish, so the next activation starts nothing.
    center.post(ui::kApplicationDidEnterBackgroundNotification);
    EXPECT_FALSE(m_manager.wantsLocation());
    EXPECT_FALSE(m_scope.source.isUpdating());

    center.post(ui::kApplicationDidBecomeActiveNotification);
    EXPECT_FALSE(m_scope.source.isUpdating());
    EXPECT_EQ(m_locationManager.delegate(), nullptr);
}

TEST_F(MapManagerTest, ALocationFailureIsOnlyLogged) {
    const LogCapture log;
    m_manager.startLocationUpdates();
    // An access error produces exactly one log line. No pin is added and the wish for location
    // survives.
    m_scope.source.fail(QGeoPositionInfoSource::AccessError);
    const QStringList lines = log.lines();

    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith("Location managed failed: ")) << lines[0].toStdString();
    EXPECT_EQ(m_manager.myLocation(), nullptr);
    EXPECT_TRUE(m_manager.wantsLocation());
}

} // namespace

#include "MapManagerTest.moc"
