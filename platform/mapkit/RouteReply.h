#pragma once

// A found route as the route service hands it over: a dictionary under these keys.
//   kBoundingBoxKey  BoundingBox              the box around the route
//   kDescriptionKey  QList<RouteStep>         the steps, from start to destination
//   kGeometryKey     QList<Coordinate>        the route line
//   kRouteCostKey    QVariantMap              kTimeKey inside it: the driving time in minutes
// A plain value; toDictionary() gives the dictionary that route callbacks carry.

#include <QLatin1StringView>
#include <QList>
#include <QVariantMap>

#include "platform/mapkit/BoundingBox.h"
#include "platform/mapkit/Coordinate.h"
#include "platform/mapkit/RouteStep.h"

namespace mapkit {

struct RouteReply {
    static constexpr QLatin1StringView kBoundingBoxKey{"BBox"};
    static constexpr QLatin1StringView kDescriptionKey{"Description"};
    static constexpr QLatin1StringView kGeometryKey{"Geometry"};
    static constexpr QLatin1StringView kRouteCostKey{"RouteCost"};
    static constexpr QLatin1StringView kTimeKey{"time"};

    BoundingBox box;
    QList<RouteStep> steps;
    QList<Coordinate> geometry;
    double timeMinutes = 0;

    QVariantMap toDictionary() const;
};

} // namespace mapkit
