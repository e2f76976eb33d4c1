#pragma once

// What the app reads from a route step: which way it turns, its icon and its turn-by-turn text.
// The step texts are fixed Norwegian texts, not looked up in the string tables.

#include <QString>

#include "platform/mapkit/RouteStep.h"
#include "platform/ui/Image.h"

class RouteStepOperations {
public:
    static bool isStart(const mapkit::RouteStep& step) { return step.terminalNumber == 0; }
    // A junction turns left below -10 degrees and right above 10; in between it goes straight on.
    static bool isLeftTurn(const mapkit::RouteStep& step) { return step.turnAngle < -10; }
    static bool isRightTurn(const mapkit::RouteStep& step) { return step.turnAngle > 10; }
    // Sharpness is asked before slightness, and both only of a turn to that side.
    static bool isSharpLeftTurn(const mapkit::RouteStep& step) { return step.turnAngle < -100; }
    static bool isSharpRightTurn(const mapkit::RouteStep& step) { return step.turnAngle > 100; }
    static bool isSlightLeftTurn(const mapkit::RouteStep& step) { return step.turnAngle > -30; }
    static bool isSlightRightTurn(const mapkit::RouteStep& step) { return step.turnAngle < 30; }
    static bool enterFerry(const mapkit::RouteStep& step) { return step.ferryDirection == 0; }

    // The name of the step's image ("route_start.png", ...); empty when the step shows none.
    static QString iconName(const mapkit::RouteStep& step);
    // The step's image from the bundle; a null image when it shows none.
    static ui::Image icon(const mapkit::RouteStep& step);

    // The turn-by-turn text: what to do there, then the route and the road.
    static QString humanDescription(const mapkit::RouteStep& step);
    // "%@: %@, dist: %.1f mtr, time: %.1f min" for log texts.
    static QString description(const mapkit::RouteStep& step);

private:
    static bool hasRoadName(const mapkit::RouteStep& step);
    static QString junctionIconName(const mapkit::RouteStep& step);
    static QString turnIconName(bool sharp, bool slight, const QString& side);
    static QString actionText(const mapkit::RouteStep& step);
    static QString turnText(const mapkit::RouteStep& step, bool sharp, bool slight, const QString& side);
    static QString roadText(const mapkit::RouteStep& step);
    static QString tollStationText(const mapkit::RouteStep& step);
    static QString tollPrices(const mapkit::RouteStep& step);
    static QString formatAmount(double amount);
    static QString routeAndRoadText(const mapkit::RouteStep& step);
};
