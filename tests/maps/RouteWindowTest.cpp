/*
 * Checks the route screen as the launched app shows it, once on a phone and once on a tablet. It
 * covers where the map buttons and end labels sit, and what a failed or overlapping route request
 * does to the alerts, the map flags and the turn list. Each test opens a route through the
 * RouteApp fixture and drives it by taps. It steers the fixture's server with a pushed fault or
 * the down switch to make the route request slow or fail. The waiting helpers pump events until a
 * request count, a route or a dialog appears, so each check runs after the asynchronous work it
 * depends on.
 */
#include "RouteApp.h"

#include <algorithm>

#include "maps/RoutePointView.h"
#include "platform/foundation/Strings.h"
#include "platform/location/Authorization.h"

namespace {

using RouteWindowTest = RouteApp;

// Converts the view's bounds into window coordinates (a null target view), so that views with
// different superviews can be compared rect for rect.
QRectF onScreen(const ui::View* view) {
    return view->convertRect(view->bounds(), nullptr);
}

TEST_P(RouteWindowTest, TheMapButtonsLieInTheMapAndAnswerTaps) {
    DirectionsController* route = openRouteFromOwnPosition();
    ASSERT_NE(route, nullptr);
    showMap(route);
    DirectionsManager* manager = route->manager();
    const QRectF map = onScreen(manager->map());

    // Each button must lie wholly inside the map, which holds when the intersection equals the
    // button's own rect. It must also be what the window's hit test finds at its center, so no
    // other view covers it.
    for (ui::Button* button : {manager->mapToggleButton(), manager->updateRouteButton()}) {
        EXPECT_EQ(map.intersected(onScreen(button)), onScreen(button));
        EXPECT_EQ(app.window()->hitTest(onScreen(button).center()), button);
    }
    EXPECT_EQ(onScreen(manager->centeredUserView()).center(), map.center());

    // The route requests are counted before the tap, so the wait can demand exactly one more.
    const int routes = app.server.requestCount(QStringLiteral("/maps/route"));
    app.tap(manager->updateRouteButton());
    EXPECT_TRUE(
        app.waitFor([&] { return app.server.requestCount(QStringLiteral("/maps/route")) == routes + 1; }));
    // The new route must have arrived before the toggle is tapped; otherwise the reply could reset
    // the tracking state that the next checks read.
    ASSERT_TRUE(waitForRoute(route));
    app.tap(manager->mapToggleButton());
    EXPECT_TRUE(manager->isTrackingUserLocation());
    EXPECT_FALSE(manager->centeredUserView()->isHidden());
}

TEST_P(RouteWindowTest, TheToEndStandsTenPointsUnderTheFromEnd) {
    DirectionsController* route = openRouteFromOwnPosition();
    ASSERT_NE(route, nullptr);
    const DirectionsView* list = route->directionsContainer();
    ASSERT_TRUE(list->isVisible());
    // An exact comparison: a from label whose frame ends at y = 50 needs the top of both to-labels
    // at exactly 60.
    const double toTop = list->lblFrom()->frame().bottom() + 10;
    EXPECT_EQ(list->lblToHeading()->frame().top(), toTop);
    EXPECT_EQ(list->lblTo()->frame().top(), toTop);
}

TEST_P(RouteWindowTest, AFailureWhileTheEditFormIsOnTopClosesOnlyItsAlert) {
    StartDirectionsView* form = openFilledRouteForm();
    ASSERT_NE(form, nullptr);
    // Without position access no waiting alert covers the route screen while its plan is asked.
    location::Authorization::setStatus(location::Denied);
    // The route reply's headers are held back for two seconds and then answered with status 500.
    // This leaves time to open the edit form while the request is still pending.
    app.server.pushFault(
        devserver::Fault{.status = 500, .headerDelayMs = 2000, .pathPrefix = QStringLiteral("/maps/route")});
    app.tap(form->startButton());
    auto* route = app.frontAs<DirectionsController>();
    ASSERT_NE(route, nullptr);

    app.tap(route->directionsContainer()->editButton());
    StartDirectionsView* editForm = shownForm();
    ASSERT_NE(editForm, nullptr);
    // The failure alert only appears once the delayed reply fails, which is after the edit form is
    // already on top.
    ASSERT_TRUE(processEventsUntil([] { return !ui::DialogView::shownDialogs().isEmpty(); }));
    auto* failure = qobject_cast<AlertView*>(ui::DialogView::shownDialogs().last());
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->message(),
              foundation::Strings::localized(QStringLiteral("DirectionsAlertDirectionsFailed")));
    // Dismisses the failure through its first button; the checks below show that this closes that
    // alert alone.
    app.tap(failure->buttonAtIndex(0));

    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    // The edit form stays the shown form, and the route screen stays on the controller stack
    // beneath it.
    EXPECT_EQ(shownForm(), editForm);
    EXPECT_TRUE(app.delegate.controllerStack().contains(route));
}

