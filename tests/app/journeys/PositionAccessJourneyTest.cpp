#include <gtest/gtest.h>

#include "CompanyDetailsInTheApp.h"
#include "app/alerts/AlertView.h"
#include "maps/DirectionsController.h"
#include "platform/foundation/Strings.h"
#include "platform/location/Authorization.h"
#include "platform/settings/AppSettingsPage.h"

using foundation::Strings;

namespace {

// The app started as main() starts it by a person who has refused it the position; the refusal's
// "Settings" opens the app's settings page, where the position switch gives the access back. Every
// step a tap on the screens.
class PositionAccessJourneyTest : public testing::TestWithParam<ui::Idiom> {
protected:
    PositionAccessJourneyTest() {
        // The system version the app runs as when main() starts it.
        ui::Device::current().setSystemVersion(ui::Device().systemVersion());
        location::Authorization::setStatus(location::Denied);
        app.serveMapServices();
        app.launch();
    }

    // The refusal, when it is the one dialog on screen.
    static AlertView* refusal() {
        AlertView* alert = RunningApp::shownAlert();
        return alert && alert->message() == Strings::localized("ErrorLocationAccessNotGranted") ? alert
                                                                                                : nullptr;
    }
    // Taps the refusal's "Settings" and switches the position, "Sted", on in the settings page it
    // opens; whether the switch went on.
    bool allowThePositionFrom(AlertView* refused) {
        return app.switchOnFromRefusal(refused, app.settingsPage.positionSwitch()) &&
               app.settingsPage.positionLabel()->text() == "Sted";
    }
    MainMenuGridCell* nearbyCell() const {
        return app.gridCellTitled(Strings::localized("MainMenuButtonNearBy"));
    }

    RunningApp app{GetParam(), false};
};

// Once allowed, the position the device reports reaches the app, and the nearby search opens.
TEST_P(PositionAccessJourneyTest, TheNearbySearchOpensOnceThePositionIsAllowed) {
    ASSERT_NE(nearbyCell(), nullptr);
    app.tap(nearbyCell());
    ASSERT_TRUE(allowThePositionFrom(refusal()));

    EXPECT_TRUE(app.deliverPosition());
    app.settle();
    app.tap(nearbyCell());
    EXPECT_EQ(ui::DialogView::shownDialogs(), QList<ui::DialogView*>());
    EXPECT_EQ(app.eventsOfType(QStringLiteral("main-nearby")), QStringList{QStringLiteral("main-nearby")});
    EXPECT_EQ(app.delegate.controllerStack().size(), 2);
}

// The route screen behind the refusal plans from the own position as soon as it is allowed.
TEST_P(PositionAccessJourneyTest, TheRouteScreenPlansOnceThePositionIsAllowed) {
    DetailsScrollView* page = openACompanysDetails(app);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(tapActionRow(app, page, "DirectionsFromHereTitle"));
    auto* route = app.frontAs<DirectionsController>();
    ASSERT_NE(route, nullptr);
    ASSERT_TRUE(allowThePositionFrom(refusal()));

    EXPECT_EQ(app.front(), route);
    ASSERT_NE(route->progressAlert(), nullptr);
    EXPECT_TRUE(route->progressAlert()->isShown());
    EXPECT_TRUE(route->isFailTimerRunning());
    ASSERT_TRUE(app.deliverPosition());
    EXPECT_TRUE(app.waitFor([route] {
        return !route->progressAlert() && !route->directionsContainer()->summary()->subviews().isEmpty();
    }));
    EXPECT_EQ(ui::DialogView::shownDialogs(), QList<ui::DialogView*>());
}

INSTANTIATE_TEST_SUITE_P(Idioms, PositionAccessJourneyTest, testing::Values(ui::Idiom::Phone, ui::Idiom::Pad),
                         idiomName);

} // namespace
