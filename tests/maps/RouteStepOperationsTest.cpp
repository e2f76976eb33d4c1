/*
 * Checks how RouteStepOperations turns a RouteStep into an icon name, an image and a Norwegian
 * turn-by-turn text. Parameterized suites cover the junction angle boundaries, each step kind, and
 * toll prices under a fixed C locale. Two plain tests cover the Norwegian number format and
 * whether icon names load as images. The expected strings keep the exact spacing the code
 * produces, including trailing and doubled spaces.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "maps/RouteStepOperations.h"

using mapkit::RouteStep;

namespace {

// Shared road, route, toll and currency names, reused across the cases.
const QString kStorgata = QStringLiteral("Storgata");
const QString kE6 = QStringLiteral("E6");
const QString kNordby = QStringLiteral("Nordby");
const QString kNok = QStringLiteral("NOK");

// A junction's turn, read through its icon and its text, at and around every angle boundary.
struct TurnCase {
    // The signed turn angle in degrees; negative values are left turns.
    double angle;
    const char* icon;
    const char* text;
};

class JunctionTurnTest : public testing::TestWithParam<TurnCase> {};

TEST_P(JunctionTurnTest, IconAndTextFollowTheAngle) {
    // Only the kind and angle are set, so no name follows the turn text and each turn text ends
    // with its bare trailing space.
    const RouteStep turn{.kind = RouteStep::Junction, .turnAngle = GetParam().angle};
    EXPECT_EQ(RouteStepOperations::iconName(turn), QString::fromUtf8(GetParam().icon));
    EXPECT_EQ(RouteStepOperations::humanDescription(turn), QString::fromUtf8(GetParam().text));
}

// The cases fix these boundaries: a magnitude up to 10 continues, above 10 and below 30 is slight,
// 30 through 100 is a plain turn, and above 100 is sharp. For example, -100 is a plain left and
// -100.1 a sharp left.
INSTANTIATE_TEST_SUITE_P(
    Angles, JunctionTurnTest,
    testing::Values(TurnCase{-180, "route_turn_sharp_left.png", "Sving skarpt til venstre "},
                    TurnCase{-100.1, "route_turn_sharp_left.png", "Sving skarpt til venstre "},
                    TurnCase{-100, "route_turn_left.png", "Sving til venstre "},
                    TurnCase{-30, "route_turn_left.png", "Sving til venstre "},
                    TurnCase{-29.9, "route_turn_slight_left.png", "Sving slakt til venstre "},
                    TurnCase{-10.1, "route_turn_slight_left.png", "Sving slakt til venstre "},
                    TurnCase{-10, "route_continue.png", "Fortsett"},
                    TurnCase{0, "route_continue.png", "Fortsett"},
                    TurnCase{10, "route_continue.png", "Fortsett"},
                    TurnCase{10.1, "route_turn_slight_right.png", "Sving slakt til høyre "},
                    TurnCase{29.9, "route_turn_slight_right.png", "Sving slakt til høyre "},
                    TurnCase{30, "route_turn_right.png", "Sving til høyre "},
                    TurnCase{100, "route_turn_right.png", "Sving til høyre "},
                    TurnCase{100.1, "route_turn_sharp_right.png", "Sving skarpt til høyre "},
                    TurnCase{180, "route_turn_sharp_right.png", "Sving skarpt til høyre "}));

// Each kind of step: its icon and its full turn-by-turn text.
struct StepCase {
    const char* name;
    // The step under test, built with designated initializers; fields not named keep their
    // defaults.
    RouteStep step;
    const char* icon;
    const char* text;
};

class StepTextTest : public testing::TestWithParam<StepCase> {};

TEST_P(StepTextTest, IconAndText) {
    EXPECT_EQ(RouteStepOperations::iconName(GetParam().step), QString::fromUtf8(GetParam().icon));
    EXPECT_EQ(RouteStepOperations::humanDescription(GetParam().step), QString::fromUtf8(GetParam().text));
}

// terminalNumber 1 marks the destination, otherwise the start. The road name is appended with no
// separator ("StartStorgata"). A different route name is written as "route / road", a matching one
// only once, and a route name alone not at all. Kind 42 yields only the name part.
INSTANTIATE_TEST_SUITE_P(
    Kinds, StepTextTest,
    testing::Values(
        StepCase{"Start", {.kind = RouteStep::TerminalPoint}, "route_start.png", "Start"},
        StepCase{"StartOnNamedRoad",
                 {.kind = RouteStep::TerminalPoint, .roadName = kStorgata},
                 "route_start.png",
                 "StartStorgata"},
        StepCase{
            "Destination", {.kind = RouteStep::TerminalPoint, .terminalNumber = 1}, "route_end.png", "Mål"},
        StepCase{"LeftIntoNamedRoad",
                 {.kind = RouteStep::Junction, .turnAngle = -45, .roadName = kStorgata},
                 "route_turn_left.png",
                 "Sving til venstre inn Storgata"},
        StepCase{"LeftIntoRoadOfAnotherRoute",
                 {.kind = RouteStep::Junction, .turnAngle = -45, .roadName = kStorgata, .routeName = kE6},
                 "route_turn_left.png",
                 "Sving til venstre inn  E6 / Storgata"},
        StepCase{"StraightOnNamedRoad",
                 {.kind = RouteStep::Junction, .turnAngle = 5, .roadName = kStorgata},
                 "route_continue.png",
                 "Fortsett på Storgata"},
        StepCase{"RoundaboutOntoRoad",
                 {.kind = RouteStep::Roundabout, .exitNumber = 2, .roadName = kStorgata},
                 "route_roundabout.png",
                 "Ta 2. avkjøring i rundkjøring inn på Storgata"},
        StepCase{"RoundaboutOntoItsRoute",
                 {.kind = RouteStep::Roundabout, .exitNumber = 3, .roadName = kE6, .routeName = kE6},
                 "route_roundabout.png",
                 "Ta 3. avkjøring i rundkjøring inn på E6"},
        StepCase{"RoundaboutUnnamed",
                 {.kind = RouteStep::Roundabout, .exitNumber = 1},
                 "route_roundabout.png",
                 "Ta 1. avkjøring i rundkjøring "},
        StepCase{"Road",
                 {.kind = RouteStep::Road, .roadName = kStorgata},
                 "route_continue.png",
                 "Fortsett på Storgata"},
        StepCase{"RoadUnnamed", {.kind = RouteStep::Road}, "route_continue.png", "Fortsett"},
        StepCase{"RouteNameAloneIsNotWritten",
                 {.kind = RouteStep::Road, .routeName = kE6},
                 "route_continue.png",
                 "Fortsett"},
        StepCase{"UTurn", {.kind = RouteStep::UTurn}, "", "Snu "},
        StepCase{"FerryOn",
                 {.kind = RouteStep::Ferry, .roadName = QStringLiteral("Moss-Horten"), .ferryDirection = 0},
                 "route_ferry.png",
                 "Fergeforbindelse Moss-Horten"},
        StepCase{"FerryOff",
                 {.kind = RouteStep::Ferry, .roadName = kStorgata, .ferryDirection = 1},
                 "",
                 "Kjør av ferge inn på Storgata"},
        StepCase{"ContinueInto",
                 {.kind = RouteStep::ContinueInto, .roadName = kStorgata},
                 "",
                 "Fortsett inn på Storgata"},
        StepCase{"SpeedCamera",
                 {.kind = RouteStep::SpeedCamera, .roadName = kStorgata},
                 "route_speed_cam.png",
                 "FotoboksStorgata"},
        StepCase{"TollStation",
                 {.kind = RouteStep::TollStation,
                  .tollName = kNordby,
                  .tollCurrency = kNok,
                  .carToll = 25,
                  .lorryToll = 50,
                  .motorcycleToll = 10},
                 "route_toll.png",
                 "Bomstasjon  - Nordby: 25 NOK/50 NOK"},
        StepCase{"Initial", {.kind = RouteStep::Initial, .roadName = kStorgata}, "", "Storgata"},
        StepCase{"PointOfInterest", {.kind = RouteStep::PointOfInterest}, "", ""},
        StepCase{"UnknownKind", {.kind = 42, .roadName = kStorgata, .routeName = kE6}, "", " E6 / Storgata"}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// The prices of a toll station: car first, then the lorry after "/", no motorcycle price.
struct StationTollCase {
    // The case name becomes the test instance's name through the lambda at the end of the suite.
    const char* name;
    RouteStep step;
    const char* text;
};

// Amounts are written in the locale's number format; these cases use the C locale's.
class TollStationTextTest : public testing::TestWithParam<StationTollCase> {
protected:
    // Fixing the C locale gives a '.' decimal separator whatever the machine's locale is.
    TollStationTextTest() { QLocale::setDefault(QLocale::c()); }
    ~TollStationTextTest() override { QLocale::setDefault(m_saved); }

private:
    // The member is initialized before the constructor body runs, so it holds the default locale
    // from before the switch, and the destructor restores it.
    const QLocale m_saved;
};

TEST_P(TollStationTextTest, Text) {
    EXPECT_EQ(RouteStepOperations::humanDescription(GetParam().step), QString::fromUtf8(GetParam().text));
}

// The motorcycle price is never written, and with no car or lorry price the colon part is dropped.
// Without a toll name only " - name" is missing, leaving "Bomstasjon :". The price 1234.567 shows
// as 1234.57, and a road name follows the prices directly.
INSTANTIATE_TEST_SUITE_P(
    Prices, TollStationTextTest,
    testing::Values(
        StationTollCase{"CarOnly",
                        {.kind = RouteStep::TollStation,
                         .tollName = kNordby,
                         .tollCurrency = kNok,
                         .carToll = 25,
                         .motorcycleToll = 10},
                        "Bomstasjon  - Nordby: 25 NOK"},
        StationTollCase{
            "LorryOnly",
            {.kind = RouteStep::TollStation, .tollName = kNordby, .tollCurrency = kNok, .lorryToll = 50},
            "Bomstasjon  - Nordby: 50 NOK"},
        StationTollCase{
            "MotorcycleOnly",
            {.kind = RouteStep::TollStation, .tollName = kNordby, .tollCurrency = kNok, .motorcycleToll = 10},
            "Bomstasjon  - Nordby"},
        StationTollCase{
            "Unnamed",
            {.kind = RouteStep::TollStation, .tollCurrency = kNok, .carToll = 25, .lorryToll = 50},
            "Bomstasjon : 25 NOK/50 NOK"},
        StationTollCase{
            "Decimals",
            {.kind = RouteStep::TollStation, .tollCurrency = kNok, .carToll = 12.5, .lorryToll = 1234.567},
            "Bomstasjon : 12.5 NOK/1234.57 NOK"},
        StationTollCase{"RoadAfterPrices",
                        {.kind = RouteStep::TollStation,
                         .roadName = kStorgata,
                         .tollName = kNordby,
                         .tollCurrency = kNok,
                         .carToll = 25},
                        "Bomstasjon  - Nordby: 25 NOKStorgata"}),
    [](const testing::TestParamInfo<StationTollCase>& info) { return std::string(info.param.name); });

// The Norwegian locale writes a comma, and 1234,57 shows that no thousands grouping is added. The
// saved locale is restored afterwards for the tests that follow.
TEST(TollStationLocaleTest, PricesUseTheLocaleDecimalSeparatorWithoutGrouping) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
    const RouteStep toll{
        .kind = RouteStep::TollStation, .tollCurrency = kNok, .carToll = 12.5, .lorryToll = 1234.567};
    EXPECT_EQ(RouteStepOperations::humanDescription(toll),
              QStringLiteral("Bomstasjon : 12,5 NOK/1234,57 NOK"));
    QLocale::setDefault(saved);
}

TEST(RouteStepIconTest, EveryIconIsInTheBundle) {
    // One step per icon-bearing kind, plus a junction in each angle band, so every icon name the
    // code can return for these kinds is loaded.
    const QList<RouteStep> steps = {
        {.kind = RouteStep::TerminalPoint},
        {.kind = RouteStep::TerminalPoint, .terminalNumber = 1},
        {.kind = RouteStep::Junction, .turnAngle = -150},
        {.kind = RouteStep::Junction, .turnAngle = -50},
        {.kind = RouteStep::Junction, .turnAngle = -20},
        {.kind = RouteStep::Junction, .turnAngle = 0},
        {.kind = RouteStep::Junction, .turnAngle = 20},
        {.kind = RouteStep::Junction, .turnAngle = 50},
        {.kind = RouteStep::Junction, .turnAngle = 150},
        {.kind = RouteStep::Roundabout},
        {.kind = RouteStep::Ferry},
        {.kind = RouteStep::SpeedCamera},
        {.kind = RouteStep::TollStation},
    };
    // A null image fails the check, and the failure message prints the icon name that did not
    // load.
    for (const RouteStep& step : steps)
        EXPECT_FALSE(RouteStepOperations::icon(step).isNull())
            << RouteStepOperations::iconName(step).toStdString();
}

// A U-turn and a ferry leaving the boat have an empty icon name, and the test checks that both
// give a null image.
TEST(RouteStepIconTest, StepsWithoutAnIconHaveNoImage) {
    EXPECT_TRUE(RouteStepOperations::icon({.kind = RouteStep::UTurn}).isNull());
    EXPECT_TRUE(RouteStepOperations::icon({.kind = RouteStep::Ferry, .ferryDirection = 1}).isNull());
}

} // namespace
