/*
 * Tests MapView's zooming and centring, and BoxGeometry's helpers for building and testing boxes.
 * ZoomToBoxTest zooms a fresh view to each box. It then checks in view points that the box lies
 * inside the view and reaches two opposite edges. The other tests cover centring on the projected
 * box, a box of one point, clamping of levels, centring at a fixed level, animated moves stepped
 * by the manual clock, and boxes made from coordinates or from corners.
 */
#include <gtest/gtest.h>

#include "platform/foundation/ManualClock.h"
#include "platform/mapkit/BoxGeometry.h"
#include "platform/mapkit/MapView.h"

using namespace mapkit;

namespace {

// The name becomes the test name's suffix through the instantiation's lambda, and is what PrintTo
// prints.
struct ZoomCase {
    const char* name;
    BoundingBox box;
    QSizeF viewSize;
};

// Lets a failing case print as its name rather than as the struct's bytes.
void PrintTo(const ZoomCase& zoomCase, std::ostream* os) {
    *os << zoomCase.name;
}

// Corners that lie on the view's edge may differ in the last bits after the round trip.
bool holdsWithin(const BoundingBox& outer, const BoundingBox& inner, double tolerance) {
    // Outer must enclose inner on all four sides, each with tolerance slack. For example, an outer
    // south-west x of 59.0000000005 still holds an inner 59.0 at 1e-9.
    return outer.southWest.x <= inner.southWest.x + tolerance &&
           outer.southWest.y <= inner.southWest.y + tolerance &&
           outer.northEast.x >= inner.northEast.x - tolerance &&
           outer.northEast.y >= inner.northEast.y - tolerance;
}

class ZoomToBoxTest : public testing::TestWithParam<ZoomCase> {};

// Latitude spans shrink on screen towards the equator, so the check is made in view points.
TEST_P(ZoomToBoxTest, TheBoxIsInsideTheViewAndFillsItOneWay) {
    const ZoomCase zoomCase = GetParam();
    MapView view(QRectF(QPointF(), zoomCase.viewSize));
    view.zoomTo(zoomCase.box);

    // Screen y grows downward, so the north-east corner has the smaller y. Without normalized()
    // the rect would have a negative height and contains() would fail.
    const QRectF boxOnScreen =
        QRectF(view.pointFor(zoomCase.box.southWest), view.pointFor(zoomCase.box.northEast)).normalized();
    // Allows 0.01 points on each side for corners that project onto the view's edge.
    const QRectF viewRect = view.bounds().adjusted(-0.01, -0.01, 0.01, 0.01);
    EXPECT_TRUE(viewRect.contains(boxOnScreen));
    EXPECT_TRUE(holdsWithin(view.boundingBox(), zoomCase.box, 1e-9));
    // A box scaled to fit leaves spare room on one axis, so only the tighter axis must reach the
    // view's size within half a point. TallAndNarrow, with 10 degrees of latitude against 0.5 of
    // longitude, is bound by its height.
    const bool fillsWidth = boxOnScreen.width() > zoomCase.viewSize.width() - 0.5;
    const bool fillsHeight = boxOnScreen.height() > zoomCase.viewSize.height() - 0.5;
    EXPECT_TRUE(fillsWidth || fillsHeight);
}

// The country box appears on a tall and on a wide view. Under Mercator its height limits the wide
// view and its width limits the tall one, so each way of filling is checked.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ZoomToBoxTest,
    testing::Values(
        ZoomCase{"Country",
                 {{57.95745473520921, 2.7002334594726514}, {71.44117085172384, 31.36596679687499}},
                 QSizeF(320, 480)},
        ZoomCase{"CountryOnAWideView",
                 {{57.95745473520921, 2.7002334594726514}, {71.44117085172384, 31.36596679687499}},
                 QSizeF(1024, 300)},
        ZoomCase{"Street", {{59.911936, 10.750258}, {59.915936, 10.754258}}, QSizeF(320, 200)},
        ZoomCase{"SouthernHemisphere", {{-34.1, 150.9}, {-33.6, 151.4}}, QSizeF(400, 400)},
        ZoomCase{"TallAndNarrow", {{50.0, 10.0}, {60.0, 10.5}}, QSizeF(320, 480)}),
    [](const auto& info) { return std::string(info.param.name); });

// The corners are given as north-west and south-east, so zoomTo must accept any two corners.
// Longitude projects linearly, so the centre's y is the mean 15, but its x is the midpoint of the
// projected latitudes.
TEST(ZoomTest, ZoomingCentresOnTheBoxAsProjected) {
    MapView view(QRectF(0, 0, 320, 480));
    view.zoomTo(Coordinate{70, 10}, Coordinate{60, 20});
    const QPointF middle = view.pointFor(view.center());
    EXPECT_NEAR(middle.x(), 160, 1e-6);
    EXPECT_NEAR(middle.y(), 240, 1e-6);
    EXPECT_NEAR(view.center().y, 15, 1e-9);
    // Mercator stretches the north, so the centre lies north of the middle latitude.
    EXPECT_GT(view.center().x, 65);
}

