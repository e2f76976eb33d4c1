#pragma once

// One step of a found route as the route service describes it: what happens there, where, and how
// far and long it is from the start. A plain value; every member has a default, so designated
// initialisers may name only the fields they set.

#include <QMetaType>
#include <QString>

#include "platform/mapkit/Coordinate.h"

namespace mapkit {

struct RouteStep {
    // The route service's step kinds; it may send others, which carry nothing of their own.
    enum Kind {
        TerminalPoint = 0,
        Junction = 1,
        Roundabout = 2,
        Road = 3,
        UTurn = 4,
        Ferry = 5,
        ContinueInto = 6,
        Initial = 7,
        PointOfInterest = 9,
        SpeedCamera = 10,
        TollStation = 12,
    };

    int kind = TerminalPoint;
    // 0 at the start point; any other number is the destination.
    int terminalNumber = 0;
    // Degrees: negative to the left, positive to the right.
    double turnAngle = 0;
    // The exit to take in a roundabout.
    int exitNumber = 0;
    // The name of the road entered, and the route (road number) it belongs to.
    QString roadName{};
    QString routeName{};
    // Metres and minutes from the start.
    double accumulatedDistance = 0;
    double accumulatedTime = 0;
    // A toll station's name and currency, and its price for each vehicle class.
    QString tollName{};
    QString tollCurrency{};
    double carToll = 0;
    double lorryToll = 0;
    double motorcycleToll = 0;
    // 0 when the step goes onto a ferry.
    int ferryDirection = 0;
    Coordinate coordinate{};

    bool operator==(const RouteStep&) const = default;
};

} // namespace mapkit

Q_DECLARE_METATYPE(mapkit::RouteStep)
