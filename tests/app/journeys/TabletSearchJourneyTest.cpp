/*
 * Runs the tablet build of the app through search journeys: a free-text search paged and then a
 * company opened in the sliding panel, retries after a failed details request, a history
 * suggestion, nearby category hits, the history screen and the map and route buttons. Each test
 * starts a new RunningApp as Pad. The constructor clears the details cache, so details requests
 * reach the test server and requestCount counts them. The helpers read the main menu from the
 * bottom of the controller stack, open a company and check that the panel shows it, and find map
 * pins by annotation group. A fault pushed before a tap makes the next matching request fail.
 */
#include <gtest/gtest.h>

#include "../RunningApp.h"
#include "app/alerts/AlertView.h"
#include "app/category/CategorySearchTabletLogic.h"
#include "app/category/SearchCategoryView.h"
#include "app/history/SearchHistoryTabletLogic.h"
#include "app/history/SearchHistoryView.h"
#include "app/menu/BaseMainMenuController.h"
#include "app/menu/MainMenuGridView.h"
#include "app/results/CompanyEntryCell.h"
#include "app/results/EntryDataSource.h"
#include "app/results/EntryDataSourcePageLoader.h"
#include "app/search/ResultTypeSelectionView.h"
#include "app/search/SearchTabletController.h"
#include "client/details/CacheSingleton.h"
#include "client/history/SearchHistoryFacade.h"
#include "client/model/CompanyEntry.h"
#include "details/views/CompanyDetailsView.h"
#include "details/views/DetailsScrollView.h"
#include "details/views/EntryDetailCell.h"
#include "details/views/EntryDetailsView.h"
#include "lib/QVSuggestionsView.h"
#include "maps/MapEntryAnnotation.h"
#include "maps/MapManager.h"
#include "maps/MapPhoneController.h"
#include "maps/MapUtils.h"
#include "maps/MyLocationAnnotation.h"
#include "maps/StartDirectionsTabletViewController.h"
#include "platform/foundation/Strings.h"
#include "platform/mapkit/MapView.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/IndexPath.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "support/ServicePaths.h"

namespace {

// A person using the tablet app: every step is a tap or a key on the screens.
class TabletSearchJourneyTest : public testing::Test {
protected:
    // Details fetched by an earlier test in this process would be answered from the cache
    // without asking the service.
    TabletSearchJourneyTest() { CacheSingleton::instance().detailsCache().clear(); }

    // The main menu is the bottom of the controller stack, so it stays reachable while search
    // screens are pushed above it.
    BaseMainMenuController* menu() const {
        return qobject_cast<BaseMainMenuController*>(app.delegate.controllerStack().first());
    }
    // value() gives nullptr for an index out of range. The tests use cell 0 for the map, 1 for the
    // route and 2 for nearby, as the events they check show.
    ui::View* gridCell(int index) const { return menu()->gridView()->subviews().value(index); }
    // Taps the company and waits for its details in the screen's sliding panel.
    void openCompanyInPanel(SearchTabletController* screen, CompanyEntryCell* company) {
        ASSERT_NE(company, nullptr);
        // The id is read before the tap. The helper waits first for the details event with that
        // id, then for the panel to be displayed, and settles so that the slide has ended before
        // visibility and content are checked.
        const QString id = company->companyEntry()->entryId();
        app.tap(company);
        ASSERT_TRUE(app.waitFor(
            [&] { return app.eventsOfType(QStringLiteral("details")).contains("details " + id); }));
        ASSERT_TRUE(app.waitFor([screen] { return screen->animationLogic()->isDetailsDisplayed(); }));
        app.settle();
        EXPECT_EQ(app.front(), screen);
        EXPECT_FALSE(screen->detailsView()->isHidden());
        ASSERT_NE(screen->companyDetailsView(), nullptr);
        // Matching both the entry id and the header name makes sure the panel shows the tapped
        // company, not one left in it earlier. A failed ASSERT in this helper returns from the
        // helper only.
        EXPECT_EQ(screen->companyDetailsView()->details().entry->entryId(), id);
        EXPECT_EQ(screen->headerDetailLabel()->text(), company->companyEntry()->name);
    }
    static QList<mapkit::AnnotationPtr> entryPins(SearchTabletController* screen) {
        // Result pins are the annotations in MapEntryAnnotation's group. The own position lives in
        // MyLocationAnnotation's group, which showsOwnPosition checks.
        return screen->tabletView()->mapManager()->map()->annotationsInGroup(MapEntryAnnotation::kGroup);
    }
    static bool showsOwnPosition(SearchTabletController* screen) {
        return !screen->tabletView()
                    ->mapManager()
                    ->map()
                    ->annotationsInGroup(MyLocationAnnotation::kGroup)
                    .isEmpty();
    }

