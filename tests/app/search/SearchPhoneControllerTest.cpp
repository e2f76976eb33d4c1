/*
 * Drives SearchPhoneController inside a RunningApp backed by the test server. It covers which
 * result list is selected, the page reported to measurement, map pins per list, empty replies,
 * calling the help line, "show" and "details" event logging, a delegate taking the details, the
 * campaign page, back navigation and nearby searches. search() pushes a screen the way the main
 * menu does and waits for its results. Most tests then call settle() before reading rows, pins or
 * events.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "../RunningApp.h"
#include "app/lists/BaseCell.h"
#include "app/results/CompanyEntryCell.h"
#include "app/results/EmptyScrollViewCell.h"
#include "app/results/EntryDataSource.h"
#include "app/results/PersonEntryCell.h"
#include "app/search/ProximitySearchPhoneController.h"
#include "app/search/ResultTypeSelectionView.h"
#include "app/search/SearchPhoneController.h"
#include "app/views/Button.h"
#include "details/views/CompanyDetailsPhoneController.h"
#include "maps/MapManager.h"
#include "platform/foundation/Strings.h"
#include "platform/mapkit/MapView.h"
#include "support/HookScope.h"

namespace {

// Takes the details a search screen loads instead of its details screens.
class DetailsTaker : public QObject, public BaseSearchControllerDelegate {
    Q_OBJECT

public:
    // Records each loaded details result instead of opening a details screen.
    void didLoadEntryDetail(const std::shared_ptr<DetailsResult>& details) override {
        loaded.append(details);
    }
    QList<std::shared_ptr<DetailsResult>> loaded;
};

// Returns the first subview of the list's content, in order, that is of class Cell, or null when
// there is none.
template <typename Cell> Cell* firstCellOf(BaseCellScrollView* list) {
    for (ui::View* view : list->scrollContentView()->subviews()) {
        if (auto* cell = qobject_cast<Cell*>(view))
            return cell;
    }
    return nullptr;
}

class SearchPhoneControllerTest : public testing::Test {
protected:
    // Opens the search screen for the query as the main menu does, and waits for its list.
    SearchPhoneController* search(const QString& query, SearchPhoneController* screen = nullptr) {
        // A screen passed in, such as one with a delegate or the nearby subclass, is pushed
        // instead of a new one.
        if (!screen)
            screen = new SearchPhoneController(query);
        app.delegate.pushNewController(screen);
        // An EXPECT rather than an ASSERT, since the helper must return a value: a failed wait
        // still returns the screen.
        EXPECT_TRUE(app.waitFor([screen] { return RunningApp::showsResults(screen); }));
        app.settle();
        return screen;
    }
    EntryDataSource* dataSourceOf(BaseCellScrollView* list) const {
        // The static_cast relies on the list's data source being an EntryDataSource.
        return static_cast<EntryDataSource*>(list->dataSource());
    }
    // Reads the "cp" value of each measurement report in order, so last() is the page reported
    // most recently.
    QStringList reportedPages() const {
        QStringList pages;
        for (const auto& report : app.measurement.reports)
            pages.append(report.values.value(QStringLiteral("cp")).toString());
        return pages;
    }

    RunningApp app;
};

} // namespace

TEST_F(SearchPhoneControllerTest, ShowsTheSuggestedListReportsItAndPinsItsEntries) {
    SearchPhoneController* screen = search(QStringLiteral("pizza"));

    EXPECT_EQ(screen->resultTypeView()->selectedType(), ResultTypeSelectionView::kCompanies);
    EXPECT_TRUE(screen->resultTypeView()->resultTypeSegmentedControl()->isEnabled());
    EXPECT_EQ(reportedPages().last(), QStringLiteral("searchresult/company"));
    // The map carries exactly the annotations of the selected list.
    const qsizetype pins = screen->mapManager()->map()->annotations().size();
    EXPECT_EQ(pins, screen->mapAnnotations().value(ResultTypeSelectionView::kCompanies).size());

    // Selecting another list reports it and puts its pins on the map.
    screen->resultTypeView()->setSelectedType(ResultTypeSelectionView::kPersons);
    app.settle();
    EXPECT_EQ(reportedPages().last(), QStringLiteral("searchresult/person"));
    EXPECT_EQ(screen->resultScrollView(),
              screen->resultListForSelectionType(ResultTypeSelectionView::kPersons));
    EXPECT_EQ(screen->mapManager()->map()->annotations().size(),
              screen->mapAnnotations().value(ResultTypeSelectionView::kPersons).size());

    // A page that arrives for the companies after the switch leaves the persons' pins.
    const auto personPins = screen->mapManager()->map()->annotations();
    // This simulates a late companies page. It arrives while persons is selected and must not
    // replace the persons' pins.
    screen->didReloadDataFromBaseCellScrollView(
        screen->resultListForSelectionType(ResultTypeSelectionView::kCompanies));
    EXPECT_EQ(screen->mapManager()->map()->annotations(), personPins);
}

// On an empty reply, all four lists carry the no-hit text with "%@" replaced by the query. The
// selector rests on persons and is disabled.
TEST_F(SearchPhoneControllerTest, AnEmptyReplyBuildsFourListsWithTheNoHitTextAndKeepsTheSelectorOff) {
    SearchPhoneController* screen = search(QStringLiteral("ingentreff"));

    const QString noHits = foundation::Strings::localized(QStringLiteral("SearchAbsolutelyNoHits"))
                               .replace(QStringLiteral("%@"), QStringLiteral("ingentreff"));
    for (int type = 0; type < 4; ++type)
        EXPECT_EQ(dataSourceOf(screen->resultListForSelectionType(type))->dataSourceTitle(), noHits);
    EXPECT_EQ(screen->resultTypeView()->selectedType(), ResultTypeSelectionView::kPersons);
    EXPECT_FALSE(screen->resultTypeView()->resultTypeSegmentedControl()->isEnabled());
}

// The help line is the service's short number: it is dialled as it stands, with no country code.
TEST_F(SearchPhoneControllerTest, TheHelpLineOfAnEmptyListDialsTheServicesShortNumber) {
    // The tel scheme is added so that the empty row offers its call button.
    app.opener.setSchemes({QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("tel")});
    app.searchFromMenu(QStringLiteral("ingentreff"));
    auto* screen = app.frontAs<SearchPhoneController>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(app.waitFor([screen] { return screen->currentResultList() != nullptr; }));
    app.settle();
    auto* empty = firstCellOf<EmptyScrollViewCell>(screen->currentResultList());
    ASSERT_NE(empty, nullptr);
    ASSERT_NE(empty->call5775Btn(), nullptr);

    app.tap(empty->call5775Btn());

    // The help line is opened as "tel:5775", and the tap logs no "call" event.
    EXPECT_EQ(app.opener.opened(), QList<QUrl>{QUrl(QStringLiteral("tel:5775"))});
    EXPECT_TRUE(app.eventsOfType(QStringLiteral("call")).isEmpty());
}

TEST_F(SearchPhoneControllerTest, TheNearbyNoHitTextTellsWhenThePositionIsUnknown) {
    const QString withPosition =
        BaseSearchController::noHitsMsgForSearch(QStringLiteral("x"), ResultTypeProximity);
    LocationManager unplaced;
    // HookScope swaps the shared location manager for one with no position while it lives. It is
    // built after the first text is taken, so that text comes from the default manager.
    const HookScope<&LocationManager::setSharedLocationManager> unplacedScope(&unplaced);
    const QString withoutPosition =
        BaseSearchController::noHitsMsgForSearch(QStringLiteral("x"), ResultTypeProximity);

    EXPECT_TRUE(withPosition.contains(QStringLiteral("Nærmest")));
    EXPECT_EQ(withoutPosition,
              withPosition + QStringLiteral("\n\n") +
                  foundation::Strings::localized(QStringLiteral("SearchNoHitsGPSDeactivatedMsg_iOS6")));
    // A search type of ResultTypeNone has no no-hit text.
    EXPECT_EQ(BaseSearchController::noHitsMsgForSearch(QStringLiteral("x"), ResultTypeNone), QString());
}

TEST_F(SearchPhoneControllerTest, TheNearbyNoHitTextKeepsItsLineBreaks) {
    LocationManager unplaced;
    const HookScope<&LocationManager::setSharedLocationManager> unplacedScope(&unplaced);
    SearchPhoneController* screen = search(QStringLiteral("hansen"));
    screen->resultTypeView()->setSelectedType(ResultTypeSelectionView::kNearby);
    app.settle();
    auto* noHits = firstCellOf<EmptyScrollViewCell>(screen->currentResultList());
    // If there is no empty cell, the lines stay empty, so the ASSERT below fails with the drawn
    // lines printed instead of crashing.
    const QStringList lines = noHits ? noHits->infoLabel()->drawnLines() : QStringList();
    app.backToMenu();

    // The hint on the unknown position stands apart, after an empty line.
    const qsizetype blank = lines.indexOf(QString());
    // A blank line past index 0 means the hint follows at least one line of no-hit text.
    ASSERT_GT(blank, 0) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lines.mid(blank + 1).join(QLatin1Char(' ')),
              foundation::Strings::localized(QStringLiteral("SearchNoHitsGPSDeactivatedMsg_iOS6")));
}

TEST_F(SearchPhoneControllerTest, ShowIsLoggedOncePerCompanyAndContext) {
    SearchPhoneController* screen = search(QStringLiteral("pizza"));
    const QStringList shown = app.eventsOfType(QStringLiteral("show"));
    ASSERT_FALSE(shown.isEmpty());
    // Removing duplicates must change nothing: every "show" event is distinct.
    QStringList distinct = shown;
    distinct.removeDuplicates();
    EXPECT_EQ(distinct, shown);

    // Reloading the list shows the same rows again, and that logs no new "show" events.
    screen->currentResultList()->reloadData();
    app.settle();
    EXPECT_EQ(app.eventsOfType(QStringLiteral("show")), shown);
}

// Rows scroll into view while the list moves: the event counter is not saved to disk for each.
TEST_F(SearchPhoneControllerTest, ScrollingSavesTheEventCounterNotForEveryRowShown) {
    // The logger's event counter as saved among the on-disk user defaults.
    const QString counterKey = QStringLiteral("sharedLogger_nextid");
    SearchPhoneController* screen = search(QStringLiteral("hansen"));
    screen->resultTypeView()->setSelectedType(ResultTypeSelectionView::kCompanies);
    app.settle();
    BaseCellScrollView* list = screen->currentResultList();
    const qsizetype shownBefore = app.eventsOfType(QStringLiteral("show")).size();
    const QVariant savedBefore = app.environment().userDefaultOnDisk(counterKey);

    const QRectF area = list->convertRect(list->bounds(), nullptr);
    QSet<QString> savedWhileScrolling;
    for (int drag = 0; drag < 5; ++drag) {
        // Each drag runs in 8 steps from 10 points above the list's bottom to its centre, bringing
        // new rows into view.
        ui::TouchRouter::shared().drag(app.window(), QPointF(area.center().x(), area.bottom() - 10),
                                       QPointF(area.center().x(), area.center().y()), 8);
        app.settle();
        savedWhileScrolling.insert(app.environment().userDefaultOnDisk(counterKey).toString());
    }

    EXPECT_GE(app.eventsOfType(QStringLiteral("show")).size(), shownBefore + 5);
    // Across all five drags the value on disk is only ever the one read before scrolling.
    EXPECT_EQ(savedWhileScrolling, QSet<QString>{savedBefore.toString()});
}

// Tapping a company logs one "details" event holding its entryId. Tapping a person sends a details
// request but logs nothing.
TEST_F(SearchPhoneControllerTest, DetailsAreLoggedForCompaniesAndNotForPersons) {
    SearchPhoneController* screen = search(QStringLiteral("hansen"));
    screen->resultTypeView()->setSelectedType(ResultTypeSelectionView::kCompanies);
    app.settle();
    auto* company = firstCellOf<CompanyEntryCell>(screen->currentResultList());
    ASSERT_NE(company, nullptr);

    app.tap(company);
    ASSERT_TRUE(app.waitFor([&] { return !app.eventsOfType(QStringLiteral("details")).isEmpty(); }));
    EXPECT_EQ(app.eventsOfType(QStringLiteral("details")),
              QStringList{QStringLiteral("details ") + company->companyEntry()->entryId()});
    // The company's details screen opened over the list; back to the list.
    app.settle();
    auto* details = app.frontAs<CompanyDetailsPhoneController>();
    ASSERT_NE(details, nullptr);
    details->onBackButton();
    app.settle();
    ASSERT_EQ(app.front(), screen);

    screen->resultTypeView()->setSelectedType(ResultTypeSelectionView::kPersons);
    app.settle();
    auto* person = firstCellOf<PersonEntryCell>(screen->currentResultList());
    ASSERT_NE(person, nullptr);
    // The request count before the tap lets the wait below notice the person's own details
    // request.
    const qsizetype detailsRequests =
        app.server.requestCount(QStringLiteral("/kvserver/api/v1/search/details"));
    app.tap(person);
    ASSERT_TRUE(app.waitFor([&] {
        return app.server.requestCount(QStringLiteral("/kvserver/api/v1/search/details")) > detailsRequests;
    }));
    app.settle();
    // The one event is still the company's from earlier.
    EXPECT_EQ(app.eventsOfType(QStringLiteral("details")).size(), 1);
}

// With a delegate, the tapped company's details go to the delegate, no "details" event is logged,
// and the list screen stays in front.
TEST_F(SearchPhoneControllerTest, ADelegateTakesTheDetailsInsteadOfTheScreens) {
    DetailsTaker taker;
    SearchPhoneController* screen =
        search(QStringLiteral("pizza"), new SearchPhoneController(QStringLiteral("pizza"), &taker));
    auto* company = firstCellOf<CompanyEntryCell>(screen->currentResultList());
    ASSERT_NE(company, nullptr);

    app.tap(company);

    ASSERT_TRUE(app.waitFor([&] { return !taker.loaded.isEmpty(); }));
    EXPECT_EQ(taker.loaded.first()->entry->entryId(), company->companyEntry()->entryId());
    EXPECT_TRUE(app.eventsOfType(QStringLiteral("details")).isEmpty());
    EXPECT_EQ(app.front(), screen);
}

// The "sommerfest" reply opens the campaign page on the server's base URL. A campaign result whose
// address is a "javascript:" URL opens nothing.
TEST_F(SearchPhoneControllerTest, TheCampaignPageOpensOnlyForWebAddresses) {
    search(QStringLiteral("sommerfest"));
    EXPECT_EQ(app.opener.opened(),
              QList<QUrl>{app.server.baseUrl().resolved(QUrl(QStringLiteral("pages/kampanje?enhet=mobil")))});

    app.opener.clear();
    auto* screen = qobject_cast<SearchPhoneController*>(app.front());
    auto result = std::make_shared<SearchResult>();
    result->stuntResults = Stunts{QStringLiteral("javascript:alert(1)"), QString()};
    // The result is fed straight to the screen, skipping the server.
    screen->searchSuccessWithSearchResult(result);
    app.settle();
    EXPECT_TRUE(app.opener.opened().isEmpty());
}

// The campaign page was not asked for: where nothing can show web pages it is skipped without an alert.
TEST_F(SearchPhoneControllerTest, TheCampaignPageIsSkippedWithoutAlertWhereNoBrowserIs) {
    // With no schemes accepted, nothing can show web pages.
    app.opener.setSchemes({});
    search(QStringLiteral("sommerfest"));
    EXPECT_TRUE(app.opener.opened().isEmpty());
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
}

// The first back from the map view shows the list again and restores the toggle's title. The
// second back leaves the screen, leaving one controller on the stack.
TEST_F(SearchPhoneControllerTest, BackFromTheMapShowsTheListAndASecondBackLeaves) {
    SearchPhoneController* screen = search(QStringLiteral("pizza"));
    const QString mapTitle = foundation::Strings::localized(QStringLiteral("SearchPhoneControllerMapKey"));
    const QString listTitle = foundation::Strings::localized(QStringLiteral("SearchPhoneControllerListKey"));
    EXPECT_EQ(screen->toggleButton()->currentTitle(), mapTitle);

    app.tap(screen->toggleButton());
    EXPECT_TRUE(screen->isResultListHidden());
    EXPECT_TRUE(screen->currentResultList()->isHidden());
    EXPECT_EQ(screen->toggleButton()->currentTitle(), listTitle);

    screen->onBackButton();
    app.settle();
    EXPECT_FALSE(screen->isResultListHidden());
    EXPECT_EQ(screen->toggleButton()->currentTitle(), mapTitle);
    EXPECT_EQ(app.front(), screen);

    screen->onBackButton();
    app.settle();
    EXPECT_EQ(app.delegate.controllerStack().size(), 1);
}

// A nearby search reports the company page first and ends on the nearby list. The map then holds
// more annotations than the nearby list's own pins.
TEST_F(SearchPhoneControllerTest, ANearbySearchEndsOnTheNearbyListWithTheOwnPosition) {
    auto* screen = new ProximitySearchPhoneController(QStringLiteral("pizza"));
    search(QStringLiteral("pizza"), screen);
    app.settle();

    EXPECT_EQ(screen->resultTypeView()->selectedType(), ResultTypeSelectionView::kNearby);
    EXPECT_TRUE(reportedPages().contains(QStringLiteral("searchresult/company")));
    EXPECT_EQ(reportedPages().last(), QStringLiteral("searchresult/nearby"));
    EXPECT_GT(screen->mapManager()->map()->annotations().size(),
              screen->mapAnnotations().value(ResultTypeSelectionView::kNearby).size());
}

#include "SearchPhoneControllerTest.moc"
