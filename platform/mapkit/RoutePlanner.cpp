/*
 * Sends two coordinates to the route service through one MapServiceRequest, parses its JSON reply
 * into a RouteReply, and passes that reply's dictionary, or the failure, to the delegate while it
 * still exists. The parsing helpers are lenient: a missing or mistyped key becomes zero, an empty
 * string or an empty list, never an error.
 */
#include "RoutePlanner.h"

#include <QJsonArray>

namespace mapkit {

namespace {

// Reads an object holding numbers x and y; anything else gives a coordinate of 0 and 0.
Coordinate coordinateFrom(const QJsonValue& value) {
    const QJsonObject object = value.toObject();
    return Coordinate{object.value(QLatin1String("x")).toDouble(),
                      object.value(QLatin1String("y")).toDouble()};
}

RouteStep stepFrom(const QJsonObject& step) {
    // Readers that let each field below name only its JSON key; whole gives 0 for a fractional
    // number such as a kind of 2.5, because QJsonValue::toInt accepts only whole values.
    const auto number = [&step](const char* key) {
        return step.value(QLatin1String(key)).toDouble();
    };
    const auto whole = [&step](const char* key) {
        return step.value(QLatin1String(key)).toInt();
    };
    const auto text = [&step](const char* key) {
        return step.value(QLatin1String(key)).toString();
    };
    // Designated initialisers must keep RouteStep's declaration order; each JSON key matches its
    // field's name.
    return RouteStep{
        .kind = whole("kind"),
        .terminalNumber = whole("terminalNumber"),
        .turnAngle = number("turnAngle"),
        .exitNumber = whole("exitNumber"),
        .roadName = text("roadName"),
        .routeName = text("routeName"),
        .accumulatedDistance = number("accumulatedDistance"),
        .accumulatedTime = number("accumulatedTime"),
        .tollName = text("tollName"),
        .tollCurrency = text("tollCurrency"),
        .carToll = number("carToll"),
        .lorryToll = number("lorryToll"),
        .motorcycleToll = number("motorcycleToll"),
        .ferryDirection = whole("ferryDirection"),
        .coordinate = coordinateFrom(step.value(QLatin1String("coordinate"))),
    };
}

} // namespace

RoutePlanner::RoutePlanner(RoutePlannerDelegate* delegate, QObject* parent)
    : QObject(parent)
    , m_delegate(delegate)
    , m_urlTemplate(ServiceUrlTemplate::fromBundle(kConstantsKey))
    , m_request(new MapServiceRequest([this](const QJsonObject& reply) { deliverRoute(reply); },
                                      [this](const foundation::Error& error) { deliverFailure(error); },
                                      this)) {}

// Each endpoint becomes a comma-joined value with seven decimals before percent-encoding, so from
// (59.9, 10.75) fills {from} with 59.9000000,10.7500000.
void RoutePlanner::planRoute(const Coordinate& from, const Coordinate& to) {
    m_request->get(m_urlTemplate.urlWith({{QStringLiteral("from"), ServiceUrlTemplate::coordinateValue(from)},
                                          {QStringLiteral("to"), ServiceUrlTemplate::coordinateValue(to)}}));
}

// Needs no planner or network state, so any reply already in hand can be parsed. A section that is
// missing leaves the box corners at 0 and 0, no steps or geometry, and a time of 0.
RouteReply RoutePlanner::routeFromReply(const QJsonObject& reply) {
    RouteReply route;
    const QJsonObject box = reply.value(QLatin1String("box")).toObject();
    route.box = BoundingBox{coordinateFrom(box.value(QLatin1String("southWest"))),
                            coordinateFrom(box.value(QLatin1String("northEast")))};
    // Steps and geometry keep the order of the reply's arrays; a value that is not an array adds
    // nothing.
    for (const QJsonValue step : reply.value(QLatin1String("steps")).toArray()) {
        route.steps.append(stepFrom(step.toObject()));
    }
    for (const QJsonValue point : reply.value(QLatin1String("geometry")).toArray()) {
        route.geometry.append(coordinateFrom(point));
    }
    route.timeMinutes = reply.value(QLatin1String("timeMinutes")).toDouble();
    return route;
}

// The reply is parsed only when a delegate is there to receive it.
void RoutePlanner::deliverRoute(const QJsonObject& reply) {
    if (RoutePlannerDelegate* delegate = m_delegate.get()) {
        delegate->routePlannerDidFindRoute(this, routeFromReply(reply).toDictionary());
    }
}

void RoutePlanner::deliverFailure(const foundation::Error& error) {
    if (RoutePlannerDelegate* delegate = m_delegate.get()) {
        delegate->routePlannerDidFail(this, error);
    }
}

} // namespace mapkit
