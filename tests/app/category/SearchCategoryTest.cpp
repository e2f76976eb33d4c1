/*
 * Tests drive the category search the way a person does, through a RunningApp. The fixture pushes
 * the category selection list, taps the row whose data matches the wanted category, waits for the
 * result controller's spinner to stop, and reads the company rows from the result list. The cases
 * cover the six category cells and their order, nearest-first rows with map pins and a "details"
 * event on a tap, a cell with no entry that sends no details request, the map/list toggle with the
 * back button, and a start without a position that asks around latitude and longitude 0.
 */
#include <gtest/gtest.h>

#include "../RunningApp.h"
#include "app/category/SearchCategoryCell.h"
#include "app/category/SearchCategoryController.h"
#include "app/category/SearchCategorySelectionController.h"
#include "app/category/SearchCategoryView.h"
#include "app/lists/BaseCellScrollView.h"
#include "app/results/CompanyEntryCell.h"
#include "app/results/EntryDataSource.h"
#include "client/category/SearchCategory.h"
#include "maps/MapManager.h"
#include "platform/foundation/Strings.h"
#include "platform/mapkit/MapView.h"
#include "platform/ui/Label.h"

namespace {

class SearchCategoryTest : public testing::Test {
protected:
    // Pushes the category list and chooses the category as a tap on its row does.
    SearchCategoryController* openCategory(int category) {
        // The selection controller goes onto the delegate's stack, and settle lets it lay out its
        // rows before they are read.
        auto* selection = new SearchCategorySelectionController;
        app.delegate.pushNewController(selection);
        app.settle();
        // Every row is visited and each matching row is tapped, so two rows carrying the same
        // category value would both be tapped.
        for (int row = 0; row < selection->categoryView()->entryViewCount(); ++row) {
            BaseCell* cell = selection->categoryView()->entryViewAtIndex(row);
            if (cell->data().toInt() == category)
                app.tap(cell);
        }
        // frontAs gives null when the front controller is not a SearchCategoryController, for
        // instance when no row matched. EXPECT_NE reports this without stopping, and the caller's
        // ASSERT_NE ends the test.
        auto* hits = app.frontAs<SearchCategoryController>();
        EXPECT_NE(hits, nullptr);
        if (hits) {
            // The spinner stopping marks the search reply's arrival. The settle that follows lets
            // the list and the map fill before the caller reads them.
            EXPECT_TRUE(app.waitFor([hits] { return !hits->spinner()->isAnimating(); }));
            app.settle();
        }
        return hits;
    }
    // Only subviews that qobject_cast to CompanyEntryCell are kept, in subview order. Any other
    // view in the scroll content is skipped.
    QList<CompanyEntryCell*> companyRows(SearchCategoryController* hits) const {
        QList<CompanyEntryCell*> rows;
        for (ui::View* view : hits->resultList()->scrollContentView()->subviews()) {
            if (auto* row = qobject_cast<CompanyEntryCell*>(view))
                rows.append(row);
        }
        return rows;
    }

    // Each test gets its own running app, which is destroyed with the fixture.
    RunningApp app;
};

} // namespace

TEST_F(SearchCategoryTest, ListsTheSixCategoriesInOrderWithTheirTitles) {
    // The view is built alone, with no controller pushed, so the rows come from the view itself.
    SearchCategoryView view(QRectF(0, 0, 320, 400));

    const int expected[] = {SearchCategoryRestaurant, SearchCategoryCafe,  SearchCategoryBar,
                            SearchCategoryCulture,    SearchCategoryHotel, SearchCategoryGasStation};
    // This is an ASSERT so that the loop below never reads past the six rows.
    ASSERT_EQ(view.entryViewCount(), 6);
    for (int row = 0; row < 6; ++row) {
        auto* cell = qobject_cast<SearchCategoryCell*>(view.entryViewAtIndex(row));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->category(), expected[row]);
        EXPECT_FALSE(cell->titleLabel()->text().isEmpty());
    }
    // Only the first title is compared with its localized key; the other rows are only required to
    // have a non-empty title.
    EXPECT_EQ(qobject_cast<SearchCategoryCell*>(view.entryViewAtIndex(0))->titleLabel()->text(),
              foundation::Strings::localized(QStringLiteral("CategoryRestaurants")));
}

