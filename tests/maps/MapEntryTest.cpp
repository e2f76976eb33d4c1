/*
 * Checks how a map pin gets its identity and how each kind of annotation presents itself. The
 * identity joins the title, the subtitle and the position rounded to two decimals, so two entries
 * are the same pin only when all of these match. A parameterised suite covers the edge cases of
 * that rule. Further tests cover the marker annotation and its custom-image variant, the
 * own-position dot, and how a bounding box is padded.
 */
#include <gtest/gtest.h>

#include "maps/BoundingBoxPadding.h"
#include "maps/MapEntry.h"
#include "maps/MapEntryAnnotation.h"
#include "maps/MyLocationAnnotation.h"

namespace {

// One comparison: two entries and whether their identities should be equal.
struct MapIdCase {
    const char* name;
    MapEntry first;
    MapEntry second;
    bool same;
};

class MapIdTest : public testing::TestWithParam<MapIdCase> {};

TEST_P(MapIdTest, PinsWithTheSameTextsWithinTwoDecimalsAreOnePin) {
    // On failure, both identities are streamed, so the rounding that decided the case can be seen.
    EXPECT_EQ(GetParam().first.mapId() == GetParam().second.mapId(), GetParam().same)
        << GetParam().first.mapId().toStdString() << " / " << GetParam().second.mapId().toStdString();
}

// 59.9131 and 59.9149 both round to 59.91, while 59.9151 rounds to 59.92. A null subtitle and an
// empty one are kept apart, because a null one is written as "(null)" in the identity.
INSTANTIATE_TEST_SUITE_P(
    Pins, MapIdTest,
    testing::Values(MapIdCase{"RoundedToTheSameHundredth",
                              MapEntry("Kafé", "Storgata 1", QGeoCoordinate(59.9131, 10.75), nullptr),
                              MapEntry("Kafé", "Storgata 1", QGeoCoordinate(59.9149, 10.75), nullptr), true},
                    MapIdCase{"OtherHundredth",
                              MapEntry("Kafé", "Storgata 1", QGeoCoordinate(59.9131, 10.75), nullptr),
                              MapEntry("Kafé", "Storgata 1", QGeoCoordinate(59.9151, 10.75), nullptr), false},
                    MapIdCase{"OtherTitle",
                              MapEntry("Kafé", "Storgata 1", QGeoCoordinate(59.9131, 10.75), nullptr),
                              MapEntry("Bar", "Storgata 1", QGeoCoordinate(59.9131, 10.75), nullptr), false},
                    MapIdCase{"NullAndEmptySubtitleDiffer",
                              MapEntry("Kafé", QString(), QGeoCoordinate(59.9, 10.7), nullptr),
                              MapEntry("Kafé", "", QGeoCoordinate(59.9, 10.7), nullptr), false}),
    [](const auto& info) { return std::string(info.param.name); });

// 59.9149 becomes 59.91 and 10.756 becomes 10.76. A null title or subtitle is written as "(null)",
// and whole tenths are padded to two decimals, so 59.9 gives 59.90.
TEST(MapEntryTest, IdentityReadsTitleSubtitleAndThePositionToTwoDecimals) {
    EXPECT_EQ(MapEntry("Kafé", "Storgata 1", QGeoCoordinate(59.9149, 10.756), nullptr).mapId(),
              "Kafé, Storgata 1, 59.91, 10.76");
    EXPECT_EQ(MapEntry(QString(), QString(), QGeoCoordinate(59.9, 10.7), nullptr).mapId(),
              "(null), (null), 59.90, 10.70");
}

// The marker's anchor is the middle of its bottom edge (half the width, the full height), so the
// tip of the image sits on the coordinate.
TEST(MapEntryAnnotationTest, CarriesTheModelAndStandsWithTheMarkerFootOnThePosition) {
    const MapEntry mapEntry("Kafé", "Storgata 1", QGeoCoordinate(59.91, 10.75), nullptr);
    MapEntryAnnotation pin(mapEntry);

    EXPECT_EQ(pin.identity(), mapEntry.mapId());
    EXPECT_EQ(pin.group(), "marker");
    EXPECT_EQ(pin.title(), "Kafé");
    EXPECT_EQ(pin.subtitle(), "Storgata 1");
    EXPECT_EQ(pin.position(), (mapkit::Coordinate{59.91, 10.75}));
    EXPECT_EQ(pin.entry().mapId(), mapEntry.mapId());
    ASSERT_FALSE(pin.image().isNull());
    EXPECT_EQ(pin.imageAnchor(), QPointF(pin.image().size().width() / 2, pin.image().size().height()));
    pin.showCallout();
    EXPECT_TRUE(pin.isCalloutVisible());
}

// With a custom image the callout is disabled, so showCallout leaves it hidden.
TEST(MapEntryAnnotationTest, ACustomImageReplacesTheMarkerAndDisablesTheCallout) {
    MapEntry mapEntry("Min posisjon", QString(), QGeoCoordinate(59.91, 10.75), nullptr);
    QImage square(6, 6, QImage::Format_ARGB32);
    square.fill(Qt::red);
    mapEntry.setCustomImage(ui::Image(square));
    MapEntryAnnotation pin(mapEntry);

    EXPECT_EQ(pin.image().toImage(), square);
    EXPECT_TRUE(pin.isCalloutDisabled());
    pin.showCallout();
    EXPECT_FALSE(pin.isCalloutVisible());
}

// The own-position dot has a fixed identity and group, so there is at most one per map. Neither
// showCallout nor toggleCallout makes its callout visible.
TEST(MyLocationAnnotationTest, ABlueDotCentredOnThePositionThatNeverOpensACallout) {
    MyLocationAnnotation pin(QGeoCoordinate(59.91, 10.75));

    EXPECT_EQ(pin.identity(), "my-location");
    EXPECT_EQ(pin.group(), "my-location");
    EXPECT_EQ(pin.position(), (mapkit::Coordinate{59.91, 10.75}));
    EXPECT_FALSE(pin.image().isNull());
    EXPECT_EQ(pin.imageAnchor(), QPointF(9, 9));
    pin.showCallout();
    pin.toggleCallout();
    EXPECT_FALSE(pin.isCalloutVisible());
}

TEST(BoundingBoxPaddingTest, GrowsEachSideByTheFactorOfTheSpanAndKeepsEachCornersSystem) {
    const mapkit::BoundingBox box{mapkit::Coordinate{59.0, 10.0, 4326}, mapkit::Coordinate{61.0, 15.0, 3857}};
    const mapkit::BoundingBox padded = BoundingBoxPadding::copyWithPadding(box, 0.2);

    EXPECT_DOUBLE_EQ(padded.southWest.x, 58.6);
    EXPECT_DOUBLE_EQ(padded.southWest.y, 9.0);
    EXPECT_DOUBLE_EQ(padded.northEast.x, 61.4);
    EXPECT_DOUBLE_EQ(padded.northEast.y, 16.0);
    EXPECT_EQ(padded.southWest.crs, 4326);
    EXPECT_EQ(padded.northEast.crs, 3857);
}

} // namespace
