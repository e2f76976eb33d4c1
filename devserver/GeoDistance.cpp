/*
 * Computes haversine distances on a sphere of the mean earth radius. Formats the short distance
 * texts of the replies with a Norwegian decimal comma. Tests whether a position is one the
 * directory counts as real.
 */
#include "GeoDistance.h"

#include <QLocale>

#include <cmath>
#include <numbers>

namespace devserver {

namespace {
constexpr double kEarthRadiusMetres = 6371000.0;

double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}
} // namespace

double GeoDistance::metres(const Position& from, const Position& to) {
    const double dLat = radians(to.lat - from.lat);
    const double dLon = radians(to.lon - from.lon);
    const double a = std::pow(std::sin(dLat / 2), 2) + std::cos(radians(from.lat)) *
                                                           std::cos(radians(to.lat)) *
                                                           std::pow(std::sin(dLon / 2), 2);
    // The clamp stops rounding from pushing sqrt(a) just above 1, where asin would give NaN for
    // nearly antipodal points.
    return 2 * kEarthRadiusMetres * std::asin(std::min(1.0, std::sqrt(a)));
}

QString GeoDistance::text(double metres) {
    const QLocale norwegian(QLocale::NorwegianBokmal, QLocale::Norway);
    // Rounding first decides the unit. So 999.6 m counts as 1000 and reads "1,0 km", 350.4 reads
    // "350 m" and 1234 reads "1,2 km".
    if (std::round(metres) < 1000)
        return QStringLiteral("%1 m").arg(std::round(metres), 0, 'f', 0);
    return QStringLiteral("%1 km").arg(norwegian.toString(std::round(metres) / 1000.0, 'f', 1));
}

bool GeoDistance::isUsable(const Position& position) {
    // Coordinates within one degree of zero, such as lat 0.5, are refused along with degrees out
    // of range.
    return std::abs(position.lat) <= 90 && std::abs(position.lon) <= 180 && std::abs(position.lat) > 1 &&
           std::abs(position.lon) > 1;
}

} // namespace devserver
