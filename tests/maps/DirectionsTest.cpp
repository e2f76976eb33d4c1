/*
 * Checks how Directions reads a route dictionary built by RouteReply::toDictionary and what it
 * derives from it. The box, steps, geometry and time are carried over, the distance comes from the
 * steps' accumulated distances, and toll costs are summed per vehicle class over toll-station
 * steps only. The static formatters turn metres and minutes into Norwegian texts. Dictionaries
 * with missing, null or wrongly typed values read as an empty route, and description gives a
 * one-line log text.
 */
#include <gtest/gtest.h>

#include "maps/Directions.h"
#include "platform/mapkit/RouteReply.h"

using mapkit::RouteReply;
using mapkit::RouteStep;

namespace {

// Builds a step with only its kind and accumulated distance set; every other field keeps its
// default.
RouteStep stepAt(double metres, int kind = RouteStep::Road) {
    RouteStep step;
    step.kind = kind;
    step.accumulatedDistance = metres;
    return step;
}

RouteStep tollStation(double metres, double car, double lorry, double motorcycle) {
    RouteStep step = stepAt(metres, RouteStep::TollStation);
    step.carToll = car;
    step.lorryToll = lorry;
    step.motorcycleToll = motorcycle;
    return step;
}

TEST(DirectionsTest, ReadsTheRouteDictionary) {
    RouteReply reply;
    reply.box = {{59.90, 10.70}, {59.95, 10.80}};
    reply.steps = {stepAt(0, RouteStep::TerminalPoint), stepAt(850.5),
                   stepAt(12345.6, RouteStep::TerminalPoint)};
    reply.geometry = {{59.90, 10.70}, {59.93, 10.75}, {59.95, 10.80}};
    reply.timeMinutes = 17.5;

    const Directions directions(reply.toDictionary());

    EXPECT_EQ(directions.box(), reply.box);
    EXPECT_EQ(directions.directions(), reply.steps);
    EXPECT_EQ(directions.coordinates(), reply.geometry);
    EXPECT_DOUBLE_EQ(directions.costTime(), 17.5);
    // Of the three steps, the last one's accumulated distance of 12345.6 m becomes the route
    // distance, shown as "12.3 km". The 17.5 minutes show as "17 minutter", with the fraction
    // dropped.
    EXPECT_DOUBLE_EQ(directions.distance(), 12345.6);
    EXPECT_EQ(directions.distanceFormatted(), QStringLiteral("12.3 km"));
    EXPECT_EQ(directions.timeFormatted(), QStringLiteral("17 minutter"));
}

// The toll sums per vehicle class over every toll station, and nothing from other steps.
struct TollCase {
    const char* name;
    QList<RouteStep> steps;
    double car;
    double lorry;
    double motorcycle;
    bool hasTollCost;
};

class DirectionsTollTest : public testing::TestWithParam<TollCase> {};

TEST_P(DirectionsTollTest, SumsEachVehicleClass) {
    RouteReply reply;
    reply.steps = GetParam().steps;
    const Directions directions(reply.toDictionary());

    EXPECT_DOUBLE_EQ(directions.costTollCar(), GetParam().car);
    EXPECT_DOUBLE_EQ(directions.costTollLorry(), GetParam().lorry);
    EXPECT_DOUBLE_EQ(directions.costTollMc(), GetParam().motorcycle);
    EXPECT_EQ(directions.hasTollCost(), GetParam().hasTollCost);
}

// A road step that still carries toll amounts of 99. It shows that amounts on non-station steps
// are never added.
RouteStep pricedRoad() {
    RouteStep step = tollStation(100, 99, 99, 99);
    step.kind = RouteStep::Road;
    return step;
}

// In TwoStations the car sum is 25 + 12.5 = 37.5, the lorry sum is 50 + 0 and the motorcycle sum
// is 10 + 5. FreeStation shows that a station with all-zero prices gives hasTollCost false, while
// MotorcyclesOnly shows that one non-zero class is enough for true.
INSTANTIATE_TEST_SUITE_P(
    Routes, DirectionsTollTest,
    testing::Values(
        TollCase{"NoTollStation", {stepAt(0), pricedRoad(), stepAt(500)}, 0, 0, 0, false},
        TollCase{"OneStation", {stepAt(0), tollStation(100, 25, 50, 10), stepAt(500)}, 25, 50, 10, true},
        TollCase{"TwoStations",
                 {tollStation(100, 25, 50, 10), pricedRoad(), tollStation(200, 12.5, 0, 5)},
                 37.5,
                 50,
                 15,
                 true},
        TollCase{"MotorcyclesOnly", {tollStation(100, 0, 0, 10)}, 0, 0, 10, true},
        TollCase{"FreeStation", {tollStation(100, 0, 0, 0)}, 0, 0, 0, false}),
    [](const testing::TestParamInfo<TollCase>& info) { return std::string(info.param.name); });

// The distance and time texts.
struct TextCase {
    QString (*format)(double);
    double value;
    const char* text;
};

class FormatTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(FormatTextTest, Text) {
    EXPECT_EQ(GetParam().format(GetParam().value), QString::fromUtf8(GetParam().text));
}

// Pointers to the two static formatters, matching TextCase's QString(*)(double) field.
const auto distance = &Directions::formatDistance;
const auto time = &Directions::formatTime;

// Values below 1100 m print as whole metres and values from 1100 up as kilometres with one
// decimal. The threshold is tested on the raw value, so 1099.6 rounds to "1100 m" rather than
// switching to km, and 1149 prints "1.1 km".
INSTANTIATE_TEST_SUITE_P(Distances, FormatTextTest,
                         testing::Values(TextCase{distance, 0, "0 m"}, TextCase{distance, 999.4, "999 m"},
                                         TextCase{distance, 1099, "1099 m"},
                                         // An exact tie rounds to even, as printf rounds it.
                                         TextCase{distance, 1098.5, "1098 m"},
                                         TextCase{distance, 1099.6, "1100 m"},
                                         TextCase{distance, 1100, "1.1 km"},
                                         TextCase{distance, 1149, "1.1 km"},
                                         TextCase{distance, 12345.6, "12.3 km"}));

// Up to 60 the minutes are truncated, so 59.9 gives "59 minutter" and 60 stays in minutes. Above
// 60 the text splits into hours and minutes after truncation, so 185.7 becomes 185, which is 3
// hours and 5 minutes. A count of one takes the singular "minutt" or "time".
INSTANTIATE_TEST_SUITE_P(Times, FormatTextTest,
                         testing::Values(TextCase{time, 0, "0 minutter"}, TextCase{time, 1, "1 minutt"},
                                         TextCase{time, 1.9, "1 minutt"}, TextCase{time, 59.9, "59 minutter"},
                                         TextCase{time, 60, "60 minutter"},
                                         TextCase{time, 60.5, "1 time og 0 minutter"},
                                         TextCase{time, 61, "1 time og 1 minutt"},
                                         TextCase{time, 90, "1 time og 30 minutter"},
                                         TextCase{time, 120, "2 timer og 0 minutter"},
                                         TextCase{time, 185.7, "3 timer og 5 minutter"}));

TEST(DirectionsTest, ARouteUnderAMinuteTakesOneMinute) {
    RouteReply reply;
    reply.timeMinutes = 0.4;
    // Unlike formatTime(0), which gives "0 minutter", timeFormatted reports a route shorter than a
    // minute as one minute.
    EXPECT_EQ(Directions(reply.toDictionary()).timeFormatted(), QStringLiteral("1 minutt"));
}

// Dictionaries that lack keys or hold something else under them read as an empty route.
struct MalformedCase {
    const char* name;
    QVariantMap route;
};

class MalformedRouteTest : public testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedRouteTest, ReadsAsAnEmptyRoute) {
    const Directions directions(GetParam().route);

