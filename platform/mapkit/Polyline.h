#pragma once

// A line drawn on the map through coordinates, above the tiles and below the pins: its type
// (kRouteType for a found route), colour, width in points and whether it is drawn smoothed
// (anti-aliased with round joins). A plain value.

#include <QColor>
#include <QLatin1StringView>
#include <QList>
#include <QString>

#include "platform/mapkit/Coordinate.h"

class QPainter;

namespace mapkit {

class MapCamera;

struct Polyline {
    static constexpr QLatin1StringView kRouteType{"route"};

    QString type;
    QList<Coordinate> coordinates;
    QColor color = Qt::red;
    qreal lineWidth = 1;
    bool smoothing = false;

    void draw(QPainter& painter, const MapCamera& camera) const;
};

} // namespace mapkit
