#pragma once

// Nearby hits: the position a request asks about, directory entries ordered by their distance
// from it, and hits carrying their distance text.

#include "devserver/Directory.h"
#include "devserver/GeoDistance.h"

#include <QJsonObject>
#include <QList>
#include <QUrlQuery>

#include <optional>

namespace devserver {

class NearbyOrder {
public:
    // The request's "lat" and "lon", or none when either is missing or no number.
    static std::optional<Position> positionOf(const QUrlQuery& query);
    // Nearest first; entries without a usable position last, in their listing order.
    static void sortByDistance(QList<const Directory::Entry*>& entries, const Position& origin);
    // The entry's hit, with its "distance" text when both positions are known.
    static QJsonObject hitWithDistance(const Directory::Entry& entry, const std::optional<Position>& origin);

private:
    static double distance(const Directory::Entry& entry, const Position& origin);
};

} // namespace devserver
