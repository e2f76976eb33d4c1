#include "RouteApp.h"

#include "../app/journeys/CompanyDetailsInTheApp.h"

#include <QFontMetricsF>

#include "platform/foundation/Format.h"
#include "platform/foundation/Strings.h"
#include "support/ServicePaths.h"

namespace {

using RouteFormWindowTest = RouteApp;

// Each step closes a list in a different way: Escape empties it but keeps the field editing, Tab
// moves the keyboard and closes the list of the field left, and a tap outside the list ends
// editing.
TEST_P(RouteFormWindowTest, AListClosesOnEscapeOnTabToTheOtherFieldAndOnATouchOnTheForm) {
    StartDirectionsView* form = openRouteForm();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(typeAndWaitForSuggestions(form->fromField(), form->fromSuggestions(), "Hansenb"));
    press(form->fromField(), Qt::Key_Escape);
    EXPECT_TRUE(form->fromSuggestions()->items().isEmpty());
    EXPECT_TRUE(form->fromField()->isEditing());

    // The field still edits after Escape, so one more letter starts a new lookup; the loop waits
    // for its reply because Tab only shows something while a list is open.
    app.type(form->fromField(), "a");
    ASSERT_TRUE(processEventsUntil([form] { return !form->fromSuggestions()->items().isEmpty(); }));
    press(form->fromField(), Qt::Key_Tab);
    EXPECT_TRUE(form->toField()->isEditing());
    EXPECT_TRUE(form->fromSuggestions()->items().isEmpty());

    ASSERT_TRUE(typeAndWaitForSuggestions(form->toField(), form->toSuggestions(), "Hansenl"));
    EXPECT_TRUE(form->fromSuggestions()->items().isEmpty());
    press(form->toField(), Qt::Key_Tab);
    // Tab from the destination wraps round to the start and Backtab goes back, so the two fields
    // form a cycle in both directions.
    EXPECT_TRUE(form->fromField()->isEditing());
    EXPECT_TRUE(form->toSuggestions()->items().isEmpty());
    press(form->fromField(), Qt::Key_Backtab);
    EXPECT_TRUE(form->toField()->isEditing());
    // The point is centred across the form, 10 points above its bottom edge; the assert keeps it
    // off the list, so the tap lands on the form rather than on a row.
    const QPointF besideTheList(form->bounds().width() / 2, form->bounds().height() - 10);
    ASSERT_FALSE(form->toSuggestions()->frame().contains(besideTheList));
    // The point is converted to window coordinates with a nullptr target and routed from the
    // window, as a real touch would arrive.
    ui::TouchRouter::shared().tap(app.window(), form->convertPoint(besideTheList, nullptr));
    app.settle();
    EXPECT_FALSE(form->toField()->isEditing());
    EXPECT_TRUE(form->toSuggestions()->items().isEmpty());
}

TEST_P(RouteFormWindowTest, DownAndReturnPickASuggestionAndEscapeLeavesOnceNoListShows) {
    StartDirectionsView* form = openRouteForm();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(typeAndWaitForSuggestions(form->toField(), form->toSuggestions(), "Hansenl"));
    // Taken before the keys so the pick can be compared by pointer identity; Down selects the
    // first row and Return picks it, filling the field with that row's text.
    const std::shared_ptr<QVSuggestionsItem> first = form->toSuggestions()->items().first();
    app.press(Qt::Key_Down);
    app.press(Qt::Key_Return);
    EXPECT_TRUE(form->toSuggestions()->items().isEmpty());
    EXPECT_EQ(form->chosenTo(), first);
    EXPECT_EQ(form->toField()->text(), first->suggestionText());

    ASSERT_TRUE(typeAndWaitForSuggestions(form->fromField(), form->fromSuggestions(), "Hansenb"));
    // The first Escape only closes the list and the form stays shown; the second, with no list
    // open, leaves the form, so one controller remains on the stack.
    app.press(Qt::Key_Escape);
    EXPECT_TRUE(form->fromSuggestions()->items().isEmpty());
    EXPECT_EQ(shownForm(), form);
    app.press(Qt::Key_Escape);
    EXPECT_EQ(app.delegate.controllerStack().size(), 1);
}

// The form opens with the keyboard in its first empty field, so typing goes there at once: the
// start on the main menu's empty form, and again on the edit form of the route that a company's
// route row opens, which starts at the own position.
TEST_P(RouteFormWindowTest, TypingGoesIntoTheFirstEmptyFieldAsTheFormOpens) {
    StartDirectionsView* form = openRouteForm();
    ASSERT_NE(form, nullptr);
    app.typeKeys(QStringLiteral("Hansenb"));
    EXPECT_EQ(form->fromField()->text(), QStringLiteral("Hansenb"));
    // Going back to the menu lets the second half start from a company's details page.
    app.backToMenu();

    DetailsScrollView* page = openACompanysDetails(app);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(tapActionRow(app, page, "DirectionsFromHereTitle"));
    auto* route = app.frontAs<DirectionsController>();
    ASSERT_NE(route, nullptr);
    // A route from here waits for a position fix before it plans, so the fix is delivered before
    // waiting for the route.
    ASSERT_TRUE(app.deliverPosition() && waitForRoute(route));
    app.tap(route->directionsContainer()->editButton());
    form = shownForm();
    ASSERT_NE(form, nullptr);
    // The own position appears as an empty start and the company as the destination, so the typed
    // keys must land in the empty start.
    ASSERT_TRUE(form->fromField()->text().isEmpty());
    ASSERT_FALSE(form->toField()->text().isEmpty());
    app.typeKeys(QStringLiteral("Hansenb"));
    EXPECT_EQ(form->fromField()->text(), QStringLiteral("Hansenb"));
}

// The edit form of a route whose ends are both named gives the keyboard to the destination, the
// cursor after its text, so typing goes on there at once.
TEST_P(RouteFormWindowTest, TypingGoesOnAtTheEndOfTheDestinationWhenBothEndsAreNamed) {
    StartDirectionsView* form = openFilledRouteForm();
    ASSERT_NE(form, nullptr);
    app.tap(form->startButton());
    auto* route = app.frontAs<DirectionsController>();
    ASSERT_NE(route, nullptr);
    ASSERT_TRUE(waitForRoute(route));
    app.tap(route->directionsContainer()->editButton());
    form = shownForm();
    ASSERT_NE(form, nullptr);
    // Both texts are captured before typing, so the test can show that the keys extend only the
    // destination.
    const QString from = form->fromField()->text();
    const QString to = form->toField()->text();
    ASSERT_FALSE(from.isEmpty());
    ASSERT_FALSE(to.isEmpty());

    app.typeKeys(QStringLiteral(" 2"));
    EXPECT_EQ(form->toField()->text(), to + QStringLiteral(" 2"));
    EXPECT_EQ(form->fromField()->text(), from);
}

// Builds the expected not-found message by filling the localized template with the typed place.
QString placeNotFound(const QString& place) {
    return foundation::Format::fill(foundation::Strings::localized(QStringLiteral("DirectionsPlaceNotFound")),
                                    {place});
}

// Return does what "Vis rute" does in each state of the form, unless it picks a suggestion: it says
// that the destination is missing or which typed place was not picked, or it starts the route.
TEST_P(RouteFormWindowTest, ReturnDoesWhatTheStartButtonDoes) {
    StartDirectionsView* form = openRouteForm();
    ASSERT_NE(form, nullptr);
    // Presses Return; the message of the alert it brought, which Return then closes.
    const auto alertAfterReturn = [this] {
        app.press(Qt::Key_Return);
        const AlertView* alert = RunningApp::shownAlert();
        const QString message = alert ? alert->message() : QString();
        if (alert)
            app.press(Qt::Key_Return);
        return message;
    };
    // With both fields empty, Return reports the missing destination.
    EXPECT_EQ(alertAfterReturn(), foundation::Strings::localized(QStringLiteral("DirectionsToEmpty")));

    ASSERT_TRUE(typeAndWaitForSuggestions(form->toField(), form->toSuggestions(), "Hansenl"));
    // The list shows but nothing is picked, so Return reports the typed text as not found and the
    // form stays open.
    EXPECT_EQ(alertAfterReturn(), placeNotFound(QStringLiteral("Hansenl")));
    EXPECT_EQ(shownForm(), form);
    // Clearing makes the next typing start a fresh lookup for the same text.
    form->toField()->clearButtonTapped();
    ASSERT_TRUE(typeAndWaitForSuggestions(form->toField(), form->toSuggestions(), "Hansenl"));
    app.press(Qt::Key_Down);
    app.press(Qt::Key_Return);
    ASSERT_NE(form->chosenTo(), nullptr);
    // With a list open, Down and Return pick a suggestion instead of starting, so no dialog
    // appears.
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());

