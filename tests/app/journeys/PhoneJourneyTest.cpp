/*
 * Drives the phone app through whole journeys of taps and keys: a free-text search with paging,
 * changing or restarting a search, a history suggestion, a nearby category, the history screen,
 * and the map and route buttons. A last test does the same for the route button on a tablet. The
 * fixture finds the main menu at the bottom of the delegate's controller stack and its grid cells
 * by their subview index. openCompanyDetails opens a list's first company and checks both the
 * details screen and the way back. Results are judged by the front screen, by logged events
 * counted through eventsOfType, and by the stub server's request counts.
 */
#include <gtest/gtest.h>

#include "../RunningApp.h"
#include "app/category/SearchCategoryController.h"
#include "app/category/SearchCategorySelectionController.h"
#include "app/category/SearchCategoryView.h"
#include "app/history/SearchHistoryPhoneController.h"
#include "app/history/SearchHistoryView.h"
#include "app/menu/BaseMainMenuController.h"
#include "app/menu/MainMenuGridCell.h"
#include "app/menu/MainMenuGridView.h"
#include "app/results/CompanyEntryCell.h"
#include "app/results/EntryDataSource.h"
#include "app/results/EntryDataSourcePageLoader.h"
#include "app/search/ResultTypeSelectionView.h"
#include "app/search/SearchPhoneController.h"
#include "client/history/SearchHistoryFacade.h"
#include "details/views/CompanyDetailsPhoneController.h"
#include "lib/QVSuggestionsView.h"
#include "maps/MapPhoneController.h"
#include "maps/StartDirectionsPhoneViewController.h"
#include "maps/StartDirectionsTabletViewController.h"
#include "platform/ui/IndexPath.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "support/ServicePaths.h"

namespace {

// A person using the phone app: every step is a tap or a key on the screens.
class PhoneJourneyTest : public testing::Test {
protected:
    BaseMainMenuController* menu() const {
        // qobject_cast gives nullptr when the bottom controller is not the main menu, so a later
        // call through it fails at once.
        return qobject_cast<BaseMainMenuController*>(app.delegate.controllerStack().first());
    }
    MainMenuGridCell* gridCell(int index) const {
        // value(index) yields nullptr past the last subview, and qobject_cast passes that nullptr
        // on.
        return qobject_cast<MainMenuGridCell*>(menu()->gridView()->subviews().value(index));
    }
    void openCompanyDetails(BaseCellScrollView* list) {
        CompanyEntryCell* company = RunningApp::firstRow<CompanyEntryCell>(list);
        ASSERT_NE(company, nullptr);
        // The id is read before the tap so the awaited event can be matched to this company, e.g.
        // "details 123" for id 123.
        const QString id = company->companyEntry()->entryId();
        app.tap(company);
        // The details load is asynchronous; its logged event marks that the screen has its data,
        // and settle then lets the push finish.
        ASSERT_TRUE(app.waitFor(
            [&] { return app.eventsOfType(QStringLiteral("details")).contains("details " + id); }));
        app.settle();
        auto* details = app.frontAs<CompanyDetailsPhoneController>();
        ASSERT_NE(details, nullptr);
        EXPECT_EQ(details->details().entry->entryId(), id);

        // The list screen sits just below the details, at size() - 2, and is captured before going
        // back so the screen shown afterwards can be compared with it.
        ui::ViewController* listScreen =
            app.delegate.controllerStack().value(app.delegate.controllerStack().size() - 2);
        details->onBackButton();
        app.settle();
        EXPECT_EQ(app.front(), listScreen);
    }

    RunningApp app;
};

} // namespace

TEST_F(PhoneJourneyTest, SearchPageThroughOpenACompanyAndReturnToTheField) {
    app.tap(menu()->inputField());
    app.type(menu()->inputField(), QStringLiteral("hansen"));
    app.pressReturn(menu()->inputField());
    SearchPhoneController* search = app.waitForResults<SearchPhoneController>();
    ASSERT_NE(search, nullptr);
    BaseCellScrollView* list = search->currentResultList();
    auto* pages = static_cast<EntryDataSource*>(list->dataSource())->pageLoader();

    // The true pulls load forward: first until two results are held, then until a previous page
    // exists.
    ASSERT_TRUE(app.pull(list, true, [&] { return pages->results().size() == 2; }));
    ASSERT_TRUE(app.pull(list, true, [&] { return pages->hasPrevPage(); }));
    // The search and each of the two forward pulls ask the server once, so the count is 3.
    EXPECT_EQ(app.server.requestCount(kFreeTextPath), 3);
    // Back to the first page, which the paging context still holds.
    ASSERT_TRUE(app.pull(list, false, [&] { return !pages->hasPrevPage(); }));
    EXPECT_EQ(app.server.requestCount(kFreeTextPath), 3);

    // Selecting the companies type makes its list the shown result view, and openCompanyDetails
    // reads its rows from that view.
    app.selectList(search, ResultTypeSelectionView::kCompanies);
    EXPECT_EQ(search->resultScrollView(),
              search->resultListForSelectionType(ResultTypeSelectionView::kCompanies));
    openCompanyDetails(search->resultScrollView());

    // Unlike changeSearchInvoked in the next test, this returns to the menu with the field emptied
    // and in editing.
    search->searchButtonTapped();
    app.settle();
    EXPECT_EQ(app.delegate.controllerStack().size(), 1);
    EXPECT_EQ(menu()->inputField()->text(), QString());
    EXPECT_TRUE(menu()->inputField()->isEditing());
}

