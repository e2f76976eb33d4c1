/*
 * Drives the phone directions screen end to end on a 320 by 568 phone layout. Each test opens the
 * screen either from the own position (std::nullopt) or from a given point, then delivers a
 * position fix, advances the fake clock or taps controls, and checks the shown alerts, the labels
 * of the directions list, the navigation stack and the map. Opening from the own position starts a
 * fail timer and a waiting alert that only a delivered fix and a finished route clear, while
 * opening between given points runs no timer. The two helpers turn the list's summary and turn
 * rows into plain values that the tests compare.
 */
#include <gtest/gtest.h>

#include "RouteScreenFixture.h"

#include "maps/DirectionsPhoneController.h"
#include "maps/RoutePointView.h"
#include "maps/StartDirectionsPhoneViewController.h"
#include "platform/location/Authorization.h"

namespace {

class DirectionsPhoneControllerTest : public RouteScreenFixture {
protected:
    // Every test in this suite runs with the phone idiom at this size, which decides the layout
    // the screen builds.
    DirectionsPhoneControllerTest()
        : RouteScreenFixture(ui::Idiom::Phone, QSizeF(320, 568)) {}

    // The summary's rows as "name: value".
    static QStringList summaryRows(const DirectionsView* list) {
        QStringList rows;
        const QList<ui::View*> labels = list->summary()->subviews();
        // Labels are read as name/value pairs in subview order, and the bound i + 1 < size drops a
        // trailing unpaired label. Six labels give three rows, and seven labels also give three.
        for (int i = 0; i + 1 < labels.size(); i += 2)
            rows.append(qobject_cast<ui::Label*>(labels[i])->text() + ": " +
                        qobject_cast<ui::Label*>(labels[i + 1])->text());
        return rows;
    }
    static QList<RoutePointView*> turnRows(const DirectionsView* list) {
        QList<RoutePointView*> rows;
        // Only RoutePointView subviews count as turn rows; any other kind of subview in the route
        // points view is skipped.
        for (ui::View* view : list->routePoints()->subviews()) {
            if (auto* row = qobject_cast<RoutePointView*>(view))
                rows.append(row);
        }
        return rows;
    }
};

TEST_F(DirectionsPhoneControllerTest, ARouteFromTheOwnPositionWaitsForTheFixThenShowsTheRoute) {
    // With no start point the screen must wait for a fix, so a waiting alert with a single Cancel
    // button appears and the fail timer runs.
    auto* screen = open<DirectionsPhoneController>(std::nullopt);
    AlertView* waiting = shownAlert();
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->message(), localized("DirectionsAlertWaitingDirections"));
    EXPECT_EQ(buttonTitles(waiting), QStringList{localized("Cancel")});
    DirectionsView* list = screen->directionsContainer();
    EXPECT_EQ(list->lblFrom()->text(), localized("DirectionsWaitingForPosition"));
    EXPECT_EQ(list->lblTo()->text(), kCompany.name());
    EXPECT_TRUE(screen->isFailTimerRunning());

    // The fix is what lets planning begin; once the route arrives the alert is gone and the timer
    // has stopped.
    service.position.source.deliver(kOwnPosition);
    ASSERT_TRUE(waitForRoute(screen));

    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    EXPECT_FALSE(screen->isFailTimerRunning());
    EXPECT_EQ(list->lblFrom()->text(), "Hansenbakken 1, 0589 Oslo");
    const QStringList rows = summaryRows(list);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].startsWith(localized("DirectionsDistance") + ": ")) << rows[0].toStdString();
    EXPECT_TRUE(rows[0].endsWith(" km"));
    EXPECT_TRUE(rows[1].startsWith(localized("DirectionsDuration") + ": "));
    // The toll row lists motorcycle, car and lorry prices in that order, joined by " / ".
    EXPECT_EQ(rows[2], localized("DirectionsToll") + ": MC 10 kr / Bil 25 kr / Lastebil 50 kr");
    const QList<RoutePointView*> turns = turnRows(list);
    ASSERT_EQ(turns.size(), 5);
    EXPECT_EQ(turns.first()->lblIndex()->text(), "1");
    EXPECT_EQ(turns.first()->lblDescription()->text(), "Start");
    EXPECT_EQ(turns.last()->lblDescription()->text(), "Mål");
    // The second turn row carries a faint 0.05-alpha tint and the third has none, so adjacent rows
    // are told apart by shading.
    EXPECT_NEAR(turns[1]->backgroundColor().alphaF(), 0.05, 0.001);
    EXPECT_EQ(turns[2]->backgroundColor().alpha(), 0);
}