    RunningApp app{ui::Idiom::Pad};
};

} // namespace

TEST_F(TabletSearchJourneyTest, SearchPageThroughOpenACompanyInThePanelAndReturnToTheField) {
    app.tap(menu()->inputField());
    app.type(menu()->inputField(), QStringLiteral("hansen"));
    app.pressReturn(menu()->inputField());
    SearchTabletController* search = app.waitForResults<SearchTabletController>();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(app.eventsOfType(QStringLiteral("main-search")).size(), 1);
    BaseCellScrollView* list = search->currentResultList();
    // On the tablet the result list lives in the left pane of the tablet view.
    EXPECT_TRUE(list->isDescendantOfView(search->tabletView()->leftView()));
    auto* pages = static_cast<EntryDataSource*>(list->dataSource())->pageLoader();

    // Page two, then the window moved on to pages two and three: three free-text requests, one for
    // each page.
    ASSERT_TRUE(app.pull(list, true, [&] { return pages->results().size() == 2; }));
    ASSERT_TRUE(app.pull(list, true, [&] { return pages->hasPrevPage(); }));
    EXPECT_EQ(app.server.requestCount(kFreeTextPath), 3);
    // Back to the first page, which the paging context still holds.
    ASSERT_TRUE(app.pull(list, false, [&] { return !pages->hasPrevPage(); }));
    EXPECT_EQ(app.server.requestCount(kFreeTextPath), 3);

    app.selectList(search, ResultTypeSelectionView::kCompanies);
    // The companies list has to be the one shown before its first row is taken.
    ASSERT_EQ(search->resultScrollView(),
              search->resultListForSelectionType(ResultTypeSelectionView::kCompanies));
    openCompanyInPanel(search, RunningApp::firstRow<CompanyEntryCell>(search->resultScrollView()));

    // The search button stands first on the right, before the panel's close button.
    app.tap(search->navigationItem()->rightBarButtonItems().value(0)->customView());
    EXPECT_EQ(app.delegate.controllerStack().size(), 1);
    // Leaving through the search button brings back the menu with an empty field that is already
    // editing.
    EXPECT_EQ(menu()->inputField()->text(), QString());
    EXPECT_TRUE(menu()->inputField()->isEditing());
}

// A company whose details failed asks again when tapped again.
TEST_F(TabletSearchJourneyTest, ACompanyWhoseDetailsFailedIsAskedForAgainWhenTappedAgain) {
    app.searchFromMenu(QStringLiteral("hansen"));
    SearchTabletController* search = app.waitForResults<SearchTabletController>();
    ASSERT_NE(search, nullptr);
    app.selectList(search, ResultTypeSelectionView::kCompanies);
    CompanyEntryCell* company = RunningApp::firstRow<CompanyEntryCell>(search->resultScrollView());
    ASSERT_NE(company, nullptr);

    // Only the next details request answers 500.
    app.server.pushFault({.status = 500, .pathPrefix = kDetailsPath});
    app.tap(company);
    // The failure's alert, not the fetch's progress, which has no button.
    ASSERT_TRUE(app.waitFor([] {
        const QList<ui::DialogView*> shown = ui::DialogView::shownDialogs();
        // The fetch's progress dialog has no button at index 0, so this waits past it to the
        // failure's alert.
        return shown.size() == 1 && shown.first()->buttonAtIndex(0);
    }));
    app.tap(ui::DialogView::shownDialogs().first()->buttonAtIndex(0));
    // Dismissing the alert leaves the panel hidden.
    EXPECT_TRUE(search->detailsView()->isHidden());

    openCompanyInPanel(search, company);
    // Two details requests, the failed one and the retry, so the failure was not kept as an answer
    // for this company.
    EXPECT_EQ(app.server.requestCount(kDetailsPath), 2);
}

