/*
 * Answers the route and reverse-geocoding endpoints with JSON built from the request's positions
 * and the shared Directory. Each handler parses its positions with positionOf and answers 400 when
 * one is missing or malformed. Otherwise route builds invented geometry in routeBetween.
 * reverseGeocode searches the directory's located entries twice: once for the nearest entry of any
 * kind, and once for the nearest place within the radius.
 */
#include "RouteService.h"

#include "devserver/Router.h"

#include <QJsonArray>

#include <algorithm>

namespace devserver {

namespace {
// Distances are divided by this to give minutes, so 10000 m takes 10 minutes.
constexpr double kMetresPerMinute = 1000; // 60 km/h
// The bend's sideways offset as a share of the straight line.
constexpr double kBend = 0.1;

// Latitude goes under "x" and longitude under "y" in every coordinate these replies hold.
QJsonObject coordinate(const Position& position) {
    return {{"x", position.lat}, {"y", position.lon}};
}

Position between(const Position& from, const Position& to, double share) {
    return {from.lat + (to.lat - from.lat) * share, from.lon + (to.lon - from.lon) * share};
}

QJsonObject step(int kind, const Position& at, double metres) {
    return {{"kind", kind},
            {"coordinate", coordinate(at)},
            {"accumulatedDistance", metres},
            {"accumulatedTime", metres / kMetresPerMinute}};
}

QJsonObject named(QJsonObject step, const QString& roadName, const QString& routeName) {
    step.insert("roadName", roadName);
    step.insert("routeName", routeName);
    return step;
}

QString upper(const QJsonObject& object, const char* key) {
    return object.value(QLatin1String(key)).toString().toUpper();
}
} // namespace

RouteService::RouteService(std::shared_ptr<const Directory> directory)
    : m_directory(std::move(directory)) {}

// The route handler captures nothing, but the reverse-geocode handler captures this, so the
// service must outlive the router it was added to.
void RouteService::addRoutes(Router& router) const {
    router.add("GET", QStringLiteral("/maps/route"),
               [](const RecordedRequest& request, const QStringList&) { return route(request); });
    router.add(
        "GET", QStringLiteral("/maps/reversegeocode"),
        [this](const RecordedRequest& request, const QStringList&) { return reverseGeocode(request); });
}

HttpReply RouteService::route(const RecordedRequest& request) {
    const auto from = positionOf(request, QStringLiteral("from"));
    const auto to = positionOf(request, QStringLiteral("to"));
    if (!from || !to)
        return HttpReply::badRequest(QStringLiteral("from and to must each be latitude,longitude"));
    return HttpReply::json(routeBetween(*from, *to));
}

HttpReply RouteService::reverseGeocode(const RecordedRequest& request) const {
    const auto position = positionOf(request, QStringLiteral("position"));
    if (!position)
        return HttpReply::badRequest(QStringLiteral("position must be latitude,longitude"));
    return HttpReply::json(
        {{"ReverseGeocodeResult", QJsonObject{{"NearestAddress", nearestAddress(*position)},
                                              {"NearestPlaceName", nearestPlaceName(*position)}}}});
}

std::optional<Position> RouteService::positionOf(const RecordedRequest& request, const QString& key) {
    const QStringList parts = request.query.queryItemValue(key, QUrl::FullyDecoded).split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    bool latOk = false;
    bool lonOk = false;
    const Position position{parts[0].toDouble(&latOk), parts[1].toDouble(&lonOk)};
    if (!latOk || !lonOk)
        return std::nullopt;
    return position;
}

// Start, a road leaving it, a right turn at the bend, a toll station past it on long routes, and
// the destination.
QJsonObject RouteService::routeBetween(const Position& from, const Position& to) {
    const double metres = GeoDistance::metres(from, to);
    // The bend sits beside the midpoint, offset by a tenth of the line turned a quarter: from
    // (59,10) to (60,10) the midpoint is (59.5,10) and the bend is (59.5,9.9).
    const Position bend{between(from, to, 0.5).lat + (to.lon - from.lon) * kBend,
                        between(from, to, 0.5).lon - (to.lat - from.lat) * kBend};
    // Steps carry accumulated shares of the straight distance: 0 at the start, 5 % on the road, 50
    // % at the junction, 75 % at any toll station and 100 % at the destination, even though the
    // drawn path through the bend is longer.
    QJsonObject junction = named(step(1, bend, metres * 0.5), "KIRKEVEIEN", "E6");
    junction.insert("turnAngle", 45);
    QJsonArray steps{step(0, from, 0),
                     named(step(3, between(from, bend, 0.1), metres * 0.05), "STORGATA", "RV4"), junction};
    if (metres >= kTollDistanceMetres) {
        QJsonObject toll = named(step(12, between(bend, to, 0.5), metres * 0.75), "KIRKEVEIEN", "E6");
        toll.insert("tollName", "Bomring Oslo");
        toll.insert("tollCurrency", "NOK");
        toll.insert("carToll", 25);
        toll.insert("lorryToll", 50);
        toll.insert("motorcycleToll", 10);
        steps.append(toll);
    }
    QJsonObject destination = step(0, to, metres);
    destination.insert("terminalNumber", 1);
    steps.append(destination);

    // The box spans all three geometry points, so the bend can widen it beyond from and to.
    const QJsonObject box{
        {"southWest",
         coordinate({std::min({from.lat, bend.lat, to.lat}), std::min({from.lon, bend.lon, to.lon})})},
        {"northEast",
         coordinate({std::max({from.lat, bend.lat, to.lat}), std::max({from.lon, bend.lon, to.lon})})}};
    return {{"box", box},
            {"steps", steps},
            {"geometry", QJsonArray{coordinate(from), coordinate(bend), coordinate(to)}},
            {"timeMinutes", metres / kMetresPerMinute}};
}

QJsonValue RouteService::nearestPlaceName(const Position& position) const {
    const Directory::Entry* nearest = nullptr;
    // Starting at the radius means no entry farther than 500 m qualifies. Because the test is <=,
    // an entry at exactly the radius counts, and a later entry at the same distance replaces an
    // earlier one.
    double nearestMetres = kPlaceNameRadiusMetres;
    for (const Directory::Entry* entry : m_directory->located()) {
        const double metres = GeoDistance::metres(position, *entry->position);
        if (entry->kind == Directory::Kind::Place && metres <= nearestMetres) {
            nearest = entry;
            nearestMetres = metres;
        }
    }
    if (!nearest)
        return QJsonValue::Null;
    return QJsonObject{{"Name", upper(nearest->hit(), "postArea")}, {"Distance", nearestMetres}};
}

QJsonValue RouteService::nearestAddress(const Position& position) const {
    const Directory::Entry* nearest = nullptr;
    // Entries of every kind compete here. The strict < keeps the first of equally near entries,
    // and nearestMetres is only read once an entry has been taken.
    double nearestMetres = 0;
    for (const Directory::Entry* entry : m_directory->located()) {
        const double metres = GeoDistance::metres(position, *entry->position);
        if (!nearest || metres < nearestMetres) {
            nearest = entry;
            nearestMetres = metres;
        }
    }
    if (!nearest)
        return QJsonValue::Null;
    const QJsonObject hit = nearest->record.value(QStringLiteral("hit")).toObject();
    // A place's hit holds the address fields itself; other entries keep them under streetAddress.
    const QJsonObject address =
        nearest->kind == Directory::Kind::Place ? hit : hit.value(QStringLiteral("streetAddress")).toObject();
    // House joins street and house number and then trims, so a missing number leaves just the
    // street with no trailing space.
    return QJsonObject{
        {"House",
         QStringLiteral("%1 %2").arg(upper(address, "street"), upper(address, "houseNumber")).trimmed()},
        {"RoadName", upper(address, "street")},
        {"Zip", address.value(QStringLiteral("postCode")).toString()},
        {"MunicipalityName", upper(address, "municipal")},
        {"Distance", nearestMetres}};
}

} // namespace devserver
