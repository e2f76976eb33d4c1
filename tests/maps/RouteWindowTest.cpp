#include "RouteApp.h"

#include "maps/DirectionsPhoneController.h"
#include "platform/foundation/Strings.h"
#include "platform/location/Authorization.h"

namespace {

using RouteWindowTest = RouteApp;

// On the phone the map is one of the mode switch's choices; the tablet always shows it.
void showMap(RunningApp& app, DirectionsController* route) {
    if (auto* phone = qobject_cast<DirectionsPhoneController*>(route)) {
        ui::SegmentedControl* modes = phone->segmentControl();
        ui::TouchRouter::shared().tap(app.window(),
                                      modes->convertPoint(modes->segmentRects().at(1).center(), nullptr));
        app.settle();
    }
}

QRectF onScreen(const ui::View* view) {
    return view->convertRect(view->bounds(), nullptr);
}

TEST_P(RouteWindowTest, TheMapButtonsLieInTheMapAndAnswerTaps) {
    DirectionsController* route = openRouteFromOwnPosition();
    ASSERT_NE(route, nullptr);
    showMap(app, route);
    DirectionsManager* manager = route->manager();
    const QRectF map = onScreen(manager->map());

    for (ui::Button* button : {manager->mapToggleButton(), manager->updateRouteButton()}) {
        EXPECT_EQ(map.intersected(onScreen(button)), onScreen(button));
        EXPECT_EQ(app.window()->hitTest(onScreen(button).center()), button);
    }
    EXPECT_EQ(onScreen(manager->centeredUserView()).center(), map.center());

    const int routes = app.server.requestCount(QStringLiteral("/maps/route"));
    app.tap(manager->updateRouteButton());
    EXPECT_TRUE(
        app.waitFor([&] { return app.server.requestCount(QStringLiteral("/maps/route")) == routes + 1; }));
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
    const double toTop = list->lblFrom()->frame().bottom() + 10;
    EXPECT_EQ(list->lblToHeading()->frame().top(), toTop);
    EXPECT_EQ(list->lblTo()->frame().top(), toTop);
}

TEST_P(RouteWindowTest, AFailureWhileTheEditFormIsOnTopClosesOnlyItsAlert) {
    StartDirectionsView* form = openRouteForm();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(typeAndWaitForSuggestions(form->fromField(), form->fromSuggestions(), "Hansenb"));
    tapRow(form->fromSuggestions(), 0);
    ASSERT_TRUE(typeAndWaitForSuggestions(form->toField(), form->toSuggestions(), "Hansenl"));
    tapRow(form->toSuggestions(), 0);
    // Without position access no waiting alert covers the route screen while its plan is asked.
    location::Authorization::setStatus(location::Denied);
    app.server.pushFault(
        devserver::Fault{.status = 500, .headerDelayMs = 2000, .pathPrefix = QStringLiteral("/maps/route")});
    app.tap(form->startButton());
    auto* route = app.frontAs<DirectionsController>();
    ASSERT_NE(route, nullptr);

    app.tap(route->directionsContainer()->editButton());
    StartDirectionsView* editForm = shownForm();
    ASSERT_NE(editForm, nullptr);
    ASSERT_TRUE(processEventsUntil([] { return !ui::DialogView::shownDialogs().isEmpty(); }));
    auto* failure = qobject_cast<AlertView*>(ui::DialogView::shownDialogs().last());
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->message(),
              foundation::Strings::localized(QStringLiteral("DirectionsAlertDirectionsFailed")));
    app.tap(failure->buttonAtIndex(0));

    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    EXPECT_EQ(shownForm(), editForm);
    EXPECT_TRUE(app.delegate.controllerStack().contains(route));
}

INSTANTIATE_TEST_SUITE_P(Devices, RouteWindowTest, testing::Values(ui::Idiom::Phone, ui::Idiom::Pad),
                         idiomName);

} // namespace
