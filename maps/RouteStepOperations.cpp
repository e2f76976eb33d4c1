/*
 * Turns a route step into the pieces the turn list shows. The step's kind chooses both the icon
 * and the opening action text, and junctions are split further by their turn angle through the
 * header's side, sharp and slight checks. The route and road names are then appended after the
 * action, and toll stations get their name and prices.
 */
#include "RouteStepOperations.h"

#include <QLocale>

#include "lib/QVString.h"
#include "maps/MapKitText.h"
#include "platform/foundation/Format.h"

using foundation::Format;
using mapkit::RouteStep;

QString RouteStepOperations::iconName(const RouteStep& step) {
    switch (step.kind) {
    case RouteStep::TerminalPoint:
        return isStart(step) ? QStringLiteral("route_start.png") : QStringLiteral("route_end.png");
    case RouteStep::Junction:
        return junctionIconName(step);
    case RouteStep::Roundabout:
        return QStringLiteral("route_roundabout.png");
    case RouteStep::Road:
        return QStringLiteral("route_continue.png");
    case RouteStep::Ferry:
        // Only entering a ferry has an icon; leaving one yields an empty name and so no image.
        return enterFerry(step) ? QStringLiteral("route_ferry.png") : QString();
    case RouteStep::SpeedCamera:
        return QStringLiteral("route_speed_cam.png");
    case RouteStep::TollStation:
        return QStringLiteral("route_toll.png");
    // Kinds without a case here, such as U-turns and ContinueInto, show no icon.
    default:
        return {};
    }
}

QString RouteStepOperations::junctionIconName(const RouteStep& step) {
    if (isLeftTurn(step))
        return turnIconName(isSharpLeftTurn(step), isSlightLeftTurn(step), QStringLiteral("left"));
    if (isRightTurn(step))
        return turnIconName(isSharpRightTurn(step), isSlightRightTurn(step), QStringLiteral("right"));
    return QStringLiteral("route_continue.png");
}

// "route_turn_sharp_left.png", "route_turn_slight_right.png", "route_turn_left.png", ...
QString RouteStepOperations::turnIconName(bool sharp, bool slight, const QString& side) {
    const QString degree = sharp ? QStringLiteral("sharp_") : slight ? QStringLiteral("slight_") : QString();
    return QStringLiteral("route_turn_") + degree + side + QStringLiteral(".png");
}

ui::Image RouteStepOperations::icon(const RouteStep& step) {
    const QString name = iconName(step);
    // An empty name is never looked up; it gives a null image instead.
    return name.isEmpty() ? ui::Image() : ui::Image::named(name);
}

QString RouteStepOperations::humanDescription(const RouteStep& step) {
    // Example: a junction at -50 degrees onto a road named R with no route name gives "Sving til
    // venstre inn R".
    return actionText(step) + routeAndRoadText(step);
}

// Distance and time are written as stored, both accumulated from the start of the route.
QString RouteStepOperations::description(const RouteStep& step) {
    return Format::fill(QStringLiteral("%@: %@, dist: %.1f mtr, time: %.1f min"),
                        {step.routeName, MapKitText::describe(step.coordinate), step.accumulatedDistance,
                         step.accumulatedTime});
}

bool RouteStepOperations::hasRoadName(const RouteStep& step) {
    return QVString::notNilOrEmpty(step.roadName);
}

