#pragma once

// The map vendor's route planning and reverse geocoding, as the map kit asks for them:
//   GET /maps/route?from=<lat,lon>&to=<lat,lon>   a car route of a few steps along a slightly bent
//       line: start, a road, a junction, a toll station on routes of 5 km or more, destination;
//       the distance is the great-circle distance, the time that distance at 60 km/h.
//   GET /maps/reversegeocode?position=<lat,lon>  the sample directory's nearest street address,
//       in upper case as the vendor writes it, and the name of the nearest sample place (its
//       area) when one lies within 500 m.
// A position that is not two numbers gives 400.

#include "devserver/Directory.h"
#include "devserver/HttpReply.h"
#include "devserver/RecordedRequest.h"

#include <QJsonObject>
#include <QJsonValue>

#include <memory>
#include <optional>

namespace devserver {

class Router;

class RouteService {
public:
    // Routes of this length and longer pass a toll station.
    static constexpr double kTollDistanceMetres = 5000;
    // Places farther away than this give no place name.
    static constexpr double kPlaceNameRadiusMetres = 500;

    explicit RouteService(std::shared_ptr<const Directory> directory);

    void addRoutes(Router& router) const;

    static HttpReply route(const RecordedRequest& request);
    HttpReply reverseGeocode(const RecordedRequest& request) const;

private:
    static std::optional<Position> positionOf(const RecordedRequest& request, const QString& key);
    static QJsonObject routeBetween(const Position& from, const Position& to);
    // Null when no entry has a position.
    QJsonValue nearestAddress(const Position& position) const;
    // Null when no place lies within the radius.
    QJsonValue nearestPlaceName(const Position& position) const;

    std::shared_ptr<const Directory> m_directory;
};

} // namespace devserver