TEST_F(DirectionsPhoneControllerTest, NoRouteWithinThirtySecondsFromTheOwnPositionFailsAndCloses) {
    open<DirectionsPhoneController>(std::nullopt);
    // One millisecond short of the timeout the waiting alert is still up, and the final
    // millisecond replaces it with the failure alert. This pins the boundary exactly at
    // kFailTimeoutMs.
    clock.clock.advance(DirectionsController::kFailTimeoutMs - 1);
    EXPECT_EQ(shownAlert()->message(), localized("DirectionsAlertWaitingDirections"));

    clock.clock.advance(1);
    AlertView* failure = shownAlert();
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->message(), localized("DirectionsAlertDirectionsFailed"));
    EXPECT_EQ(buttonTitles(failure), QStringList{localized("Close")});
    // Close pops the screen, leaving only the base controller on the stack.
    failure->tapButton(0);
    EXPECT_EQ(stack(), QStringList{"BaseController"});
}

TEST_F(DirectionsPhoneControllerTest, ARouteBetweenTwoGivenPointsHasNoTimeLimit) {
    // With a named start point no fix is needed, so no timer starts, and even a full timeout after
    // the route no dialog appears.
    auto* screen = open<DirectionsPhoneController>(DirectionsPoint(kOwnPosition, QStringLiteral("Hjemme")));
    EXPECT_FALSE(screen->isFailTimerRunning());
    ASSERT_TRUE(waitForRoute(screen));
    clock.clock.advance(DirectionsController::kFailTimeoutMs);
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
}

TEST_F(DirectionsPhoneControllerTest, CancellingTheFirstWaitingAlertLeavesTheScreen) {
    open<DirectionsPhoneController>(std::nullopt);
    // Cancel is the waiting alert's only button, at index 0, and it leaves the screen.
    shownAlert()->tapButton(0);
    EXPECT_EQ(stack(), QStringList{"BaseController"});
}

TEST_F(DirectionsPhoneControllerTest, WithoutLocationAccessTheDeniedDialogClosesTheScreen) {
    // Denied status is set before opening, so the screen shows the access dialog instead of
    // waiting, and the fail timer never starts.
    location::Authorization::setStatus(location::Denied);
    auto* screen = open<DirectionsPhoneController>(std::nullopt);
    EXPECT_FALSE(screen->isFailTimerRunning());
    AlertView* denied = shownAlert();
    ASSERT_NE(denied, nullptr);
    EXPECT_EQ(denied->message(), localized("ErrorLocationAccessNotGranted"));
    // The last button of the denied dialog is the one that closes the screen.
    denied->tapButton(denied->numberOfButtons() - 1);
    EXPECT_EQ(stack(), QStringList{"BaseController"});
}