QString RouteStepOperations::actionText(const RouteStep& step) {
    switch (step.kind) {
    case RouteStep::TerminalPoint:
        return isStart(step) ? QStringLiteral("Start") : QStringLiteral("Mål");
    case RouteStep::Junction:
        if (isLeftTurn(step))
            return turnText(step, isSharpLeftTurn(step), isSlightLeftTurn(step),
                            QStringLiteral("til venstre "));
        if (isRightTurn(step))
            return turnText(step, isSharpRightTurn(step), isSlightRightTurn(step),
                            QStringLiteral("til høyre "));
        return roadText(step);
    case RouteStep::Roundabout:
        // The exit number is written in: exit 2 onto a named road gives "Ta 2. avkjøring i
        // rundkjøring inn på " before the road.
        return Format::fill(QStringLiteral("Ta %d. avkjøring i rundkjøring "), {step.exitNumber}) +
               (hasRoadName(step) ? QStringLiteral("inn på ") : QString());
    case RouteStep::Road:
        return roadText(step);
    case RouteStep::UTurn:
        return QStringLiteral("Snu ");
    case RouteStep::Ferry:
        return enterFerry(step) ? QStringLiteral("Fergeforbindelse ")
                                : QStringLiteral("Kjør av ferge inn på ");
    case RouteStep::ContinueInto:
        return QStringLiteral("Fortsett inn på ");
    case RouteStep::SpeedCamera:
        return QStringLiteral("Fotoboks");
    case RouteStep::TollStation:
        return tollStationText(step);
    default:
        return {};
    }
}

// Builds "Sving", then "skarpt" or "slakt" if either applies (sharp wins), then the side, then
// "inn" when a road name will follow: a sharp right onto a named road reads "Sving skarpt til
// høyre inn ".
QString RouteStepOperations::turnText(const RouteStep& step, bool sharp, bool slight, const QString& side) {
    QString text = QStringLiteral("Sving ");
    if (sharp)
        text += QStringLiteral("skarpt ");
    else if (slight)
        text += QStringLiteral("slakt ");
    text += side;
    if (hasRoadName(step))
        text += QStringLiteral("inn ");
    return text;
}

QString RouteStepOperations::roadText(const RouteStep& step) {
    // Without a road name the text stands alone, so it carries no trailing space.
    return hasRoadName(step) ? QStringLiteral("Fortsett på ") : QStringLiteral("Fortsett");
}

QString RouteStepOperations::tollStationText(const RouteStep& step) {
    QString text = QStringLiteral("Bomstasjon ");
    if (QVString::notNilOrEmpty(step.tollName))
        text += Format::fill(QStringLiteral(" - %@"), {step.tollName});
    return text + tollPrices(step);
}

// ": <car> <currency>/<lorry> <currency>"; a lorry price alone opens with ": " too. Motorcycles
// are not written.
QString RouteStepOperations::tollPrices(const RouteStep& step) {
    QString prices;
    // Prices of zero or below are left out; with both at 0 the result is an empty string.
    if (step.carToll > 0)
        prices += Format::fill(QStringLiteral(": %@ %@"), {formatAmount(step.carToll), step.tollCurrency});
    if (step.lorryToll > 0) {
        // Example: car 25 and lorry 62.5 in NOK give ": 25 NOK/62.5 NOK" where the locale's
        // separator is a point.
        prices += prices.isEmpty() ? QStringLiteral(": ") : QStringLiteral("/");
        prices += Format::fill(QStringLiteral("%@ %@"), {formatAmount(step.lorryToll), step.tollCurrency});
    }
    return prices;
}

// At most two decimals without trailing zeros, no grouping, the locale's decimal separator.
QString RouteStepOperations::formatAmount(double amount) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(amount, 'f', 2);
    const QString decimalPoint = locale.decimalPoint();
    const QString zero = locale.zeroDigit();
    // Zeros are cut only while a decimal separator remains, so integer zeros survive: 62.50
    // becomes 62.5, and 100.00 becomes 100. and then 100.
    while (text.contains(decimalPoint) && text.endsWith(zero))
        text.chop(zero.size());
    if (text.endsWith(decimalPoint))
        text.chop(decimalPoint.size());
    return text;
}

QString RouteStepOperations::routeAndRoadText(const RouteStep& step) {
    if (!hasRoadName(step))
        return {};
    QString text;
    // The route name is prefixed only when set and different from the road name: route E6 and road
    // R give " E6 / R", while a route equal to the road gives just the road.
    if (QVString::notNilOrEmpty(step.routeName) && QVString::notEqualToString(step.roadName, step.routeName))
        text += Format::fill(QStringLiteral(" %@ / "), {step.routeName});
    return text + step.roadName;
}
