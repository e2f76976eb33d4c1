#pragma once

// The app as main launches it, on a phone or a tablet, with its maps, routes and route-end names
// from its own stand-in service, and the steps a user takes to the route form and on to a route:
// taps and keys through the window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "../app/RunningApp.h"

#include "maps/DirectionsController.h"
#include "maps/DirectionsPhoneController.h"
#include "maps/StartDirectionsPhoneViewController.h"
#include "maps/StartDirectionsTabletViewController.h"
#include "platform/ui/ScreenSaver.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

class RouteApp : public testing::TestWithParam<ui::Idiom> {
protected:
    RouteApp() {
        app.serveMapServices();
        app.launch();
        QApplication::setActiveWindow(app.window());
        ui::Application::shared().setScreenSaver(&screenSaver);
    }
    ~RouteApp() override {
        ui::Application::shared().setIdleTimerDisabled(false);
        ui::Application::shared().setScreenSaver(nullptr);
    }

    // The main menu's route button.
    StartDirectionsView* openRouteForm() {
        app.tap(app.menu()->gridView()->subviews().value(1));
        return shownForm();
    }
    // The route form on top; nullptr when none is.
    StartDirectionsView* shownForm() const {
        if (auto* phone = app.frontAs<StartDirectionsPhoneViewController>())
            return phone->startDirectionsView();
        if (auto* tablet = app.frontAs<StartDirectionsTabletViewController>())
            return tablet->startDirectionsView();
        return nullptr;
    }
    // The route form with the first places suggested for "Hansenb" and "Hansenl" picked as the
    // start and the destination; nullptr when one of them could not be picked.
    StartDirectionsView* openFilledRouteForm() {
        StartDirectionsView* form = openRouteForm();
        if (!form || !typeAndWaitForSuggestions(form->fromField(), form->fromSuggestions(), "Hansenb"))
            return nullptr;
        tapRow(form->fromSuggestions(), 0);
        if (!typeAndWaitForSuggestions(form->toField(), form->toSuggestions(), "Hansenl"))
            return nullptr;
        tapRow(form->toSuggestions(), 0);
        return form->chosenFrom() && form->chosenTo() ? form : nullptr;
    }
    // Taps the field and types the text; false when no suggestion came for it.
    bool typeAndWaitForSuggestions(ui::TextField* field, QVSuggestionsView* list, const QString& text) {
        app.tap(field);
        app.type(field, text);
        return processEventsUntil([list] { return !list->items().isEmpty(); });
    }
    void tapRow(QVSuggestionsView* list, int row) {
        // The list lays its rows out once the items are in.
        ui::TableViewCell* cell = nullptr;
        processEventsUntil([&] {
            return (cell = list->table()->cellForRowAtIndexPath(ui::IndexPath{0, row})) != nullptr;
        });
        ASSERT_NE(cell, nullptr);
        app.tap(cell);
    }
    // A key pressed while the field edits.
    static void press(ui::TextField* field, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(field->lineEdit(), &event);
    }
    // The route from the own position to the first place suggested for "Hansenl", shown once its
    // ends are named.
    DirectionsController* openRouteFromOwnPosition() {
        StartDirectionsView* form = openRouteForm();
        if (!form || !typeAndWaitForSuggestions(form->toField(), form->toSuggestions(), "Hansenl"))
            return nullptr;
        tapRow(form->toSuggestions(), 0);
        app.tap(form->startButton());
        auto* route = app.frontAs<DirectionsController>();
        if (!route || !app.deliverPosition() || !waitForRoute(route))
            return nullptr;
        app.settle();
        return route;
    }
    // On the phone the map is one of the mode switch's choices; the tablet always shows it.
    void showMap(DirectionsController* route) {
        if (auto* phone = qobject_cast<DirectionsPhoneController*>(route)) {
            ui::SegmentedControl* modes = phone->segmentControl();
            ui::TouchRouter::shared().tap(app.window(),
                                          modes->convertPoint(modes->segmentRects().at(1).center(), nullptr));
            app.settle();
        }
    }
    // Flips the position switch, "Sted", in the app's settings page, then closes the page.
    void flipPositionInTheSettingsPage() {
        app.settingsPage.open();
        app.tapInSettingsPage(app.settingsPage.positionSwitch());
        app.settingsPage.close();
        app.settle();
    }
    // Until no plan runs and both ends are named. The app's clock stands still meanwhile, so the
    // screen's wait for a route does not run out.
    static bool waitForRoute(const DirectionsController* route) {
        return processEventsUntil([route] {
            const DirectionsRoutePlanner* planner = route->manager()->routePlanner();
            return !route->progressAlert() && planner->notPlanning() && !planner->lastRoute().isEmpty() &&
                   planner->start() && planner->end() && !planner->start()->title().isEmpty() &&
                   !planner->end()->title().isEmpty();
        });
    }

    RunningApp app{GetParam(), false};
    ui::RecordingScreenSaver screenSaver;
};