// The first company, Advokat Hansen, has a credit rating: its title stands beside the rating in the
// panel's fact column, whole, as it fits.
TEST_F(TabletSearchJourneyTest, AFactTitleThatFitsItsLineIsNotBroken) {
    app.searchFromMenu(QStringLiteral("hansen"));
    SearchTabletController* search = app.waitForResults<SearchTabletController>();
    ASSERT_NE(search, nullptr);
    app.selectList(search, ResultTypeSelectionView::kCompanies);
    openCompanyInPanel(search, RunningApp::firstRow<CompanyEntryCell>(search->resultScrollView()));
    const QString rating = foundation::Strings::localized(QStringLiteral("RatingTitle"));
    ui::Label* title = nullptr;
    // Looks for the fact cell whose title is the localized rating title; if several match, the
    // last one wins.
    for (ui::View* row :
         search->companyDetailsView()->cachedDetailsScrollView()->entryDetailsView()->subviews()) {
        auto* cell = qobject_cast<EntryDetailCell*>(row);
        if (cell && cell->title() && cell->title()->text() == rating)
            title = cell->title();
    }
    ASSERT_NE(title, nullptr);
    // A single drawn line equal to the whole title shows that the label did not break it.
    EXPECT_EQ(title->drawnLines(), QStringList{rating});
}

TEST_F(TabletSearchJourneyTest, PickAHistorySuggestion) {
    // The history is seeded before typing, so "piz" has a suggestion to offer at section 0, row 0.
    SearchHistoryFacade::sharedHistory().add(QStringLiteral("pizza"));
    app.tap(menu()->inputField());
    app.type(menu()->inputField(), QStringLiteral("piz"));
    app.settle();
    ui::TableViewCell* row = menu()->suggestionsView()->table()->cellForRowAtIndexPath(ui::IndexPath{0, 0});
    ASSERT_NE(row, nullptr);

    app.tap(row);

    SearchTabletController* search = app.waitForResults<SearchTabletController>();
    ASSERT_NE(search, nullptr);
    // The suggestion runs the whole query "pizza", shows the companies list and puts their pins on
    // the map.
    EXPECT_EQ(search->query(), QStringLiteral("pizza"));
    EXPECT_EQ(search->resultTypeView()->selectedType(), ResultTypeSelectionView::kCompanies);
    EXPECT_FALSE(entryPins(search).isEmpty());
}