TEST_F(SearchCategoryTest, ShowsTheHitsNearestFirstWithPinsAndOpensACompany) {
    SearchCategoryController* hits = openCategory(SearchCategoryRestaurant);
    ASSERT_NE(hits, nullptr);

    const QList<CompanyEntryCell*> rows = companyRows(hits);
    ASSERT_GE(rows.size(), 2);
    // Nearest first means the first row's distance is at most the second's, for example 120 before
    // 340.
    EXPECT_LE(rows[0]->companyEntry()->distance, rows[1]->companyEntry()->distance);
    EXPECT_EQ(static_cast<EntryDataSource*>(hits->resultList()->dataSource())->dataSourceTitle(),
              SearchCategoryController::kListTitle);
    EXPECT_GT(hits->mapManager()->map()->annotations().size(), 0);
    // The "show" events logged so far are kept, so a later reload can be shown to add none.
    const QStringList shown = app.eventsOfType(QStringLiteral("show"));
    EXPECT_FALSE(shown.isEmpty());

    app.tap(rows[0]);
    // The test waits because the details event need not be logged as soon as the tap returns.
    ASSERT_TRUE(app.waitFor([&] { return !app.eventsOfType(QStringLiteral("details")).isEmpty(); }));
    EXPECT_EQ(app.eventsOfType(QStringLiteral("details")),
              QStringList{QStringLiteral("details ") + rows[0]->companyEntry()->entryId()});

    // The same rows again log no new "show" until a category is chosen anew.
    hits->resultList()->reloadData();
    app.settle();
    // The list must equal the one saved before the tap, so the reload logged no extra "show".
    EXPECT_EQ(app.eventsOfType(QStringLiteral("show")), shown);
}

TEST_F(SearchCategoryTest, ARowThatIsNoEntryOpensNothing) {
    SearchCategoryController* hits = openCategory(SearchCategoryHotel);
    ASSERT_NE(hits, nullptr);
    // The cell's data is an empty QVariant, so it carries no company entry.
    BaseCell notAnEntry{QVariant()};
    // Requests are counted before the call, so details requests made earlier are not held against
    // it.
    const int before = app.server.requestCount(QStringLiteral("/kvserver/api/v1/search/details"));

    // The delegate method is called directly, as a tap on the list would call it, because this
    // cell is not in the list.
    hits->baseCellScrollViewDidTapCell(hits->resultList(), &notAnEntry);
    app.settle();

    EXPECT_EQ(app.server.requestCount(QStringLiteral("/kvserver/api/v1/search/details")), before);
}

TEST_F(SearchCategoryTest, BackFromTheMapShowsTheListAndASecondBackLeaves) {
    SearchCategoryController* hits = openCategory(SearchCategoryCafe);
    ASSERT_NE(hits, nullptr);

    // The toggle switches to the map. The list hides, and the button's title now offers the list.
    app.tap(hits->toggleButton());
    EXPECT_TRUE(hits->resultList()->isHidden());
    EXPECT_EQ(hits->toggleButton()->currentTitle(),
              foundation::Strings::localized(QStringLiteral("SearchPhoneControllerListKey")));

    // The first back from the map shows the list again and keeps this controller in front.
    hits->onBackButton();
    app.settle();
    EXPECT_FALSE(hits->resultList()->isHidden());
    EXPECT_EQ(app.front(), hits);

    // Only the second back leaves the controller, returning to the selection list.
    hits->onBackButton();
    app.settle();
    EXPECT_TRUE(app.front()->inherits("SearchCategorySelectionController"));
}

TEST(SearchCategoryWithoutPositionTest, AsksAroundZeroAndListsNothingButPinsTheHits) {
    // This app does not come from the fixture. It is built as a phone with its second option set
    // to false and launched explicitly before anything is pushed.
    RunningApp app(ui::Idiom::Phone, false);
    app.delegate.didFinishLaunching();
    app.settle();
    // The result controller is pushed directly, skipping the selection list.
    auto* hits = new SearchCategoryController(SearchCategoryRestaurant);
    app.delegate.pushNewController(hits);
    ASSERT_TRUE(app.waitFor([hits] { return !hits->spinner()->isAnimating(); }));

    const QList<devserver::RecordedRequest> requests = app.server.requests();
    // The test takes the first recorded request whose path starts with the category endpoint;
    // requests made at launch are passed over.
    const auto category = std::find_if(requests.cbegin(), requests.cend(), [](const auto& request) {
        return request.path.startsWith(QStringLiteral("/kvserver/api/v1/search/category"));
    });
    ASSERT_NE(category, requests.cend());
    // Both coordinates, read as doubles, equal 0, so the search asks around 0,0.
    EXPECT_EQ(category->query.queryItemValue(QStringLiteral("lat")).toDouble(), 0);
    EXPECT_EQ(category->query.queryItemValue(QStringLiteral("lon")).toDouble(), 0);
    // No subview in the list is a company row, yet the map still gets pins below.
    for (ui::View* row : hits->resultList()->scrollContentView()->subviews())
        EXPECT_EQ(qobject_cast<CompanyEntryCell*>(row), nullptr);
    EXPECT_GT(hits->mapManager()->map()->annotations().size(), 0);
}