TEST_F(PhoneJourneyTest, ChangingTheSearchKeepsTheText) {
    app.tap(menu()->inputField());
    app.type(menu()->inputField(), QStringLiteral("ingentreff"));
    app.pressReturn(menu()->inputField());
    SearchPhoneController* search = app.waitForResults<SearchPhoneController>();
    ASSERT_NE(search, nullptr);

    search->changeSearchInvoked();
    app.settle();

    EXPECT_EQ(app.delegate.controllerStack().size(), 1);
    EXPECT_EQ(menu()->inputField()->text(), QStringLiteral("ingentreff"));
    EXPECT_TRUE(menu()->inputField()->isEditing());
}

TEST_F(PhoneJourneyTest, PickAHistorySuggestion) {
    // The seeded entry lets "piz" produce a suggestion in row 0, and settle lets the table fill
    // before the row is read.
    SearchHistoryFacade::sharedHistory().add(QStringLiteral("pizza"));
    app.tap(menu()->inputField());
    app.type(menu()->inputField(), QStringLiteral("piz"));
    app.settle();
    ui::TableViewCell* row = menu()->suggestionsView()->table()->cellForRowAtIndexPath(ui::IndexPath{0, 0});
    ASSERT_NE(row, nullptr);

    app.tap(row);

    SearchPhoneController* search = app.waitForResults<SearchPhoneController>();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->query(), QStringLiteral("pizza"));
    // A search started from a suggestion opens on the companies list.
    EXPECT_EQ(search->resultTypeView()->selectedType(), ResultTypeSelectionView::kCompanies);
}

TEST_F(PhoneJourneyTest, NearbyRestaurantsAndAHitsDetails) {
    // Cell 2 is the one whose tap logs "main-nearby"; cells 0 and 1 open the map and the route
    // form.
    app.tap(gridCell(2));
    auto* selection = app.frontAs<SearchCategorySelectionController>();
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(app.eventsOfType(QStringLiteral("main-nearby")).size(), 1);

    app.tap(selection->categoryView()->entryViewAtIndex(0));
    auto* hits = app.frontAs<SearchCategoryController>();
    ASSERT_NE(hits, nullptr);
    // The hits are loaded only once the spinner stops, so the first row is read after that.
    ASSERT_TRUE(app.waitFor([hits] { return !hits->spinner()->isAnimating(); }));
    app.settle();

    openCompanyDetails(hits->resultList());
}

TEST_F(PhoneJourneyTest, HistoryToAPastQueryAndItsResults) {
    SearchHistoryFacade::sharedHistory().add(QStringLiteral("pizza"));
    // "hansen" is added last, yet index 1 opens "pizza", so the history lists the newest query
    // first.
    SearchHistoryFacade::sharedHistory().add(QStringLiteral("hansen"));

    app.tap(menu()->searchHistoryIcon());
    auto* history = app.frontAs<SearchHistoryPhoneController>();
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(app.eventsOfType(QStringLiteral("main-history")).size(), 1);

    app.tap(history->historyView()->entryViewAtIndex(1));

    SearchPhoneController* search = app.waitForResults<SearchPhoneController>();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->query(), QStringLiteral("pizza"));
}

TEST_F(PhoneJourneyTest, TheMapAndRouteButtonsOpenTheirScreens) {
    app.tap(gridCell(0));
    app.settle();
    EXPECT_EQ(app.eventsOfType(QStringLiteral("main-showmap")).size(), 1);
    auto* map = app.frontAs<MapPhoneController>();
    ASSERT_NE(map, nullptr);
    // A map opened from the menu shows no company entry.
    EXPECT_FALSE(map->entry());
    // The device has not moved since the menu had its position; the map goes there all the same.
    ASSERT_TRUE(app.deliverPosition());
    ASSERT_NE(map->manager()->myLocation(), nullptr);
    EXPECT_EQ(map->manager()->map()->zoomLevel(), MapManager::kMyLocationZoomLevel);
    // The map centre's x is compared with the latitude.
    EXPECT_NEAR(map->manager()->map()->center().x, RunningApp::kOslo.latitude(), 1e-9);
    // Going back through onBackButton returns to the menu, where the next grid cell can be tapped.
    map->onBackButton();
    app.settle();

    app.tap(gridCell(1));
    app.settle();
    EXPECT_EQ(app.eventsOfType(QStringLiteral("main-directions")).size(), 1);
    EXPECT_NE(app.frontAs<StartDirectionsPhoneViewController>(), nullptr);
}

TEST(TabletMenuJourneyTest, TheRouteButtonOpensTheRouteFormInTheTabletFrame) {
    // The fixture's app is built without an idiom, so this test builds its own app for the tablet.
    RunningApp app(ui::Idiom::Pad);
    auto* menu = qobject_cast<BaseMainMenuController*>(app.delegate.controllerStack().first());
    ASSERT_NE(menu, nullptr);

    app.tap(menu->gridView()->subviews().value(1));
    app.settle();

    EXPECT_EQ(app.eventsOfType(QStringLiteral("main-directions")).size(), 1);
    EXPECT_NE(app.frontAs<StartDirectionsTabletViewController>(), nullptr);
}
