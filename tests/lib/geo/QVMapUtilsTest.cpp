/*
 * Checks the conversion from UTM zone 33 north grid coordinates to latitude and longitude against
 * reference points, each with its own tolerance in degrees. The parameterised cases cover the
 * equator, the central meridian and points well outside the zone's own width, where looser
 * tolerances are allowed. Two further tests require an exact longitude on the central meridian,
 * and NaN rather than a failure for non-finite input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "lib/QVMapUtils.h"

namespace {

// Reference coordinates from an independent UTM zone 33N implementation (PROJ's cs2cs, WGS 84).
struct GridCase {
    const char* place;
    double northing;
    double easting;
    double latitude;
    double longitude;
    double tolerance; // degrees
};

// Prints only the place label, so a failing case is shown by place in GoogleTest output instead of
// as a dump of its doubles.
void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.place;
}

class QVMapUtilsTest : public testing::TestWithParam<GridCase> {};

} // namespace

TEST_P(QVMapUtilsTest, MatchesAnIndependentProjection) {
    const GridCase& c = GetParam();
    // Northing is passed before easting.
    const QVCoordinate coordinate = QVMapUtils::convertUTMWithNorthing(c.northing, c.easting);
    EXPECT_NEAR(coordinate.latitude, c.latitude, c.tolerance);
    EXPECT_NEAR(coordinate.longitude, c.longitude, c.tolerance);
}

// 1e-7 degrees is about a centimetre. The series loses accuracy far from the central meridian: some
// metres 10 degrees out, tens of metres 15 degrees out (beyond the zone's own 6 degrees).
INSTANTIATE_TEST_SUITE_P(Places, QVMapUtilsTest,
                         testing::Values(
                             // place, northing, easting, latitude, longitude, tolerance
                             GridCase{"59.9N 16.7E", 6643000, 597000, 59.913063653345, 16.734629822859, 1e-7},
                             GridCase{"63.1N 15E", 7000000, 500000, 63.129339711806, 15, 1e-7},
                             GridCase{"0N 15E", 0, 500000, 0, 15, 1e-9},
                             GridCase{"0.5N 14E", 55000, 389000, 0.4975262121, 14.0024843934, 1e-7},
                             GridCase{"45N 16E", 4983000, 579000, 44.9960483023, 16.0022745166, 1e-7},
                             GridCase{"59.9N 10.7E", 6649000, 262000, 59.9096049502, 10.7427146785, 1e-7},
                             GridCase{"69.6N 18.9E", 7731000, 653000, 69.6429928871, 18.9432758762, 1e-7},
                             GridCase{"60.4N 5.3E", 6734000, -32000, 60.3896697575, 5.3247339320, 1e-4},
                             GridCase{"69.7N 30E", 7807000, 1076700, 69.7272917347, 30.0455235919, 1e-3}));

// An easting of 500000 m lies on the zone's central meridian, 15° E. Here the test demands exact
// equality, not a value within tolerance, for northings from the equator up to 9300 km.
TEST(QVMapUtilsTest, CentralMeridianGivesLongitude15Exactly) {
    for (const double northing : {0.0, 1000.5, 6643000.0, 7000000.0, 9300000.0})
        EXPECT_EQ(QVMapUtils::convertUTMWithNorthing(northing, 500000).longitude, 15) << northing;
}

// NaN or infinity in either coordinate must come back as NaN in the result rather than throwing or
// aborting.
TEST(QVMapUtilsTest, NonFiniteInputGivesNoNumberWithoutFailing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isnan(QVMapUtils::convertUTMWithNorthing(nan, 500000).latitude));
    EXPECT_TRUE(std::isnan(QVMapUtils::convertUTMWithNorthing(6643000, nan).longitude));
    EXPECT_TRUE(std::isnan(QVMapUtils::convertUTMWithNorthing(infinity, infinity).latitude));
}
