#pragma once

// A named position that marks a route's start or destination. An empty name stands for the own
// position or a point not named yet. A plain value.

#include <QGeoCoordinate>
#include <QString>

#include "platform/mapkit/Coordinate.h"

class DirectionsPoint {
public:
    explicit DirectionsPoint(const QGeoCoordinate& coordinate, QString name = {});

    const QString& name() const { return m_name; }
    const QGeoCoordinate& coordinate() const { return m_coordinate; }

    // The position as the map kit takes it: latitude as X, longitude as Y.
    mapkit::Coordinate waCoordinate() const;

    // How a point without a name reads where the route names its ends ("DirectionsOwnPosition").
    static QString ownPositionName();

private:
    QGeoCoordinate m_coordinate;
    QString m_name;
};
