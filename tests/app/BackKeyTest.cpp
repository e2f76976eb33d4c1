#include <gtest/gtest.h>

#include "RunningApp.h"
#include "journeys/CompanyDetailsInTheApp.h"
#include "app/alerts/DialogFactory.h"
#include "app/history/SearchHistoryTabletLogic.h"
#include "app/history/SearchHistoryView.h"
#include "app/lists/BaseCell.h"
#include "app/search/SearchTabletController.h"
#include "app/tablet/TabletView.h"
#include "client/details/CacheSingleton.h"
#include "client/history/SearchHistoryFacade.h"

namespace {

// Escape does what the back button on screen does; an alert that shows takes the key itself.
TEST(BackKeyTest, EscapeLeavesTheSearchOnceNoAlertShows) {
    RunningApp app;
    app.searchFromMenu(QStringLiteral("hansen"));
    BaseSearchController* search = app.waitForResults();
    ASSERT_NE(search, nullptr);

    const QPointer<AlertView> fetching = DialogFactory::showFetchingFacebookId();
    app.press(Qt::Key_Escape);
    EXPECT_TRUE(fetching && fetching->isShown());
    EXPECT_EQ(app.front(), search);
    fetching->dismiss();
    app.settle();

    app.press(Qt::Key_Escape);
    ASSERT_EQ(app.delegate.controllerStack().size(), 1);
    app.press(Qt::Key_Escape);
    EXPECT_EQ(app.delegate.controllerStack().size(), 1) << "the menu shows no back button";
}

// On the tablet the back button first closes what the left pane shows, then leaves.
TEST(BackKeyTest, EscapeOnTheTabletClosesThePanesSearchThenLeaves) {
    RunningApp app(ui::Idiom::Pad);
    SearchHistoryFacade::sharedHistory().add(QStringLiteral("hansen"));
    app.tap(app.menu()->searchHistoryIcon());
    auto* screen = app.frontAs<SearchTabletController>();
    ASSERT_NE(screen, nullptr);
    auto* logic = qobject_cast<SearchHistoryTabletLogic*>(screen->logic());
    ASSERT_NE(logic, nullptr);
    app.tap(logic->firstView()->entryViewAtIndex(0));
    ASSERT_NE(logic->secondController(), nullptr);
    ASSERT_EQ(screen->tabletView()->numberOfControllers(), 1);

    app.press(Qt::Key_Escape);
    EXPECT_EQ(screen->tabletView()->numberOfControllers(), 0);
    EXPECT_EQ(app.front(), screen);
    app.press(Qt::Key_Escape);
    EXPECT_EQ(app.delegate.controllerStack().size(), 1);
}

// With a company's details in the tablet's panel, Escape closes the panel as its close button does;
// the next Escape leaves the search.
TEST(BackKeyTest, EscapeOnTheTabletClosesTheDetailsPanelBeforeTheSearch) {
    CacheSingleton::instance().detailsCache().clear();
    RunningApp app(ui::Idiom::Pad);
    ASSERT_NE(openACompanysDetails(app), nullptr);
    auto* search = app.frontAs<SearchTabletController>();
    ASSERT_NE(search, nullptr);
    // The panel ends its slide.
    app.settle();

    app.press(Qt::Key_Escape);
    EXPECT_FALSE(search->animationLogic()->isDetailsDisplayed());
    EXPECT_TRUE(search->detailsView()->isHidden());
    EXPECT_TRUE(search->lastPressedEntryId().isEmpty());
    EXPECT_EQ(app.front(), search);
    app.press(Qt::Key_Escape);
    EXPECT_EQ(app.delegate.controllerStack().size(), 1);
}

} // namespace
