#include "RouteApp.h"

#include "platform/foundation/Strings.h"
#include "platform/settings/AppSettingsPage.h"

namespace {

// A route from the own position while the position is switched off in the settings page, and on
// again: the own position is used only while it is allowed.
using RoutePositionAccessTest = RouteApp;

AlertView* positionRefusal() {
    AlertView* alert = RunningApp::shownAlert();
    return alert && alert->message() == foundation::Strings::localized("ErrorLocationAccessNotGranted")
               ? alert
               : nullptr;
}

// "Endre rute" fills the form with the route's ends, the own position as an empty field: as the
// start, or as the destination after "Snu retning". With the position off, "Vis rute" shows the
// refusal and plans nothing; once the refusal's "Settings" has switched it on, it plans.
TEST_P(RoutePositionAccessTest, TheEditedRouteShowsTheRefusalForTheOwnPositionWhileItIsOff) {
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "own position as the destination" : "own position as the start");
        DirectionsController* route = openRouteFromOwnPosition();
        ASSERT_NE(route, nullptr);
        if (reversed) {
            app.tap(route->directionsContainer()->revertRouteBtn());
            ASSERT_TRUE(waitForRoute(route));
        }
        flipPositionInTheSettingsPage();
        app.tap(route->directionsContainer()->editButton());
        StartDirectionsView* form = shownForm();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ((reversed ? form->toField() : form->fromField())->text(), QString());

        const int routes = app.server.requestCount(QStringLiteral("/maps/route"));
        app.tap(form->startButton());
        AlertView* refused = positionRefusal();
        ASSERT_NE(refused, nullptr);
        EXPECT_EQ(shownForm(), form);
        EXPECT_EQ(app.server.requestCount(QStringLiteral("/maps/route")), routes);

        ASSERT_TRUE(app.switchOnFromRefusal(refused, app.settingsPage.positionSwitch()));
        app.settingsPage.close();
        app.tap(form->startButton());
        auto* edited = app.frontAs<DirectionsController>();
        ASSERT_NE(edited, nullptr);
        EXPECT_TRUE(app.waitFor([planner = edited->manager()->routePlanner()] {
            return planner->notPlanning() && !planner->lastRoute().isEmpty();
        }));
        app.backToMenu();
    }
}

// The route map shows the own position and follows it with its locate button only while the
// position is allowed; switched on again, the next fix brings both back.
TEST_P(RoutePositionAccessTest, TheRouteMapLetsGoOfTheOwnPositionWhileItIsOff) {
    DirectionsController* route = openRouteFromOwnPosition();
    ASSERT_NE(route, nullptr);
    showMap(route);
    DirectionsManager* manager = route->manager();
    const auto showsPositionDot = [manager] {
        return manager->myLocation() && manager->map()->annotations().contains(manager->myLocation());
    };
    ASSERT_TRUE(showsPositionDot());
    app.tap(manager->mapToggleButton());
    ASSERT_TRUE(manager->isTrackingUserLocation());

    flipPositionInTheSettingsPage();
    EXPECT_FALSE(showsPositionDot());
    EXPECT_FALSE(manager->isTrackingUserLocation());
    EXPECT_TRUE(manager->centeredUserView()->isHidden());
    app.tap(manager->mapToggleButton());
    EXPECT_FALSE(manager->isTrackingUserLocation());
    EXPECT_TRUE(manager->centeredUserView()->isHidden());

    flipPositionInTheSettingsPage();
    ASSERT_TRUE(app.deliverPosition());
    app.settle();
    EXPECT_TRUE(showsPositionDot());
    app.tap(manager->mapToggleButton());
    EXPECT_TRUE(manager->isTrackingUserLocation());
    EXPECT_FALSE(manager->centeredUserView()->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Devices, RoutePositionAccessTest, testing::Values(ui::Idiom::Phone, ui::Idiom::Pad),
                         idiomName);

} // namespace