    app.press(Qt::Key_Backtab);
    ASSERT_TRUE(form->fromField()->isEditing());
    app.typeKeys(QStringLiteral("Ha"));
    // Waiting for the lookup to end leaves the start holding a typed but unpicked text when Return
    // is pressed.
    ASSERT_TRUE(processEventsUntilExchangesEnd());
    EXPECT_EQ(alertAfterReturn(), placeNotFound(QStringLiteral("Ha")));
    // Two backspaces empty the start, which then stands for the own position; with a picked
    // destination, Return starts the route.
    app.press(Qt::Key_Backspace);
    app.press(Qt::Key_Backspace);
    ASSERT_TRUE(form->fromField()->text().isEmpty());
    app.press(Qt::Key_Return);
    EXPECT_NE(app.frontAs<DirectionsController>(), nullptr);
}

TEST_P(RouteFormWindowTest, SuggestionsForAFieldLeftBeforeTheyCameAreDropped) {
    StartDirectionsView* form = openRouteForm();
    ASSERT_NE(form, nullptr);
    app.tap(form->fromField());
    // The lookup's reply can come only once the field was left: nothing runs the event loop between.
    app.type(form->fromField(), "Ha");
    press(form->fromField(), Qt::Key_Tab);
    ASSERT_TRUE(form->toField()->isEditing());
    // Waits until exactly one lookup has reached the server, the one for the start, and then until
    // all exchanges end, so its reply has been handled.
    ASSERT_TRUE(processEventsUntil([this] { return app.server.requestCount(kAddressLookupPath) == 1; }));
    ASSERT_TRUE(processEventsUntilExchangesEnd());

    // Neither list takes the reply: the start's field was left, and the reply does not belong to
    // the destination.
    EXPECT_TRUE(form->toSuggestions()->items().isEmpty());
    EXPECT_TRUE(form->fromSuggestions()->items().isEmpty());
}

