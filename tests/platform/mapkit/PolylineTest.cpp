/*
 * Draws two crossing lines on a 200-point map at zoom 8, a red route and a blue outline. It reads
 * pixel colours at their end coordinates from a grab of the view, to check that lines pass through
 * their coordinates and that removeRoute drops only route-type lines.
 */
#include <gtest/gtest.h>

#include "platform/mapkit/MapView.h"

using namespace mapkit;

namespace {

class PolylineTest : public testing::Test {
protected:
    PolylineTest() {
        view.setMapContext(MapContext{0, Coordinate{60, 10}, 8});
        view.addPolyline(
            Polyline{QString(Polyline::kRouteType), {{59.9, 9.8}, {60.1, 10.2}}, Qt::red, 3, true});
        view.addPolyline(Polyline{"outline", {{59.9, 10.2}, {60.1, 9.8}}, Qt::blue, 3, false});
    }

    QColor colourAt(const Coordinate& coordinate) {
        // Renders the whole view and samples the pixel under the coordinate. The sampled ends lie
        // where the two lines do not cross.
        return view.grab().toImage().pixelColor(view.pointFor(coordinate).toPoint());
    }

    MapView view{QRectF(0, 0, 200, 200)};
};

TEST_F(PolylineTest, LinesAreDrawnThroughTheirCoordinates) {
    EXPECT_EQ(colourAt(Coordinate{59.9, 9.8}), QColor(Qt::red));
    EXPECT_EQ(colourAt(Coordinate{60.1, 9.8}), QColor(Qt::blue));
}

TEST_F(PolylineTest, RemovingTheRouteKeepsOtherLines) {
    view.removeRoute();
    ASSERT_EQ(view.polylines().size(), 1);
    EXPECT_EQ(view.polylines().first().type, "outline");
    // After removal the red line's end no longer shows red, while the blue line's end is
    // unchanged.
    EXPECT_NE(colourAt(Coordinate{59.9, 9.8}), QColor(Qt::red));
    EXPECT_EQ(colourAt(Coordinate{60.1, 9.8}), QColor(Qt::blue));
}

} // namespace
