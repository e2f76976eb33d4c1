/*
 * Checks GeoDistance::metres against great-circle distances on a sphere, in both directions, to
 * within a millimetre. The expected values fix the radius: 111195.0802 × 180 / π gives R ≈
 * 6,371,008.8 m, and π × R / 2 then gives the 10,007,557.2210 m from the equator to the pole.
 */
#include <gtest/gtest.h>

#include "platform/location/GeoDistance.h"

using location::GeoDistance;

struct KnownDistance {
    QGeoCoordinate from;
    QGeoCoordinate to;
    double metres;
};

class GeoDistanceTest : public testing::TestWithParam<KnownDistance> {};

TEST_P(GeoDistanceTest, MatchesTheMeanRadiusSphereBothWays) {
    const KnownDistance& known = GetParam();
    // The tolerance is in metres: 1e-3 is one millimetre.
    EXPECT_NEAR(GeoDistance::metres(known.from, known.to), known.metres, 1e-3);
    EXPECT_NEAR(GeoDistance::metres(known.to, known.from), known.metres, 1e-3);
}

// Longitudes 179.5 and -179.5 are one degree apart across the date line, so the distance equals
// the one-degree equator case, not 359 degrees. The last case, a point to itself, must give zero.
INSTANTIATE_TEST_SUITE_P(Known, GeoDistanceTest,
                         testing::Values(
                             // One degree of the equator: pi * R / 180.
                             KnownDistance{{0, 0}, {0, 1}, 111195.0802},
                             // Equator to pole: pi * R / 2.
                             KnownDistance{{0, 0}, {90, 0}, 10007557.2210},
                             // Across the date line the short way round.
                             KnownDistance{{0, 179.5}, {0, -179.5}, 111195.0802},
                             KnownDistance{{59.9111, 10.7528}, {59.9111, 10.7528}, 0}));
