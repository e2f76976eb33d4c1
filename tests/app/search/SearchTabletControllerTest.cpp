/*
 * Drives the tablet search screen against the test server and checks what it shows. The fixture
 * pushes a SearchTabletController for a query, waits until its results show, and lets pending work
 * settle. Tests then switch the result type, tap cells and check the details panel, the map pins,
 * the logged events and the number of details requests. Map checks compare two sets: pinsOnMap
 * gives the identities of annotations in the entry group, and pinsOfRows gives the map ids
 * MapUtils derives from a list's rows. The details cache is cleared for each test, so request
 * counts depend only on that test.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "../RunningApp.h"
#include "app/results/CompanyEntryCell.h"
#include "app/results/EntryDataSource.h"
#include "app/results/EntryDataSourcePageLoader.h"
#include "app/results/PersonEntryCell.h"
#include "app/results/ResultCellCommons.h"
#include "app/search/ProximitySearchTabletController.h"
#include "app/search/ResultTypeSelectionView.h"
#include "app/search/SearchTabletController.h"
#include "client/details/CacheSingleton.h"
#include "client/model/CompanyEntry.h"
#include "client/model/PersonEntry.h"
#include "maps/DirectionsController.h"
#include "maps/MapEntryAnnotation.h"
#include "maps/MapEntryUtils.h"
#include "maps/MapManager.h"
#include "maps/MapUtils.h"
#include "platform/mapkit/MapView.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationItem.h"
#include "support/ServicePaths.h"

namespace {

// Collects only the direct subviews of the scroll content that cast to Cell, in subview order.
// Other views are skipped, and the list is empty if none match.
template <typename Cell> QList<Cell*> cellsOf(BaseCellScrollView* list) {
    QList<Cell*> cells;
    for (ui::View* view : list->scrollContentView()->subviews()) {
        if (auto* cell = qobject_cast<Cell*>(view))
            cells.append(cell);
    }
    return cells;
}

// A set, so pins that share a map id count once and their order does not matter.
QSet<QString> mapIdsOf(const QList<MapEntry>& pins) {
    QSet<QString> ids;
    for (const MapEntry& pin : pins)
        ids.insert(pin.mapId());
    return ids;
}

class SearchTabletControllerTest : public testing::Test {
protected:
    // Details fetched by an earlier test in this process would be answered from the cache
    // without asking the service.
    SearchTabletControllerTest() { CacheSingleton::instance().detailsCache().clear(); }

    // Opens the tablet search screen for the query as the main menu does, and waits for its list.
    SearchTabletController* search(const QString& query) {
        auto* screen = new SearchTabletController(query);
        app.delegate.pushNewController(screen);
        // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros only work in functions
        // returning void. A timeout is recorded and the screen is still returned.
        EXPECT_TRUE(app.waitFor([screen] { return RunningApp::showsResults(screen); }));
        app.settle();
        return screen;
    }
    void select(SearchTabletController* screen, int selectionType) {
        screen->resultTypeView()->setSelectedType(selectionType);
        app.settle();
        // After a switch, the list on screen must be the list that belongs to the chosen type.
        ASSERT_EQ(screen->resultScrollView(), screen->resultListForSelectionType(selectionType));
    }
    // The entry pins on the frame's map.
    static QSet<QString> pinsOnMap(SearchTabletController* screen) {
        QSet<QString> ids;
        const mapkit::MapView* map = screen->tabletView()->mapManager()->map();
        // Only annotations in MapEntryAnnotation::kGroup count, each keyed by its identity().
        for (const mapkit::AnnotationPtr& pin : map->annotationsInGroup(MapEntryAnnotation::kGroup))
            ids.insert(pin->identity());
        return ids;
    }
    static QSet<QString> pinsOfRows(BaseCellScrollView* list) {
        return mapIdsOf(MapUtils::mapAnnotationsForSelectionType(*list));
    }
    void waitForPanel(SearchTabletController* screen) {
        // Waits until the details panel reports it is displayed, then settles so its contents are
        // laid out.
        ASSERT_TRUE(app.waitFor([screen] { return screen->animationLogic()->isDetailsDisplayed(); }));
        app.settle();
    }

    // The tablet idiom, so the search uses the split layout with its map and sliding panel.
    RunningApp app{ui::Idiom::Pad};
};

} // namespace

TEST_F(SearchTabletControllerTest, TwoTapsAskOnceAndATapWhileThePanelSlidesIsIgnored) {
    SearchTabletController* screen = search(QStringLiteral("hansen"));
    select(screen, ResultTypeSelectionView::kCompanies);
    BaseCellScrollView* list = screen->currentResultList();
    const QList<CompanyEntryCell*> companies = cellsOf<CompanyEntryCell>(list);
    ASSERT_GE(companies.size(), 2);
    const std::shared_ptr<CompanyEntry> first = companies.at(0)->companyEntry();
    // Baseline for details requests, since the search itself or earlier steps may have made some.
    const int asked = app.server.requestCount(kDetailsPath);

    screen->baseCellScrollViewDidTapCell(list, companies.at(0));
    screen->baseCellScrollViewDidTapCell(list, companies.at(0));
    // Waits for the moment the panel is both displayed and still animating, which is the slide-in.
    // The tap on the second company lands inside that window.
    ASSERT_TRUE(app.waitFor([screen] {
        return screen->animationLogic()->isAnimatingDetails() &&
               screen->animationLogic()->isDetailsDisplayed();
    }));
    screen->baseCellScrollViewDidTapCell(list, companies.at(1));
    app.settle();

    // Two taps on the first cell plus one tap during the slide make exactly one details request.
    EXPECT_EQ(app.server.requestCount(kDetailsPath), asked + 1);
    EXPECT_EQ(screen->lastPressedEntryId(), first->entryId());
    ASSERT_NE(screen->companyDetailsView(), nullptr);
    EXPECT_EQ(screen->companyDetailsView()->details().entry->entryId(), first->entryId());
    EXPECT_EQ(screen->headerDetailLabel()->text(), first->name);
    EXPECT_FALSE(screen->detailsView()->isHidden());
    // The panel ends in its default frame, so the ignored tap did not restart or shift the slide.
    EXPECT_EQ(screen->detailsView()->frame(), screen->animationLogic()->defaultDetailsViewFrame());
    // The map focuses the entry's pin.
    ASSERT_NE(screen->lastDetailsAnnotation(), nullptr);
    // The focused pin is the one whose identity equals the map id built from the first company.
    EXPECT_EQ(screen->lastDetailsAnnotation()->identity(), MapEntryUtils::createMapEntry(first)->mapId());
    EXPECT_TRUE(screen->lastDetailsAnnotation()->isCalloutVisible());
}

TEST_F(SearchTabletControllerTest, TheMapShowsThePinsOfTheListOnScreenAndASwitchClosesThePanel) {
    SearchTabletController* screen = search(QStringLiteral("hansen"));
    select(screen, ResultTypeSelectionView::kCompanies);
    BaseCellScrollView* companies = screen->currentResultList();
    // Checked non-empty first, so the equality below cannot pass on two empty sets.
    EXPECT_FALSE(pinsOfRows(companies).isEmpty());
    EXPECT_EQ(pinsOnMap(screen), pinsOfRows(companies));
    app.tap(cellsOf<CompanyEntryCell>(companies).value(0));
    waitForPanel(screen);

    // Switching the result type closes the panel and forgets the pressed entry.
    select(screen, ResultTypeSelectionView::kPersons);
    BaseCellScrollView* persons = screen->currentResultList();
    EXPECT_EQ(pinsOnMap(screen), pinsOfRows(persons));
    EXPECT_FALSE(screen->animationLogic()->isDetailsDisplayed());
    EXPECT_TRUE(screen->detailsView()->isHidden());
    EXPECT_EQ(screen->lastPressedEntryId(), QString());

    // A page that arrives for the companies after the switch leaves the persons' pins.
    screen->didReloadDataFromBaseCellScrollView(companies);
    EXPECT_EQ(pinsOnMap(screen), pinsOfRows(persons));

    // A page of the list on screen brings the pins of its rows.
    auto* pages = static_cast<EntryDataSource*>(persons->dataSource())->pageLoader();
    const QSet<QString> firstPage = pinsOfRows(persons);
    // Pulls the persons list until its page loader reports a previous page, which means a page
    // beyond the first has been loaded.
    ASSERT_TRUE(app.pull(persons, true, [&] { return pages->hasPrevPage(); }));
    // The rows changed, so the map matching them below proves the pins followed the new page.
    EXPECT_NE(pinsOfRows(persons), firstPage);
    EXPECT_EQ(pinsOnMap(screen), pinsOfRows(persons));
}

TEST_F(SearchTabletControllerTest, ShowIsLoggedOncePerEntryAndContext) {
    SearchTabletController* screen = search(QStringLiteral("pizza"));
    const QStringList shown = app.eventsOfType(QStringLiteral("show"));
    ASSERT_FALSE(shown.isEmpty());
    QStringList distinct = shown;
    // removeDuplicates keeps the first of each repeat in order, so equality means no entry was
    // logged twice.
    distinct.removeDuplicates();
    EXPECT_EQ(distinct, shown);

    // Reloading the list and switching away and back again must log no further show events.
    screen->currentResultList()->reloadData();
    select(screen, ResultTypeSelectionView::kPersons);
    select(screen, ResultTypeSelectionView::kCompanies);
    EXPECT_EQ(app.eventsOfType(QStringLiteral("show")), shown);
}

struct DetailsCase {
    const char* name;
    int selectionType;
    bool company;
};

// Reuses the tablet fixture with one DetailsCase per instantiation.
class SearchTabletDetailsTest : public SearchTabletControllerTest,
                                public testing::WithParamInterface<DetailsCase> {};

TEST_P(SearchTabletDetailsTest, TheEntryOpensInThePanelAndACompanyIsLogged) {
    const DetailsCase& tested = GetParam();
    SearchTabletController* screen = search(QStringLiteral("hansen"));
    select(screen, tested.selectionType);
    BaseCell* cell = nullptr;
    // value(0) yields nullptr when the list has no cell of that type, and the assert below catches
    // it.
    if (tested.company)
        cell = cellsOf<CompanyEntryCell>(screen->currentResultList()).value(0);
    else
        cell = cellsOf<PersonEntryCell>(screen->currentResultList()).value(0);
    ASSERT_NE(cell, nullptr);
    const std::shared_ptr<Entry> entry = ResultCellCommons::entryOfCell(cell);

    app.tap(cell);
    waitForPanel(screen);

    // Opening a company logs exactly one "details <entryId>" event; opening a person logs none.
    const QStringList expectedEvents =
        tested.company ? QStringList{QStringLiteral("details ") + entry->entryId()} : QStringList();
    EXPECT_EQ(app.eventsOfType(QStringLiteral("details")), expectedEvents);
    EXPECT_EQ(screen->companyDetailsView() != nullptr, tested.company);
    EXPECT_EQ(screen->personDetailsView() != nullptr, !tested.company);
    // The entry's dynamic type follows the case's company flag, so the cast picks the matching
    // name.
    const QString name = tested.company ? std::dynamic_pointer_cast<CompanyEntry>(entry)->name
                                        : std::dynamic_pointer_cast<PersonEntry>(entry)->name;
    EXPECT_EQ(screen->headerDetailLabel()->text(), name);
    // The panel stays on screen: the tablet pushes no details screen.
    EXPECT_EQ(app.front(), screen);
}

const DetailsCase kDetailsCases[] = {
    {"company", ResultTypeSelectionView::kCompanies, true},
    {"person", ResultTypeSelectionView::kPersons, false},
};

INSTANTIATE_TEST_SUITE_P(Entries, SearchTabletDetailsTest, testing::ValuesIn(kDetailsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SearchTabletControllerTest, ThePanelDoesNotCentrePinsAndTheCloseButtonClosesItAndTheCallouts) {
    SearchTabletController* screen = search(QStringLiteral("hansen"));
    select(screen, ResultTypeSelectionView::kCompanies);
    MapManager* manager = screen->tabletView()->mapManager();
    // Before any panel opens, the map is asked to centre the tapped pin; while the panel shows it
    // is not.
    EXPECT_EQ(screen->mapManagerShouldCenterAnnotationInMap(manager), std::optional<bool>(true));

    app.tap(cellsOf<CompanyEntryCell>(screen->currentResultList()).value(0));
    waitForPanel(screen);
    EXPECT_EQ(screen->mapManagerShouldCenterAnnotationInMap(manager), std::optional<bool>(false));

    const QList<ui::BarButtonItem*> right = screen->navigationItem()->rightBarButtonItems();
    // Three right items: the middle one is a spacer of width kCloseButtonSpace, and the third
    // one's custom view is the close button.
    ASSERT_EQ(right.size(), 3);
    EXPECT_EQ(right.at(1)->width(), SearchTabletController::kCloseButtonSpace);
    app.tap(right.at(2)->customView());

    EXPECT_TRUE(screen->detailsView()->isHidden());
    EXPECT_EQ(screen->lastPressedEntryId(), QString());
    EXPECT_EQ(screen->lastDetailsAnnotation(), nullptr);
    EXPECT_EQ(screen->mapManagerShouldCenterAnnotationInMap(manager), std::optional<bool>(true));
    // Closing hides the callout of every annotation on the map, not just the focused one.
    for (const mapkit::AnnotationPtr& pin : manager->map()->annotations())
        EXPECT_FALSE(pin->isCalloutVisible()) << pin->identity().toStdString();

    // With no panel showing, the close button still runs a slide-out.
    screen->triggerSlideOutDetails();
    // The slide-out starts at once and is over after settling, leaving the panel hidden.
    EXPECT_TRUE(screen->animationLogic()->isAnimatingDetails());
    app.settle();
    EXPECT_FALSE(screen->animationLogic()->isAnimatingDetails());
    EXPECT_TRUE(screen->detailsView()->isHidden());
}

TEST_F(SearchTabletControllerTest, APlaceRowFocusesItsPinAndItsPinLeadsToARoute) {
    SearchTabletController* screen = search(QStringLiteral("hansen"));
    select(screen, ResultTypeSelectionView::kPlaces);
    const QList<MapEntry> pins = MapUtils::mapAnnotationsForSelectionType(*screen->currentResultList());
    ASSERT_FALSE(pins.isEmpty());
    const MapEntry place = pins.first();
    const int asked = app.server.requestCount(kDetailsPath);

    // A place opens no panel and asks for no details. Only its pin's callout is shown.
    screen->showDetailsForEntry(place.entry());
    app.settle();
    const mapkit::AnnotationPtr pin =
        screen->tabletView()->mapManager()->findEntryAnnotationWithId(place.mapId());
    ASSERT_NE(pin, nullptr);
    EXPECT_TRUE(pin->isCalloutVisible());
    EXPECT_EQ(app.server.requestCount(kDetailsPath), asked);
    EXPECT_EQ(screen->lastPressedEntryId(), QString());
    EXPECT_FALSE(screen->animationLogic()->isDetailsDisplayed());

    // The map manager's callback for the place's pin pushes a DirectionsController, still without
    // a details request.
    screen->mapManager(screen->tabletView()->mapManager(), place);
    app.settle();
    auto* route = app.frontAs<DirectionsController>();
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(app.server.requestCount(kDetailsPath), asked);
}

TEST_F(SearchTabletControllerTest, ANearbySearchEndsOnTheNearbyListWithTheOwnPosition) {
    auto* screen = new ProximitySearchTabletController(QStringLiteral("pizza"));
    app.delegate.pushNewController(screen);
    // A nearby search first shows another list and ends on the nearby list, so this waits for that
    // list.
    ASSERT_TRUE(app.waitFor([screen] {
        return screen->resultScrollView() ==
               screen->resultListForSelectionType(ResultTypeSelectionView::kNearby);
    }));
    app.settle();

    QStringList pages;
    // Collects the "cp" value of every measurement report in order.
    for (const auto& report : app.measurement.reports)
        pages.append(report.values.value(QStringLiteral("cp")).toString());
    EXPECT_TRUE(pages.contains(QStringLiteral("searchresult/company")));
    // The company result page is reported along the way, and the nearby page is reported last.
    EXPECT_EQ(pages.last(), QStringLiteral("searchresult/nearby"));
    QSet<QString> expected = pinsOfRows(screen->currentResultList());
    // The map also carries the own-position pin besides the nearby rows' pins.
    expected.insert(MapUtils::ownPositionEntry()->mapId());
    EXPECT_EQ(pinsOnMap(screen), expected);
}

// No reply will end a search abandoned by leaving its screen, so its spinner goes too.
TEST_F(SearchTabletControllerTest, LeavingBeforeTheReplyTakesTheSpinnerAway) {
    auto* screen = new SearchTabletController(QStringLiteral("hansen"));
    app.delegate.pushNewController(screen);
    // The searching spinner is up while the reply is still pending.
    ASSERT_FALSE(ui::DialogView::shownDialogs().isEmpty());

    screen->onBackButton();
    app.settle();

    // Only the first controller is left on the stack, and no dialog remains.
    EXPECT_EQ(app.delegate.controllerStack().size(), 1);
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
}
