/*
 * Runs the app against its test server, searches "hansen" and checks how the persons list pages by
 * pull and by the mouse wheel, and how a search left while it still hangs is torn down. The
 * fixture's hansenPersons runs the search from the menu and waits for its results, and pagesOf
 * reaches the page loader behind that list. The tests watch the loader's results() and firstPage()
 * to know when a pull has loaded or dropped a page. rowsShown turns the rows into text in screen
 * order, so layouts taken at different steps can be compared. HangingSearchTest runs on phone and
 * tablet, leaving once by tap and once by Escape.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "../RunningApp.h"
#include "../results/ResultRows.h"
#include "app/results/EntryDataSource.h"
#include "app/results/EntryDataSourcePageLoader.h"
#include "app/search/BaseSearchController.h"
#include "app/search/ResultTypeSelectionView.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationItem.h"
#include "support/ServicePaths.h"

namespace {

// The rows as the list has laid them out, top to bottom.
QStringList rowsShown(BaseCellScrollView* list) {
    // Subview order need not match layout order, so the rows are sorted by their frame's y;
    // stable_sort keeps rows at equal y in subview order.
    QList<ui::View*> rows = list->scrollContentView()->subviews();
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ui::View* a, const ui::View* b) { return a->frame().y() < b->frame().y(); });
    QStringList shown;
    for (ui::View* row : rows)
        shown.append(describeRow(row));
    return shown;
}

// Paging through the persons of "hansen": pages of ten, neighbouring pages sharing a group name
// (Bærum, Lørenskog, Oslo) at their seam.
class ResultPagingJourneyTest : public testing::Test {
protected:
    // The EXPECTs record a failure and carry on; nullptr comes back only when no search controller
    // is in front, so callers ASSERT on the result.
    BaseCellScrollView* hansenPersons() {
        app.searchFromMenu(QStringLiteral("hansen"));
        auto* search = app.frontAs<BaseSearchController>();
        EXPECT_NE(search, nullptr);
        if (!search)
            return nullptr;
        EXPECT_TRUE(app.waitFor([search] { return RunningApp::showsResults(search); }));
        app.settle();
        EXPECT_EQ(search->resultTypeView()->selectedType(), ResultTypeSelectionView::kPersons);
        return search->currentResultList();
    }
    // The cast takes the list's data source to be an EntryDataSource without checking it.
    static EntryDataSourcePageLoader* pagesOf(BaseCellScrollView* list) {
        return static_cast<EntryDataSource*>(list->dataSource())->pageLoader();
    }

    RunningApp app;
};

} // namespace

TEST_F(ResultPagingJourneyTest, PullingBackThroughPagesShowsEachPairAsItFirstStood) {
    BaseCellScrollView* list = hansenPersons();
    ASSERT_NE(list, nullptr);
    EntryDataSourcePageLoader* pages = pagesOf(list);

    // The first pull adds page two beside page one (results size 2); each later one moves the
    // loader's first page on, to pages two and three, then three and four.
    ASSERT_TRUE(app.pull(list, true, [&] { return pages->results().size() == 2; }));
    const QStringList pagesOneAndTwo = rowsShown(list);
    // The shared_ptr is kept so that the pulls back can be checked by identity: the same page
    // object has to come back, not a page fetched again.
    const std::shared_ptr<SearchResult> pageOne = pages->firstPage();
    ASSERT_TRUE(app.pull(list, true, [&] { return pages->firstPage() != pageOne; }));
    const QStringList pagesTwoAndThree = rowsShown(list);
    const std::shared_ptr<SearchResult> pageTwo = pages->firstPage();
    ASSERT_TRUE(app.pull(list, true, [&] { return pages->firstPage() != pageTwo; }));
    // With pages three and four held, the top rows are a group title and the first person under
    // it, and the last row is the last person of page four.
    EXPECT_EQ(rowsShown(list).mid(0, 2), QStringList({"[Lørenskog]", "Liv Hansen"}));
    EXPECT_EQ(rowsShown(list).last(), QStringLiteral("Hilde Hansen"));

    // Each pull up drops the bottom page with its own titles and rows, and nothing else.
    ASSERT_TRUE(app.pull(list, false, [&] { return pages->firstPage() == pageTwo; }));
    EXPECT_EQ(rowsShown(list), pagesTwoAndThree);
    ASSERT_TRUE(app.pull(list, false, [&] { return pages->firstPage() == pageOne; }));
    EXPECT_EQ(rowsShown(list), pagesOneAndTwo);
    // Four requests: the first page plus three pulls forward. The two pulls back reuse the pages
    // already held and send none.
    EXPECT_EQ(app.server.requestCount(kFreeTextPath), 4);
}

TEST_F(ResultPagingJourneyTest, TheWheelPastEitherEndLoadsThatPageAsAPullDoes) {
    BaseCellScrollView* list = hansenPersons();
    ASSERT_NE(list, nullptr);
    EntryDataSourcePageLoader* pages = pagesOf(list);
    // Turns the wheel up to 60 times, waiting after each turn for the pull helper to be back at
    // NONE, so no turn lands while a load runs. It returns done(), so an ASSERT fails when 60
    // turns are not enough.
    const auto wheelUntil = [&](int notches, const std::function<bool()>& done) {
        for (int turn = 0; turn < 60 && !done(); ++turn) {
            app.wheel(list, notches);
            app.waitFor(
                [list] { return list->pullUpdateHelper()->updatingPosition() == PullPosition::NONE; });
            app.settle();
        }
        return done();
    };

    // Up at the first page's top, and down within the rows, load nothing.
    app.wheel(list, 3);
    app.wheel(list, -1);
    // Three notches up at the top and one down leave the list scrolled into its rows (offset above
    // 0) and still one page loaded.
    EXPECT_GT(list->scrollView()->contentOffset().y(), 0);
    EXPECT_EQ(pages->results().size(), 1);

    // Downward turns past the bottom load page two, then move the window on until a previous page
    // exists: three requests, one for each page seen.
    ASSERT_TRUE(wheelUntil(-3, [&] { return pages->results().size() == 2; }));
    ASSERT_TRUE(wheelUntil(-3, [&] { return pages->hasPrevPage(); }));
    EXPECT_EQ(app.server.requestCount(kFreeTextPath), 3);
    // Turning back up returns to the first page from what the loader holds; the request count
    // stays at 3 and the top row is the list's first row again.
    ASSERT_TRUE(wheelUntil(3, [&] { return !pages->hasPrevPage(); }));
    EXPECT_EQ(rowsShown(list).first(), QStringLiteral("ad"));
    EXPECT_EQ(app.server.requestCount(kFreeTextPath), 3);
}

// On a device, the back button tapped or Escape pressed.
class HangingSearchTest : public testing::TestWithParam<std::tuple<ui::Idiom, bool>> {
protected:
    // The first button on the left of the bar (the tablet's slide button follows it).
    static ui::View* backButton(ui::ViewController* screen) {
        // Returns the first left item that has a custom view, or nullptr when none does.
        for (ui::BarButtonItem* item : screen->navigationItem()->leftBarButtonItems()) {
            if (item->customView())
                return item->customView();
        }
        return nullptr;
    }

    RunningApp app{std::get<0>(GetParam())};
};

TEST_P(HangingSearchTest, TheBackButtonLeavesItWhileItsProgressShows) {
    // Delays the free-text answer's headers by 60000 ms, so the search is still under way while
    // the test leaves it.
    app.server.pushFault({.headerDelayMs = 60000, .pathPrefix = kFreeTextPath});
    app.searchFromMenu(QStringLiteral("hansen"));
    auto* search = app.frontAs<BaseSearchController>();
    ASSERT_NE(search, nullptr);
    ASSERT_NE(search->alertView(), nullptr);
    EXPECT_EQ(search->alertView()->message(), QStringLiteral("Søker..."));

    // The tuple's second value picks Escape; otherwise the back button is tapped.
    if (std::get<1>(GetParam()))
        app.press(Qt::Key_Escape);
    else
        app.tap(backButton(search));

    EXPECT_EQ(app.delegate.controllerStack().size(), 1);
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    // The activity indicator is waited for rather than checked at once.
    EXPECT_TRUE(app.waitFor([] { return !ui::Application::shared().isNetworkActivityIndicatorVisible(); }));
}

INSTANTIATE_TEST_SUITE_P(Devices, HangingSearchTest,
                         testing::Combine(testing::Values(ui::Idiom::Phone, ui::Idiom::Pad), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<ui::Idiom, bool>>& info) {
                             // Names join the idiom's name with "Escape" or "Tap", so each of the
                             // four combinations gets its own test name.
                             return idiomName({std::get<0>(info.param), info.index}) +
                                    (std::get<1>(info.param) ? "Escape" : "Tap");
                         });