TEST_P(RouteFormWindowTest, PlacesTheLookupCannotFindAreSaidNotToBeFound) {
    StartDirectionsView* form = openRouteForm();
    ASSERT_NE(form, nullptr);
    const QString notFound = foundation::Strings::localized(QStringLiteral("DirectionsPlaceNotFound"));
    app.tap(form->fromField());
    app.type(form->fromField(), "Nowhere at all");
    app.tap(form->toField());
    app.type(form->toField(), "Neverland");
    ASSERT_TRUE(
        processEventsUntil([] { return !ui::Application::shared().isNetworkActivityIndicatorVisible(); }));
    app.settle();
    EXPECT_TRUE(form->toSuggestions()->items().isEmpty());

    // The unfound destination is reported first; once a destination is picked, the start's unfound
    // text is reported instead.
    app.tap(form->startButton());
    ASSERT_EQ(ui::DialogView::shownDialogs().size(), 1);
    auto* alert = qobject_cast<AlertView*>(ui::DialogView::shownDialogs().first());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), foundation::Format::fill(notFound, {QStringLiteral("Neverland")}));
    app.tap(alert->buttonAtIndex(0));

    form->toField()->clearButtonTapped();
    ASSERT_TRUE(typeAndWaitForSuggestions(form->toField(), form->toSuggestions(), "Hansenl"));
    tapRow(form->toSuggestions(), 0);
    app.tap(form->startButton());
    ASSERT_EQ(ui::DialogView::shownDialogs().size(), 1);
    alert = qobject_cast<AlertView*>(ui::DialogView::shownDialogs().first());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), foundation::Format::fill(notFound, {QStringLiteral("Nowhere at all")}));
    EXPECT_EQ(shownForm(), form);
}

QString unreachableText() {
    return foundation::Strings::localized(QStringLiteral("ErrorConnectionTimedOutKey"));
}