TEST_F(TabletSearchJourneyTest, NearbyRestaurantsAndAHitsDetailsInThePanel) {
    app.tap(gridCell(2));
    auto* screen = app.frontAs<SearchTabletController>();
    ASSERT_NE(screen, nullptr);
    auto* logic = qobject_cast<CategorySearchTabletLogic*>(screen->logic());
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(app.eventsOfType(QStringLiteral("main-nearby")).size(), 1);
    // The nearby screen opens with the own position on the map, before any category is picked.
    EXPECT_TRUE(showsOwnPosition(screen));

    app.tap(logic->firstController()->categoryView()->entryViewAtIndex(0));
    SearchCategoryController* hits = logic->secondController();
    ASSERT_NE(hits, nullptr);
    // Tapping the first category adds the hits controller as the pane's second.
    EXPECT_EQ(screen->tabletView()->numberOfControllers(), 2);
    ASSERT_TRUE(app.waitFor([hits] { return !hits->spinner()->isAnimating(); }));
    app.settle();
    EXPECT_FALSE(entryPins(screen).isEmpty());

    // Company cells are taken in subview order; at least two are needed for the swap checked
    // below.
    QList<CompanyEntryCell*> companies;
    for (ui::View* view : hits->resultList()->scrollContentView()->subviews()) {
        if (auto* cell = qobject_cast<CompanyEntryCell*>(view))
            companies.append(cell);
    }
    ASSERT_GE(companies.size(), 2);
    const std::shared_ptr<CompanyEntry> first = companies.at(0)->companyEntry();
    const std::shared_ptr<CompanyEntry> second = companies.at(1)->companyEntry();
    // panelShows holds only when the panel is displayed, has a details view and shows the given
    // company's id and name.
    const auto panelShows = [screen](const std::shared_ptr<CompanyEntry>& company) {
        return screen->animationLogic()->isDetailsDisplayed() && screen->companyDetailsView() &&
               screen->companyDetailsView()->details().entry->entryId() == company->entryId() &&
               screen->headerDetailLabel()->text() == company->name;
    };

    // A hit whose details failed asks again when tapped again.
    app.server.pushFault({.status = 500, .pathPrefix = kDetailsPath});
    app.tap(companies.at(0));
    const auto errorAlert = [] {
        const QList<ui::DialogView*> shown = ui::DialogView::shownDialogs();
        // The button of the only dialog shown, or nullptr while there is none or more than one.
        return shown.size() == 1 ? shown.first()->buttonAtIndex(0) : nullptr;
    };
    ASSERT_TRUE(app.waitFor([&] { return errorAlert() != nullptr; }));
    app.tap(errorAlert());
    EXPECT_TRUE(screen->detailsView()->isHidden());
    app.tap(companies.at(0));
    ASSERT_TRUE(app.waitFor([&] { return panelShows(first); }));
    EXPECT_EQ(app.server.requestCount(kDetailsPath), 2);

    // Another hit takes the place of the one shown.
    app.tap(companies.at(1));
    ASSERT_TRUE(app.waitFor([&] { return panelShows(second); }));
    EXPECT_FALSE(screen->detailsView()->isHidden());
    // The failed first tap logged no details event; only the two opens that succeeded appear, in
    // the order they were made.
    EXPECT_EQ(app.eventsOfType(QStringLiteral("details")),
              QStringList({"details " + first->entryId(), "details " + second->entryId()}));

    // A hit tapped while the panel slides in shows once it is in.
    screen->triggerSlideOutDetails();
    app.settle();
    const auto quickTap = [this](ui::View* view) {
        // Routes the touch to the window point at the view's centre; convertRect with nullptr
        // gives the view's bounds in window coordinates.
        ui::TouchRouter::shared().tap(app.window(), view->convertRect(view->bounds(), nullptr).center());
    };
    quickTap(companies.at(0));
    // This confirms that the second tap lands while the panel is still sliding in; after settling,
    // the panel shows the second hit.
    ASSERT_TRUE(screen->animationLogic()->isAnimatingDetails());
    quickTap(companies.at(1));
    app.settle();
    EXPECT_TRUE(panelShows(second));

    // Back returns to the categories, clears the hits and centres on the own position.
    screen->onBackButton();
    app.settle();
    // One back returns to the categories: one controller left, no result pins, the own position
    // shown and the panel closed, on the same screen.
    EXPECT_EQ(screen->tabletView()->numberOfControllers(), 1);
    EXPECT_TRUE(entryPins(screen).isEmpty());
    EXPECT_TRUE(showsOwnPosition(screen));
    EXPECT_TRUE(screen->detailsView()->isHidden());
    EXPECT_EQ(app.front(), screen);

    screen->onBackButton();
    app.settle();
    // A second back leaves for the menu, the only controller then.
    EXPECT_EQ(app.delegate.controllerStack().size(), 1);
}

