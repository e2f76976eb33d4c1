#include "RouteApp.h"

#include "platform/foundation/Strings.h"
#include "platform/settings/AppSettingsPage.h"

namespace {

AlertView* positionRefusal() {
    AlertView* alert = RunningApp::shownAlert();
    return alert && alert->message() == foundation::Strings::localized("ErrorLocationAccessNotGranted")
               ? alert
               : nullptr;
}

// Where the route form holds the own position, an empty field: the start left empty in the form the
// main menu opens, or an end "Endre rute" takes over from a route, the start or, after "Snu
// retning", the destination.
enum class OwnPositionField { EmptyStart, TakenOverStart, TakenOverDestination };

// A route from the own position while the position is switched off in the settings page, and on
// again: the own position is used only while it is allowed.
class RoutePositionAccessTest : public RouteApp {
protected:
    // The form with the own position in the field, the position switched off; nullptr when it
    // could not be filled.
    StartDirectionsView* formWithOwnPositionWhileItIsOff(OwnPositionField field) {
        if (field == OwnPositionField::EmptyStart) {
            StartDirectionsView* form = openRouteForm();
            if (!form || !typeAndWaitForSuggestions(form->toField(), form->toSuggestions(), "Hansenl"))
                return nullptr;
            tapRow(form->toSuggestions(), 0);
            flipPositionInTheSettingsPage();
            return form;
        }
        DirectionsController* route = openRouteFromOwnPosition();
        if (!route)
            return nullptr;
        if (field == OwnPositionField::TakenOverDestination) {
            app.tap(route->directionsContainer()->revertRouteBtn());
            if (!waitForRoute(route))
                return nullptr;
        }
        flipPositionInTheSettingsPage();
        app.tap(route->directionsContainer()->editButton());
        return shownForm();
    }
};

// With the position off, "Vis rute" on a route that takes the own position shows the refusal and
// plans nothing; once the refusal's "Settings" has switched it on, it plans.
TEST_P(RoutePositionAccessTest, TheFormShowsTheRefusalForTheOwnPositionWhileItIsOff) {
    const std::pair<OwnPositionField, const char*> fields[] = {
        {OwnPositionField::EmptyStart, "the start left empty"},
        {OwnPositionField::TakenOverStart, "the own position taken over as the start"},
        {OwnPositionField::TakenOverDestination, "the own position taken over as the destination"}};
    for (const auto& [field, name] : fields) {
        SCOPED_TRACE(name);
        StartDirectionsView* form = formWithOwnPositionWhileItIsOff(field);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(
            (field == OwnPositionField::TakenOverDestination ? form->toField() : form->fromField())->text(),
            QString());

        const int routes = app.server.requestCount(QStringLiteral("/maps/route"));
        app.tap(form->startButton());
        AlertView* refused = positionRefusal();
        ASSERT_NE(refused, nullptr);
        ASSERT_EQ(shownForm(), form);
        EXPECT_EQ(app.server.requestCount(QStringLiteral("/maps/route")), routes);

        ASSERT_TRUE(app.switchOnFromRefusal(refused, app.settingsPage.positionSwitch()));
        app.settingsPage.close();
        app.tap(form->startButton());
        auto* route = app.frontAs<DirectionsController>();
        ASSERT_NE(route, nullptr);
        // A route that starts at the own position waits for its first fix.
        app.deliverPosition();
        EXPECT_TRUE(app.waitFor([planner = route->manager()->routePlanner()] {
            return planner->notPlanning() && !planner->lastRoute().isEmpty();
        }));
        app.backToMenu();
    }
}

// Closes the refusal with its "Ok"; false when none shows.
bool closeTheRefusal(RunningApp& app) {
    AlertView* refused = positionRefusal();
    if (!refused)
        return false;
    app.tap(refused->buttonAtIndex(refused->proceedButtonIndex()));
    return ui::DialogView::shownDialogs().isEmpty();
}

// On a route from the own position with the position off, "Snu retning" and the map's update button
// show the refusal, and nothing is planned or turned; once the refusal's "Settings" has switched the
// position on, the update button plans again.
TEST_P(RoutePositionAccessTest, TheRouteScreenShowsTheRefusalForTheOwnPositionWhileItIsOff) {
    DirectionsController* route = openRouteFromOwnPosition();
    ASSERT_NE(route, nullptr);
    DirectionsView* list = route->directionsContainer();
    DirectionsManager* manager = route->manager();
    const QString from = list->lblFrom()->text();
    flipPositionInTheSettingsPage();
    const int routes = app.server.requestCount(QStringLiteral("/maps/route"));

    app.tap(list->revertRouteBtn());
    ASSERT_TRUE(closeTheRefusal(app));
    EXPECT_EQ(list->lblFrom()->text(), from);
    EXPECT_EQ(manager->routePlanner()->start()->title(), from);
    showMap(route);
    app.tap(manager->updateRouteButton());
    ASSERT_TRUE(closeTheRefusal(app));
    EXPECT_EQ(app.server.requestCount(QStringLiteral("/maps/route")), routes);

    app.tap(manager->updateRouteButton());
    ASSERT_TRUE(app.switchOnFromRefusal(positionRefusal(), app.settingsPage.positionSwitch()));
    app.settingsPage.close();
    app.tap(manager->updateRouteButton());
    EXPECT_TRUE(app.waitFor(
        [this, routes] { return app.server.requestCount(QStringLiteral("/maps/route")) == routes + 1; }));
}

// The route map shows the own position and follows it with its locate button only while the
// position is allowed, the button showing the refusal otherwise; switched on again, the next fix
// brings both back.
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
    EXPECT_TRUE(closeTheRefusal(app));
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