// The service down, its lookup's error is the list's one row, and shows whole.
TEST_P(RouteFormWindowTest, AFailedLookupShowsItsWholeMessage) {
    StartDirectionsView* form = openRouteForm();
    ASSERT_NE(form, nullptr);
    // With the service down the lookup still fills the list, with one row holding the error text.
    app.server.setDown(true);
    ASSERT_TRUE(typeAndWaitForSuggestions(form->toField(), form->toSuggestions(), "Hansenl"));
    app.settle();
    QVSuggestionsView* list = form->toSuggestions();
    ASSERT_EQ(list->items().size(), 1);
    ASSERT_EQ(list->items().first()->suggestionText(), unreachableText());

    ui::TableViewCell* row = list->table()->cellForRowAtIndexPath(ui::IndexPath{0, 0});
    ASSERT_NE(row, nullptr);
    const ui::Label* text = row->textLabel();
    // Spaces are stripped before comparing because wrapping may drop them at line ends; the joined
    // lines must still hold the whole message.
    EXPECT_EQ(text->drawnLines().join(QString()).remove(QLatin1Char(' ')),
              unreachableText().remove(QLatin1Char(' ')));
    // The drawn lines, at their font's line height, must fit within the label, and the label must
    // lie inside the list, so no line is clipped.
    const double linesHeight = QFontMetricsF(text->drawnFont()).height() * text->drawnLines().size();
    EXPECT_LE(linesHeight, text->bounds().height());
    EXPECT_TRUE(list->bounds().contains(text->convertRect(text->bounds(), list)))
        << "the list is " << list->bounds().height() << " points high";
}

// Starting with a text whose lookup could not reach the service says so, not that nothing was found.
TEST_P(RouteFormWindowTest, StartingWithTheServiceDownSaysItCannotBeReached) {
    StartDirectionsView* form = openRouteForm();
    ASSERT_NE(form, nullptr);
    app.server.setDown(true);
    ASSERT_TRUE(typeAndWaitForSuggestions(form->toField(), form->toSuggestions(), "Hansenl"));
    // The row closes the list, picking nothing.
    tapRow(form->toSuggestions(), 0);
    ASSERT_TRUE(form->toSuggestions()->items().isEmpty());

    // The destination holds only unpicked text from a failed lookup, so starting must report the
    // connection error.
    app.tap(form->startButton());
    ASSERT_EQ(ui::DialogView::shownDialogs().size(), 1);
    auto* alert = qobject_cast<AlertView*>(ui::DialogView::shownDialogs().first());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), unreachableText());
    app.tap(alert->buttonAtIndex(0));

    // Back up, the same text is found.
    app.server.setDown(false);
    form->toField()->clearButtonTapped();
    ASSERT_TRUE(typeAndWaitForSuggestions(form->toField(), form->toSuggestions(), "Hansenl"));
    // Once the service is up again, the first row is a real suggestion rather than the error text.
    EXPECT_NE(form->toSuggestions()->items().first()->suggestionText(), unreachableText());
}

// Each test runs once per idiom; idiomName names each instance.
INSTANTIATE_TEST_SUITE_P(Devices, RouteFormWindowTest, testing::Values(ui::Idiom::Phone, ui::Idiom::Pad),
                         idiomName);

using TabletRouteFormWindowTest = RouteApp;

TEST_P(TabletRouteFormWindowTest, ATapOnTheMapBesideTheFormClosesTheList) {
    StartDirectionsView* form = openRouteForm();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(typeAndWaitForSuggestions(form->toField(), form->toSuggestions(), "Hansenl"));
    // On the pad, the front controller is the tablet screen, which shows the map beside the form.
    auto* screen = app.frontAs<StartDirectionsTabletViewController>();
    ASSERT_NE(screen, nullptr);

    app.tap(screen->tabletView()->mapView());
    EXPECT_FALSE(form->toField()->isEditing());
    EXPECT_TRUE(form->toSuggestions()->items().isEmpty());
}

// The map beside the form exists only in the tablet layout, so this suite runs only on the pad
// idiom.
INSTANTIATE_TEST_SUITE_P(Devices, TabletRouteFormWindowTest, testing::Values(ui::Idiom::Pad), idiomName);

} // namespace