TEST_F(TabletSearchJourneyTest, HistoryToAPastQueryAndItsResults) {
    SearchHistoryFacade::sharedHistory().add(QStringLiteral("pizza"));
    // With these two in the history, entry 1 runs "pizza" and entry 2 is the delete row, as the
    // checks below show.
    SearchHistoryFacade::sharedHistory().add(QStringLiteral("hansen"));

    app.tap(menu()->searchHistoryIcon());
    auto* screen = app.frontAs<SearchTabletController>();
    ASSERT_NE(screen, nullptr);
    auto* logic = qobject_cast<SearchHistoryTabletLogic*>(screen->logic());
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(app.eventsOfType(QStringLiteral("main-history")).size(), 1);
    SearchHistoryView* history = logic->firstView();
    // The history view fills the left pane of the tablet view.
    EXPECT_EQ(history->frame(), screen->tabletView()->leftView()->bounds());

    // The delete row asks first; Cancel keeps the history and the screen.
    app.tap(history->entryViewAtIndex(2));
    // value(0) gives nullptr without a dialog, and qobject_cast gives nullptr for a dialog that is
    // not an AlertView; button 0 is Cancel, so both history items stay.
    auto* alert = qobject_cast<AlertView*>(ui::DialogView::shownDialogs().value(0));
    ASSERT_NE(alert, nullptr);
    alert->tapButton(0);
    app.settle();
    EXPECT_EQ(SearchHistoryFacade::sharedHistory().mostRecentItems().size(), 2);
    EXPECT_EQ(app.front(), screen);

    app.tap(history->entryViewAtIndex(1));
    SearchPhoneController* search = logic->secondController();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->query(), QStringLiteral("pizza"));
    // The results count as shown only once the scroll view on screen is the current result list.
    ASSERT_TRUE(app.waitFor([search] {
        return search->currentResultList() && search->resultScrollView() == search->currentResultList();
    }));
    app.settle();
    // One pin for each annotation MapUtils derives from the shown list.
    EXPECT_EQ(entryPins(screen).size(),
              MapUtils::mapAnnotationsForSelectionType(*search->currentResultList()).size());
    openCompanyInPanel(screen, RunningApp::firstRow<CompanyEntryCell>(search->currentResultList()));

    // Back closes the search, the panel and the pins; a second back leaves.
    screen->onBackButton();
    app.settle();
    // No controllers remain here, where the nearby screen kept its categories; this logic's first
    // pane is reached as a view, through firstView.
    EXPECT_EQ(screen->tabletView()->numberOfControllers(), 0);
    EXPECT_TRUE(entryPins(screen).isEmpty());
    EXPECT_TRUE(screen->detailsView()->isHidden());
    EXPECT_EQ(app.front(), screen);

    screen->onBackButton();
    app.settle();
    EXPECT_EQ(app.delegate.controllerStack().size(), 1);
}

TEST_F(TabletSearchJourneyTest, TheMapAndRouteButtonsOpenTheirScreens) {
    app.tap(gridCell(0));
    EXPECT_EQ(app.eventsOfType(QStringLiteral("main-showmap")).size(), 1);
    // The map button opens MapPhoneController on the tablet too, with no entry, and its back
    // returns to the menu.
    auto* map = app.frontAs<MapPhoneController>();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->entry());
    map->onBackButton();
    app.settle();
    EXPECT_EQ(app.delegate.controllerStack().size(), 1);

    app.tap(gridCell(1));
    EXPECT_EQ(app.eventsOfType(QStringLiteral("main-directions")).size(), 1);
    auto* route = app.frontAs<StartDirectionsTabletViewController>();
    ASSERT_NE(route, nullptr);
    // The route screen puts its start view in the tablet view's left pane.
    EXPECT_TRUE(route->startDirectionsView()->isDescendantOfView(route->tabletView()->leftView()));
}
