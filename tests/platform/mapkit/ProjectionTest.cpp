/*
 * Checks WebMercator's conversion between WGS84 degrees and web Mercator metres against the
 * closed-form spherical formulas, for places in every hemisphere and near the date line.
 * Coordinate holds latitude in x and longitude in y, while projected points hold easting in x and
 * northing in y, so the tests also guard that axis swap. A round trip must restore the degrees to
 * within 1e-9 and mark the result as WGS84. Separate cases check the world edges, the clamping at
 * the poles, and a coordinate given in another reference system.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/mapkit/WebMercator.h"

using namespace mapkit;

namespace {

// Radius of the sphere web Mercator uses, in metres.
constexpr double kEarthRadius = 6378137;

// The spherical Mercator formulas, to check PROJ's axis order and units independently.
QPointF mercatorByFormula(double latitude, double longitude) {
    const double toRadians = M_PI / 180;
    // x = R·λ and y = R·ln tan(π/4 + φ/2), with both angles in radians.
    return QPointF(kEarthRadius * longitude * toRadians,
                   kEarthRadius * std::log(std::tan(M_PI / 4 + latitude * toRadians / 2)));
}

struct Place {
    const char* name;
    double latitude;
    double longitude;
};

class ProjectionTest : public testing::TestWithParam<Place> {};

TEST_P(ProjectionTest, ProjectsLatitudeAsXToNorthingAndBack) {
    const Place place = GetParam();
    const QPointF metres = WebMercator::project(Coordinate{place.latitude, place.longitude});
    const QPointF expected = mercatorByFormula(place.latitude, place.longitude);
    EXPECT_NEAR(metres.x(), expected.x(), 0.01);
    EXPECT_NEAR(metres.y(), expected.y(), 0.01);

    const Coordinate back = WebMercator::unproject(metres);
    EXPECT_NEAR(back.x, place.latitude, 1e-9);
    EXPECT_NEAR(back.y, place.longitude, 1e-9);
    // The unprojected coordinate must come back marked as WGS84 degrees.
    EXPECT_EQ(back.crs, Coordinate::kWgs84);
}

INSTANTIATE_TEST_SUITE_P(Places, ProjectionTest,
                         testing::Values(Place{"Oslo", 59.913936, 10.752258},
                                         Place{"NorthCape", 71.1725, 25.7842}, Place{"Origin", 0, 0},
                                         Place{"SouthWest", -33.8688, -151.2093},
                                         Place{"NearDateLine", 12.5, 179.9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WebMercatorTest, LongitudeOneEightyIsHalfTheWorld) {
    // kHalfWorld is R·π, the easting at longitude 180.
    EXPECT_NEAR(WebMercator::project(Coordinate{0, 180}).x(), WebMercator::kHalfWorld, 0.01);
}

TEST(WebMercatorTest, PolesAreClampedToTheSquareWorld) {
    // The formula grows without bound toward the poles, so project clamps latitude ±90 to
    // ±kHalfWorld, which keeps the world square.
    EXPECT_NEAR(WebMercator::project(Coordinate{90, 0}).y(), WebMercator::kHalfWorld, 0.01);
    EXPECT_NEAR(WebMercator::project(Coordinate{-90, 0}).y(), -WebMercator::kHalfWorld, 0.01);
}

TEST(WebMercatorTest, ReadsACoordinateInItsOwnReferenceSystem) {
    // A point in Oslo in UTM zone 33 north (easting as X, northing as Y) and in degrees.
    const QPointF fromUtm = WebMercator::project(Coordinate{262000, 6649000, 32633});
    const QPointF fromDegrees = WebMercator::project(Coordinate{59.9096049502, 10.7427146785});
    EXPECT_NEAR(fromUtm.x(), fromDegrees.x(), 0.05);
    EXPECT_NEAR(fromUtm.y(), fromDegrees.y(), 0.05);
}

} // namespace