    EXPECT_EQ(directions.box(), mapkit::BoundingBox());
    EXPECT_TRUE(directions.directions().isEmpty());
    EXPECT_TRUE(directions.coordinates().isEmpty());
    EXPECT_DOUBLE_EQ(directions.costTime(), 0);
    EXPECT_DOUBLE_EQ(directions.distance(), 0);
    EXPECT_FALSE(directions.hasTollCost());
    EXPECT_EQ(directions.distanceFormatted(), QStringLiteral("0 m"));
    EXPECT_EQ(directions.timeFormatted(), QStringLiteral("1 minutt"));
    // Even an empty route gives a non-empty description, and its time text still reads "1 minutt".
    EXPECT_FALSE(directions.description().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Routes, MalformedRouteTest,
    testing::Values(MalformedCase{"Empty", {}},
                    MalformedCase{"WrongTypes",
                                  {{QStringLiteral("BBox"), QStringLiteral("box")},
                                   {QStringLiteral("Description"), QVariantList{QStringLiteral("left"), 3}},
                                   {QStringLiteral("Geometry"), 42},
                                   {QStringLiteral("RouteCost"), QStringLiteral("12")}}},
                    MalformedCase{
                        "NullValues",
                        {{QStringLiteral("BBox"), QVariant()},
                         {QStringLiteral("Description"), QVariant()},
                         {QStringLiteral("Geometry"), QVariant()},
                         {QStringLiteral("RouteCost"), QVariantMap{{QStringLiteral("time"), QVariant()}}}}},
                    MalformedCase{"TimeNotANumber",
                                  {{QStringLiteral("RouteCost"),
                                    QVariantMap{{QStringLiteral("time"), QStringLiteral("soon")}}}}}),
    [](const testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

TEST(DirectionsTest, DescribesItselfForTheLog) {
    RouteReply reply;
    RouteStep step = stepAt(1500.3);
    step.routeName = QStringLiteral("E6");
    step.accumulatedTime = 2.5;
    step.coordinate = {59.5, 10.25};
    reply.steps = {step};
    reply.geometry = {{59.5, 10.25}};
    reply.box = {{59, 10}, {60, 11}};
    reply.timeMinutes = 3.4;

    // The log text gives the time, then the box with its northeast corner before its southwest
    // one, then each step with route name, coordinate, distance in mtr and time in min, then the
    // coordinates. Every coordinate prints y before x with six decimals and a CRS tag.
    EXPECT_EQ(Directions(reply.toDictionary()).description(),
              QStringLiteral(
                  "Time: 3.4, box: NE: y=11.000000, x=60.000000, CRS: 4326, SW: y=10.000000, "
                  "x=59.000000, CRS: 4326, directions: (E6: y=10.250000, x=59.500000, CRS: 4326, "
                  "dist: 1500.3 mtr, time: 2.5 min), coordinates: (y=10.250000, x=59.500000, CRS: 4326)"));
}

} // namespace
