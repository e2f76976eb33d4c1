/*
 * Converts zone-33 UTM coordinates to latitude and longitude in degrees: footpointLatitude turns
 * the northing into the footpoint latitude on the central meridian, and convertUTMWithNorthing
 * corrects it and derives the longitude with series in the easting offset.
 */
#include "QVMapUtils.h"

#include <cmath>

namespace {

constexpr double kScaleFactor = 0.9996;
constexpr double kFalseEasting = 500000;
constexpr double kCentralMeridianDegrees = 15;
constexpr double kDegreesPerRadian = 57.29577951308232;

// WGS 84: semi-major axis, first and second eccentricity squared, and the semi-major axis times
// one minus the first eccentricity squared.
constexpr double kSemiMajorAxis = 6378137;
constexpr double kEccentricitySquared = 0.00669438;
constexpr double kSecondEccentricitySquared = 0.006739496752268451;
constexpr double kMeridionalRadiusAtEquator = 6335439.32722994;

// The meridian arc per radian of rectifying latitude.
constexpr double kMeridianArcPerRadian = 6367449.145945056;
// The series that turns rectifying latitude into footpoint latitude.
constexpr double kFootpoint2 = 0.002518826588112575;
constexpr double kFootpoint4 = 3.7009490465577744e-6;
constexpr double kFootpoint6 = 7.447813800519332e-9;

// 9, 252 and 8 times the second eccentricity squared.
constexpr double kSecondEccentricitySquaredTimes9 = 0.06065547077041606;
constexpr double kSecondEccentricitySquaredTimes252 = 1.6983531815716497;
constexpr double kSecondEccentricitySquaredTimes8 = 0.05391597401814761;

double footpointLatitude(double northing) {
    // mu is the rectifying latitude in radians: the northing, unscaled by 0.9996, over the arc per
    // radian; the sine series then turns it into the footpoint latitude.
    const double mu = northing / kScaleFactor / kMeridianArcPerRadian;
    return mu + kFootpoint2 * std::sin(2 * mu) + kFootpoint4 * std::sin(4 * mu) +
           kFootpoint6 * std::sin(6 * mu);
}

} // namespace

QVCoordinate QVMapUtils::convertUTMWithNorthing(double northing, double easting) {
    const double phi1 = footpointLatitude(northing);
    const double s = std::sin(phi1);
    const double c = std::cos(phi1);
    const double t = std::tan(phi1) * std::tan(phi1);
    const double q = kSecondEccentricitySquared * c * c;
    const double curvatureDenominator = 1 - kEccentricitySquared * s * s;
    const double nu = kSemiMajorAxis / std::sqrt(curvatureDenominator);
    const double rho = kMeridionalRadiusAtEquator / std::pow(curvatureDenominator, 1.5);
    // d is the offset from the 500000 m false easting in units of the scaled radius nu; at easting
    // 500000 it is 0, so every series term vanishes, latitude equals the footpoint latitude and
    // longitude is exactly 15 degrees.
    const double d = (easting - kFalseEasting) / (nu * kScaleFactor);
    const double d2 = d * d;
    const double d3 = d2 * d;
    const double d4 = d3 * d;
    const double d5 = d4 * d;
    const double d6 = d5 * d;

    const double latitudeSeries =
        d2 / 2 - (5 + 3 * t + 10 * q - 4 * q * q - kSecondEccentricitySquaredTimes9) * d4 / 24 +
        (61 + 90 * t + 298 * q + 45 * t * t - kSecondEccentricitySquaredTimes252 - 3 * q * q) * d6 / 720;
    // In the northern hemisphere the subtracted correction is positive near the meridian, so
    // points off it lie at a lower latitude than their footpoint.
    const double latitude = phi1 - (nu * std::tan(phi1) / rho) * latitudeSeries;

    const double longitudeSeries =
        d - (1 + 2 * t + q) * d3 / 6 +
        (5 - 2 * q + 28 * t - 3 * q * q + kSecondEccentricitySquaredTimes8 + 24 * t * t) * d5 / 120;
    // Dividing by the footpoint latitude's cosine turns the series into a longitude offset in
    // radians, then converted to degrees.
    const double longitude = kCentralMeridianDegrees + longitudeSeries / c * kDegreesPerRadian;

    return {latitude * kDegreesPerRadian, longitude};
}
