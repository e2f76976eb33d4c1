#pragma once

// A found route as the route screens show it: the steps, the line and the box around it, the
// driving distance and time with their texts, and what its toll stations cost. Made from the
// route service's dictionary (mapkit::RouteReply); keys that are missing or hold something else
// read as empty or 0. A plain value.

#include <QList>
#include <QString>
#include <QVariantMap>

#include "platform/mapkit/BoundingBox.h"
#include "platform/mapkit/Coordinate.h"
#include "platform/mapkit/RouteStep.h"

class Directions {
public:
    explicit Directions(const QVariantMap& route);

    const mapkit::BoundingBox& box() const { return m_box; }
    const QList<mapkit::RouteStep>& directions() const { return m_directions; }
    const QList<mapkit::Coordinate>& coordinates() const { return m_coordinates; }
    // Minutes.
    double costTime() const { return m_costTime; }
    // Metres to the last step.
    double distance() const { return m_distance; }
    double costTollCar() const { return m_costTollCar; }
    double costTollLorry() const { return m_costTollLorry; }
    double costTollMc() const { return m_costTollMc; }

    QString distanceFormatted() const { return formatDistance(m_distance); }
    // A route shorter than a minute reads as one minute.
    QString timeFormatted() const;
    bool hasTollCost() const;

    // "%.0f m" below 1100 metres, else "%.1f km".
    static QString formatDistance(double metres);
    // Whole hours (above 60 minutes) and whole minutes, in the string tables' words.
    static QString formatTime(double minutes);

    // "Time: %.1f, box: %@, directions: %@, coordinates: %@" for log texts.
    QString description() const;

private:
    void calculateTotals();

    mapkit::BoundingBox m_box;
    QList<mapkit::RouteStep> m_directions;
    QList<mapkit::Coordinate> m_coordinates;
    double m_costTime = 0;
    double m_distance = 0;
    double m_costTollCar = 0;
    double m_costTollLorry = 0;
    double m_costTollMc = 0;
};
