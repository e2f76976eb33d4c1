/*
 * Exercises the phone route form: the address lookup as text is typed, the picking of suggestions,
 * and starting either a route or an alert from the chosen ends. The fixture places a navigation
 * controller in a 320 by 568 phone window, pushes the form's screen onto it and keeps that
 * screen's StartDirectionsView. Typing reaches the field's line edit as key presses, and a pick
 * calls the suggestion list's selection handler directly, as a tap on a row would. The lookup
 * requests are read back from the server's records, so each test can check which queries were sent
 * and what the lists show once events have been processed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "RouteScreenFixture.h"

#include "maps/DirectionsPhoneController.h"
#include "maps/StartDirectionsPhoneViewController.h"
#include "platform/foundation/Format.h"
#include "platform/ui/Window.h"
#include "support/EventLoop.h"
#include "support/ServicePaths.h"

namespace {

class StartDirectionsPhoneViewControllerTest : public RouteScreenFixture {
protected:
    StartDirectionsPhoneViewControllerTest()
        : RouteScreenFixture(ui::Idiom::Phone, QSizeF(320, 568)) {
        // The navigation view has to be in a shown, active window before the push, so that fields
        // can take focus and receive key events.
        window.addSubview(navigation.view());
        window.show();
        QApplication::setActiveWindow(&window);
        navigation.pushViewController(screen, false);
        form = screen->startDirectionsView();
    }
    // Detaches the navigation view from this class's window member. Members of the derived class
    // are destroyed before those of the base fixture that holds the navigation.
    ~StartDirectionsPhoneViewControllerTest() override { navigation.view()->removeFromSuperview(); }

    // Makes the field first responder, then sends one key press per character that carries only
    // its text (key code 0); no key releases are sent.
    void type(ui::TextField* field, const QString& text) {
        field->becomeFirstResponder();
        for (const QChar character : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
            QCoreApplication::sendEvent(field->lineEdit(), &press);
        }
    }
    // The suggestion texts in list order; empty when the list shows nothing.
    static QStringList texts(const QVSuggestionsView* list) {
        QStringList shown;
        for (const auto& item : list->items())
            shown.append(item->suggestionText());
        return shown;
    }
    // The decoded "q" value of every address lookup request, in the order the server recorded
    // them; other paths are skipped.
    QStringList lookupQueries() const {
        QStringList queries;
        for (const devserver::RecordedRequest& request : service.server.requests()) {
            if (request.path == kAddressLookupPath)
                queries.append(request.query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded));
        }
        return queries;
    }
    // Types into the field and waits for its suggestions.
    bool typeAndWait(ui::TextField* field, QVSuggestionsView* list, const QString& text) {
        type(field, text);
        // Gives false when no suggestion appears before processEventsUntil gives up.
        return processEventsUntil([&] { return !list->items().isEmpty(); });
    }
    void pick(QVSuggestionsView* list, int row) {
        // Calls the table's selection delegate for section 0 and the given row, the same path a
        // tap on that row takes.
        list->tableViewDidSelectRowAtIndexPath(list->table(), ui::IndexPath{0, row});
    }

    ui::Window window;
    // Created here and pushed in the constructor, after the window is shown.
    StartDirectionsPhoneViewController* screen = new StartDirectionsPhoneViewController;
    StartDirectionsView* form = nullptr;
};

TEST_F(StartDirectionsPhoneViewControllerTest, TheLookupStartsAtTheSecondCharacterThatIsNotBlank) {
    EXPECT_EQ(form->fromField()->placeholder(), "Din posisjon");
    EXPECT_EQ(form->toField()->placeholder(), "Sted");
    // " H" holds only one character that is not blank, so no lookup may be sent. Waiting for all
    // exchanges to end makes sure none was merely still on its way.
    type(form->toField(), " H");
    ASSERT_TRUE(processEventsUntilExchangesEnd());
    EXPECT_TRUE(lookupQueries().isEmpty());

    // The second character that is not blank triggers the first lookup, and the leading blank is
    // not part of its query.
    type(form->toField(), "a");
    ASSERT_TRUE(processEventsUntil([&] { return !lookupQueries().isEmpty(); }));
    EXPECT_EQ(lookupQueries(), QStringList{"Ha"});

    type(form->toField(), "nsenl");
    // Each further character triggers another lookup; the wait is for the one carrying the whole
    // text.
    ASSERT_TRUE(processEventsUntil([&] { return lookupQueries().contains("Hansenl"); }));
    ASSERT_TRUE(processEventsUntil([&] {
        const QStringList shown = texts(form->toSuggestions());
        return !shown.isEmpty() && shown.first().startsWith("Hansenløkka");
    }));
    for (const QString& text : texts(form->toSuggestions()))
        EXPECT_TRUE(text.startsWith("Hansenløkka")) << text.toStdString();
    EXPECT_TRUE(form->fromSuggestions()->items().isEmpty());
    // The to-suggestions list must begin exactly at the bottom edge of the to-field.
    EXPECT_EQ(form->toSuggestions()->frame().top(), form->toField()->frame().bottom());
}

TEST_F(StartDirectionsPhoneViewControllerTest, OfTwoQuickLookupsOnlyTheSecondIsShown) {
    form->toField()->becomeFirstResponder();
    // Two lookups sent back to back: the reply to the first must not replace the suggestions of
    // the second.
    form->getSuggestionsFromServer("Hansenl");
    form->getSuggestionsFromServer("Hansenbakken 10");
    ASSERT_TRUE(processEventsUntil([&] { return !form->toSuggestions()->items().isEmpty(); }));
    // Waiting until every exchange has ended gives a late reply to the first lookup its chance to
    // arrive before the check.
    ASSERT_TRUE(processEventsUntilExchangesEnd());
    EXPECT_EQ(texts(form->toSuggestions()), QStringList{"Hansenbakken 10, 0589 Oslo"});
    EXPECT_EQ(lookupQueries().last(), "Hansenbakken 10");
}

TEST_F(StartDirectionsPhoneViewControllerTest,
       StartingWithTheOwnPositionDefaultOpensTheRouteScreenInPlaceOfTheForm) {
    ASSERT_TRUE(typeAndWait(form->toField(), form->toSuggestions(), "Hansenl"));
    // A pick fills the field with the suggestion's full text and empties the list.
    pick(form->toSuggestions(), 0);
    EXPECT_TRUE(form->toSuggestions()->items().isEmpty());
    EXPECT_EQ(form->toField()->text(), "Hansenløkka 2, 1352 Kolsås");

    tap(form->startButton());
    // Moves the fixture's manual clock on by a second, so that timed steps started by the tap can
    // run.
    clock.clock.advance(1000);
    processEventsUntil([&] { return navigation.viewControllers().size() == 2; });
    auto* route = qobject_cast<DirectionsPhoneController*>(navigation.topViewController());
    ASSERT_NE(route, nullptr);
    // The form's screen is replaced rather than covered: the stack holds only the base controller
    // and the route screen.
    EXPECT_EQ(stack(), (QStringList{"BaseController", "DirectionsPhoneController"}));
    EXPECT_EQ(route->destination().name(), "Hansenløkka 2, 1352 Kolsås");
    EXPECT_EQ(route->destination().coordinate(), QGeoCoordinate(59.912402, 10.509382));
    // With the from field left on its own-position default, the route screen gets no start at all.
    EXPECT_FALSE(route->start());
}

TEST_F(StartDirectionsPhoneViewControllerTest, BothPickedEndsGoToTheRouteScreen) {
    ASSERT_TRUE(typeAndWait(form->fromField(), form->fromSuggestions(), "Hansenb"));
    pick(form->fromSuggestions(), 0);
    ASSERT_TRUE(typeAndWait(form->toField(), form->toSuggestions(), "Hansenl"));
    // Row 1 of the to list, so this destination differs from the first suggestion used elsewhere.
    pick(form->toSuggestions(), 1);
    form->startTouched();
    clock.clock.advance(1000);
    auto* route = qobject_cast<DirectionsPhoneController*>(navigation.topViewController());
    ASSERT_NE(route, nullptr);
    ASSERT_TRUE(route->start());
    EXPECT_EQ(route->start()->name(), "Hansenbakken 1, 0589 Oslo");
    EXPECT_EQ(route->destination().name(), "Hansenløkka 5, 1352 Kolsås");
}

TEST_F(StartDirectionsPhoneViewControllerTest,
       EditingAfterPickingClearsThePickSoStartingSaysThePlaceWasNotFound) {
    ASSERT_TRUE(typeAndWait(form->toField(), form->toSuggestions(), "Hansenl"));
    pick(form->toSuggestions(), 0);
    // Typing after a pick clears the chosen end, so on start the text counts as a place that was
    // not found.
    type(form->toField(), "x");
    EXPECT_EQ(form->chosenTo(), nullptr);
    form->startTouched();
    AlertView* alert = shownAlert();
    ASSERT_NE(alert, nullptr);
    // The alert quotes the edited text, with the typed character at its end.
    EXPECT_EQ(alert->message(), foundation::Format::fill(localized("DirectionsPlaceNotFound"),
                                                         {QStringLiteral("Hansenløkka 2, 1352 Kolsåsx")}));
    EXPECT_EQ(buttonTitles(alert), QStringList{localized("Ok")});
    EXPECT_EQ(navigation.topViewController(), screen);
}

TEST_F(StartDirectionsPhoneViewControllerTest, StartingWithBothFieldsEmptyAsksForADestination) {
    // Nothing picked and nothing typed: the form asks for a destination, and the screen is not
    // left.
    form->startTouched();
    AlertView* alert = shownAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), localized("DirectionsToEmpty"));
    EXPECT_EQ(navigation.topViewController(), screen);
}

TEST_F(StartDirectionsPhoneViewControllerTest, ASuggestionWithoutPositionIsNeverARouteEnd) {
    ASSERT_TRUE(typeAndWait(form->toField(), form->toSuggestions(), "Hansens gate (hele"));
    ASSERT_EQ(texts(form->toSuggestions()), QStringList{"Hansens gate (hele gaten), 0173 Oslo"});
    pick(form->toSuggestions(), 0);
    // Picking a suggestion that has no position closes the list, but neither chooses it nor
    // replaces the typed text.
    EXPECT_TRUE(form->toSuggestions()->items().isEmpty());
    EXPECT_EQ(form->chosenTo(), nullptr);
    EXPECT_EQ(form->toField()->text(), "Hansens gate (hele");
}

TEST_F(StartDirectionsPhoneViewControllerTest, AFailedLookupShowsItsTextAsTheOnlySuggestion) {
    // The lookup is answered with status 500. The list then holds a single item, and picking it
    // chooses nothing.
    service.server.pushFault(devserver::Fault{.status = 500, .pathPrefix = kAddressLookupPath});
    form->toField()->becomeFirstResponder();
    form->getSuggestionsFromServer("Hansenl");
    ASSERT_TRUE(processEventsUntil([&] { return !form->toSuggestions()->items().isEmpty(); }));
    ASSERT_EQ(form->toSuggestions()->items().size(), 1);
    pick(form->toSuggestions(), 0);
    EXPECT_EQ(form->chosenTo(), nullptr);
}

} // namespace