TEST_F(DirectionsPhoneControllerTest, ReversingPlansBackFromTheCompanyAndNamesTheOwnPosition) {
    auto* screen = open<DirectionsPhoneController>(std::nullopt);
    service.position.source.deliver(kOwnPosition);
    ASSERT_TRUE(waitForRoute(screen));

    // Reversing swaps the ends and plans again, so a waiting alert shows and a second route is
    // awaited with waitForRoute(screen, 2).
    tap(screen->directionsContainer()->revertRouteBtn());
    AlertView* waiting = shownAlert();
    ASSERT_NE(waiting, nullptr);
    ASSERT_TRUE(waitForRoute(screen, 2));

    DirectionsView* list = screen->directionsContainer();
    EXPECT_EQ(list->lblFrom()->text(), kCompany.name());
    EXPECT_EQ(list->lblTo()->text(), "Hansenbakken 1, 0589 Oslo");
    const QStringList queries = service.routeQueries();
    ASSERT_EQ(queries.size(), 2);
    // The second route query's from parameter is checked to confirm the reversed request starts at
    // the company rather than at the own position.
    EXPECT_TRUE(queries[1].startsWith("from=59.904205")) << queries[1].toStdString();
}

TEST_F(DirectionsPhoneControllerTest,
       TheModeSwitchShowsTheListOrTheMapInItsStyleAndKeepsTheScreenAwakeOnTheMap) {
    auto* screen = open<DirectionsPhoneController>(DirectionsPoint(kOwnPosition, QStringLiteral("Hjemme")));
    ui::SegmentedControl* modes = screen->segmentControl();
    ASSERT_EQ(modes->numberOfSegments(), 4);
    EXPECT_EQ(screen->content()->subviews(), QList<ui::View*>{screen->directionsContainer()});

    struct Step {
        int segment;
        ui::View* shown;
        int style;
        bool awake;
    };
    // Each step taps a segment and gives the view expected in the content area, the map style and
    // whether the idle timer is off. Returning to segment 0 keeps style 1 from the last map
    // segment, so only map segments change the style.
    const Step steps[] = {{0, screen->directionsContainer(), 0, false},
                          {3, screen->mapContainer(), 2, true},
                          {2, screen->mapContainer(), 1, true},
                          {0, screen->directionsContainer(), 1, false}};
    for (const Step& step : steps) {
        tapAt(modes, modes->segmentRects().at(step.segment).center());
        EXPECT_EQ(screen->content()->subviews(), QList<ui::View*>{step.shown}) << step.segment;
        EXPECT_EQ(screen->manager()->map()->mapStyle(), step.style) << step.segment;
        EXPECT_EQ(ui::Application::shared().isIdleTimerDisabled(), step.awake) << step.segment;
    }
    EXPECT_EQ(screen->mapContainer()->frame(), QRectF(QPointF(0, 0), screen->content()->frame().size()));
    // Moving between the two map segments does not inhibit again, so the screen saver sees exactly
    // one inhibit and one uninhibit.
    EXPECT_EQ(screenSaver.calls(), (QList<QString>{"inhibit Keeping the screen awake", "uninhibit"}));
}

TEST_F(DirectionsPhoneControllerTest, BackFromTheEditFormTheScreenStillPlans) {
    auto* screen = open<DirectionsPhoneController>(DirectionsPoint(kOwnPosition, QStringLiteral("Hjemme")));
    ASSERT_TRUE(waitForRoute(screen));

    tap(screen->directionsContainer()->editButton());
    // The clock is advanced before the form is read from the navigation stack.
    clock.clock.advance(1000);
    auto* form = qobject_cast<StartDirectionsPhoneViewController*>(navigation.topViewController());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->startDirectionsView()->toField()->text(), kCompany.name());
    // The form is filled from the screen's current ends: the company as destination and the given
    // name as start.
    EXPECT_EQ(form->startDirectionsView()->fromField()->text(), "Hjemme");

    navigation.popViewController(false);
    ASSERT_EQ(navigation.topViewController(), screen);
    ASSERT_NE(screen->manager(), nullptr);
    ASSERT_NE(screen->manager()->map(), nullptr);
    // After coming back from the form, the manager and its map must still exist, and a route
    // update produces a second query.
    screen->manager()->updateRouteButtonTouched();
    ASSERT_TRUE(waitForRoute(screen, 2));
    EXPECT_EQ(service.routeQueries().size(), 2);
}

} // namespace