// A zero-sized box cannot be fitted by any level, so the deepest level is expected, centred on the
// point.
TEST(ZoomTest, ASinglePointZoomsToTheDeepestLevel) {
    MapView view(QRectF(0, 0, 320, 480));
    view.zoomTo(Coordinate{59.9, 10.7}, Coordinate{59.9, 10.7});
    EXPECT_EQ(view.zoomLevel(), MapCamera::kMaxZoomLevel);
    EXPECT_NEAR(view.center().x, 59.9, 1e-9);
}

// A level inside the range is kept exactly, fractions included. Levels of -3 and 40 clamp to the
// two ends whether animated or not.
TEST(ZoomTest, ZoomLevelsAreKeptWithinTheMapsRange) {
    MapView view(QRectF(0, 0, 320, 480));
    view.setZoomLevel(14.5, false);
    EXPECT_EQ(view.zoomLevel(), 14.5);
    view.setZoomLevel(-3, true);
    EXPECT_EQ(view.zoomLevel(), MapCamera::kMinZoomLevel);
    view.setZoomLevel(40, false);
    EXPECT_EQ(view.zoomLevel(), MapCamera::kMaxZoomLevel);
}

// An animated centring keeps level 6 and reads back the new centre at once. At that level the
// visible box holds the new centre but not the start point, 3.5 degrees further south.
TEST(ZoomTest, CentringKeepsTheZoomLevelAndContextReadsBack) {
    MapView view(QRectF(0, 0, 320, 480));
    view.setMapContext(MapContext{0, Coordinate{59.913936, 10.752258}, 6.0});
    view.centerOn(Coordinate{63.4, 10.4}, true);
    EXPECT_EQ(view.zoomLevel(), 6.0);
    EXPECT_NEAR(view.center().x, 63.4, 1e-9);
    EXPECT_NEAR(view.center().y, 10.4, 1e-9);
    const BoundingBox visible = view.boundingBox();
    EXPECT_TRUE(BoxGeometry::contains(visible, Coordinate{63.4, 10.4}));
    EXPECT_FALSE(BoxGeometry::contains(visible, Coordinate{59.9, 10.7}));
}

// With the manual clock, nothing moves until advance(). The model takes the targets at once while
// the presentation stays at the start.
TEST(ZoomTest, AnAnimatedMoveIsDrawnOnItsWayWhileTheModelIsThereAtOnce) {
    foundation::ManualClockScope time;
    MapView view(QRectF(0, 0, 320, 480));
    view.setMapContext(MapContext{0, Coordinate{59.9, 10.7}, 6});
    view.centerOn(Coordinate{63.4, 10.4}, true);
    view.setZoomLevel(10, true);

    EXPECT_NEAR(view.center().x, 63.4, 1e-9);
    EXPECT_EQ(view.zoomLevel(), 10);
    EXPECT_NEAR(view.presentationCenter().x, 59.9, 1e-9);
    EXPECT_EQ(view.presentationZoomLevel(), 6);

    // At half the duration only "strictly between" is checked, whatever easing the glide uses.
    time.clock.advance(CameraAnimation::kDurationMs / 2);
    EXPECT_GT(view.presentationCenter().x, 59.9);
    EXPECT_LT(view.presentationCenter().x, 63.4);
    EXPECT_GT(view.presentationZoomLevel(), 6);
    EXPECT_LT(view.presentationZoomLevel(), 10);

    time.clock.advance(CameraAnimation::kDurationMs / 2);
    EXPECT_NEAR(view.presentationCenter().x, 63.4, 1e-9);
    EXPECT_EQ(view.presentationZoomLevel(), 10);
}

// A zoomTo without animation leaves no glide running, so presentation and model agree at once. The
// centre's longitude is 10.5, the mean of 10 and 11.
TEST(ZoomTest, AMoveWithoutAnimationEndsAGlideAtOnce) {
    foundation::ManualClockScope time;
    MapView view(QRectF(0, 0, 320, 480));
    view.centerOn(Coordinate{63.4, 10.4}, true);
    view.zoomTo(Coordinate{59, 10}, Coordinate{60, 11});
    EXPECT_EQ(view.presentationZoomLevel(), view.zoomLevel());
    EXPECT_NEAR(view.presentationCenter().y, 10.5, 1e-9);
}

TEST(BoxGeometryTest, BoxAroundCoordinatesAndFromAnyTwoCorners) {
    EXPECT_FALSE(BoxGeometry::boxAround({}).has_value());
    const BoundingBox expected{{59.0, 5.0}, {63.0, 11.0}};
    EXPECT_EQ(BoxGeometry::boxAround({{60, 11}, {59, 7}, {63, 5}}), expected);
    EXPECT_EQ(BoxGeometry::boxFromCorners({63, 5}, {59, 11}), expected);
    EXPECT_TRUE(BoxGeometry::contains(expected, {59, 5}));
    EXPECT_TRUE(BoxGeometry::contains(expected, {61, 8}));
    EXPECT_FALSE(BoxGeometry::contains(expected, {58.99, 8}));
    EXPECT_FALSE(BoxGeometry::contains(expected, {61, 11.01}));
}

} // namespace
