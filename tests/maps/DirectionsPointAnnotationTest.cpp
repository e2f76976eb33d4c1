/*
 * Checks the route end point value and the map pin drawn for each end. The point hands map kit its
 * coordinate with latitude as x and longitude as y, and a point built without a name has an empty
 * one. A pin for either end has its own identity string, sits in the shared directions-point
 * group, takes the point's name as its title and anchors its image at the bottom middle.
 */
#include <gtest/gtest.h>

#include "maps/DirectionsPointAnnotation.h"

namespace {

const DirectionsPoint kTorvet(QGeoCoordinate(59.91, 10.75), QStringLiteral("Torvet 1"));

TEST(DirectionsPointTest, GivesTheMapKitCoordinateWithLatitudeAsX) {
    EXPECT_EQ(kTorvet.waCoordinate(), (mapkit::Coordinate{59.91, 10.75}));
    EXPECT_TRUE(DirectionsPoint(QGeoCoordinate(60, 11)).name().isEmpty());
}

struct EndCase {
    DirectionsPointAnnotation::End end;
    QString identity;
};

class DirectionsPointAnnotationTest : public testing::TestWithParam<EndCase> {};

TEST_P(DirectionsPointAnnotationTest, IsAFlagInTheRouteGroupAtThePoint) {
    const DirectionsPointAnnotation pin(GetParam().end, kTorvet);
    EXPECT_EQ(pin.identity(), GetParam().identity);
    EXPECT_EQ(pin.group(), "directions-point");
    EXPECT_EQ(pin.title(), "Torvet 1");
    EXPECT_EQ(pin.subtitle(), "");
    EXPECT_EQ(pin.position(), kTorvet.waCoordinate());
    EXPECT_FALSE(pin.image().isNull());
    EXPECT_EQ(pin.imageAnchor(), QPointF(pin.image().size().width() * 0.5, pin.image().size().height()));
    EXPECT_FALSE(pin.isCalloutDisabled());
    EXPECT_FALSE(pin.hasInfoButton());
}

// Each End value is paired with the identity string its pin must report.
INSTANTIATE_TEST_SUITE_P(Ends, DirectionsPointAnnotationTest,
                         testing::Values(EndCase{DirectionsPointAnnotation::End::Start, "start"},
                                         EndCase{DirectionsPointAnnotation::End::Destination,
                                                 "destination"}));

} // namespace