// Counts only the list's RoutePointView rows and skips any other subview of the container; a list
// with no turns gives 0.
qsizetype turnRows(const DirectionsView* list) {
    const QList<ui::View*> rows = list->routePoints()->subviews();
    return std::count_if(rows.cbegin(), rows.cend(),
                         [](const ui::View* row) { return qobject_cast<const RoutePointView*>(row); });
}

// True only when the topmost shown dialog is an AlertView with exactly this message. No dialogs,
// or a dialog of another kind on top, gives false.
bool showsAlertSaying(const QString& message) {
    const QList<ui::DialogView*> dialogs = ui::DialogView::shownDialogs();
    auto* alert = dialogs.isEmpty() ? nullptr : qobject_cast<AlertView*>(dialogs.last());
    return alert && alert->message() == message;
}

// The flags and the list show the reversed ends from the moment the reverse is asked for; a
// route that does not come leaves them so, with no turns of the other direction in the list.
TEST_P(RouteWindowTest, AReverseThatFailsShowsTheReversedEndsOnTheMapAndInTheList) {
    DirectionsController* route = openRouteFromOwnPosition();
    ASSERT_NE(route, nullptr);
    DirectionsView* list = route->directionsContainer();
    const DirectionsRoutePlanner* planner = route->manager()->routePlanner();
    const QString fromText = list->lblFrom()->text();
    const QString toText = list->lblTo()->text();
    ASSERT_NE(fromText, toText);
    // The flag positions are recorded before the reverse, so the swap can be checked against them
    // after the failure.
    const mapkit::Coordinate startFlag = planner->start()->position();
    const mapkit::Coordinate endFlag = planner->end()->position();
    ASSERT_GT(turnRows(list), 0);

    // With the server down, the request for the reversed route fails, and that failure raises the
    // alert the wait looks for.
    app.server.setDown(true);
    app.tap(list->revertRouteBtn());
    ASSERT_TRUE(processEventsUntil([] {
        return showsAlertSaying(
            foundation::Strings::localized(QStringLiteral("DirectionsAlertDirectionsFailed")));
    }));
    EXPECT_EQ(planner->start()->position(), endFlag);
    EXPECT_EQ(planner->end()->position(), startFlag);
    EXPECT_EQ(list->lblFrom()->text(), toText);
    EXPECT_EQ(list->lblTo()->text(), fromText);
    // An empty summary and no turn rows show that the turns of the old direction were cleared
    // rather than left under the reversed ends.
    EXPECT_TRUE(list->summary()->subviews().isEmpty());
    EXPECT_EQ(turnRows(list), 0);
}

// A reverse asked for while the route is on its way would be dropped by the planner: it changes
// nothing, and the route that comes shows on the map and in the list alike.
TEST_P(RouteWindowTest, AReverseAskedForWhileTheRouteIsOnItsWayChangesNothing) {
    StartDirectionsView* form = openFilledRouteForm();
    ASSERT_NE(form, nullptr);
    const QString fromName = form->fromField()->text();
    const QString toName = form->toField()->text();
    // Without position access no waiting alert covers the route screen while its plan is asked.
    location::Authorization::setStatus(location::Denied);
    // A fault with only a one-second header delay and no status keeps the first route request in
    // flight during the reverse tap, and then lets it succeed.
    app.server.pushFault(
        devserver::Fault{.headerDelayMs = 1000, .pathPrefix = QStringLiteral("/maps/route")});
    app.tap(form->startButton());
    auto* route = app.frontAs<DirectionsController>();
    ASSERT_NE(route, nullptr);
    // Precondition: the planner must still be planning when the reverse is tapped, or the test
    // would not exercise a reverse during a pending route.
    ASSERT_FALSE(route->manager()->routePlanner()->notPlanning());

    app.tap(route->directionsContainer()->revertRouteBtn());
    ASSERT_TRUE(waitForRoute(route));
    // A single route request in total shows that the reverse sent none of its own.
    EXPECT_EQ(app.server.requestCount(QStringLiteral("/maps/route")), 1);
    EXPECT_EQ(route->manager()->from()->name(), fromName);
    EXPECT_EQ(route->directionsContainer()->lblFrom()->text(), fromName);
    EXPECT_EQ(route->directionsContainer()->lblTo()->text(), toName);
    // The start flag's title matches the from field as well, so the map and the list agree on the
    // unreversed ends.
    EXPECT_EQ(route->manager()->routePlanner()->start()->title(), fromName);
}

// Every test runs once with the phone idiom and once with the pad idiom, and idiomName names each
// instance.
INSTANTIATE_TEST_SUITE_P(Devices, RouteWindowTest, testing::Values(ui::Idiom::Phone, ui::Idiom::Pad),
                         idiomName);

} // namespace
