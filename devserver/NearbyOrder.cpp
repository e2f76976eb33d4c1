/*
 * Reads the requested position from the query, orders entries by great-circle distance from it,
 * and adds a distance text to a single hit. Sorting and the text both go through distance.
 */
#include "NearbyOrder.h"

#include <algorithm>
#include <limits>

namespace devserver {

std::optional<Position> NearbyOrder::positionOf(const QUrlQuery& query) {
    bool latOk = false;
    bool lonOk = false;
    const Position position{query.queryItemValue(QStringLiteral("lat")).toDouble(&latOk),
                            query.queryItemValue(QStringLiteral("lon")).toDouble(&lonOk)};
    // A missing item gives an empty string, which fails the number conversion, so lat and lon must
    // both be present and numeric. Their range is not checked here.
    if (!latOk || !lonOk)
        return std::nullopt;
    return position;
}

void NearbyOrder::sortByDistance(QList<const Directory::Entry*>& entries, const Position& origin) {
    // The stable sort keeps the incoming order among equal distances. That includes every entry
    // without a position, since they all tie at the maximum.
    std::stable_sort(entries.begin(), entries.end(), [&origin](const auto* left, const auto* right) {
        return distance(*left, origin) < distance(*right, origin);
    });
}

QJsonObject NearbyOrder::hitWithDistance(const Directory::Entry& entry,
                                         const std::optional<Position>& origin) {
    QJsonObject hit = entry.hit();
    // Without an origin or an entry position, the hit comes back without "distance".
    if (origin && entry.position)
        hit.insert(QStringLiteral("distance"), GeoDistance::text(distance(entry, *origin)));
    return hit;
}

double NearbyOrder::distance(const Directory::Entry& entry, const Position& origin) {
    // Entries without a position get the largest double, which puts them after every real
    // distance.
    return entry.position ? GeoDistance::metres(origin, *entry.position) : std::numeric_limits<double>::max();
}

} // namespace devserver
