/*
 * Tests pulling past either end of the list to load another page. A release outside the rows asks
 * the data source for a page and freezes the list, and finishing the load reloads it and sets
 * where the old rows land. The fixture starts with pages on both sides and a laid-out 300 × 200
 * list of content 0–500, so the largest offset is 300. A load is started by setting an offset and
 * ending a drag. It ends when the data source's helper is told to finish and the manual clock
 * moves on.
 */
#include <memory>

#include <gtest/gtest.h>

#include "ListTestDoubles.h"
#include "app/lists/UpdateProgressView.h"
#include "platform/foundation/ManualClock.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchRouter.h"

using foundation::Strings;

namespace {

// A 300 × 200 list of ten 50-point rows (content 0-500) with progress views 60 points high.
class PullUpdateHelperTest : public testing::Test {
protected:
    PullUpdateHelperTest() {
        list->setFrame(QRectF(0, 0, 300, 200));
        list->setDataSource(dataSource);
        list->setDelegate(&delegate);
        // Both flags are set before the first reload, so both progress views are placed and shown
        // from the start.
        dataSource->hasPreviousPage = true;
        dataSource->hasNextPage = true;
        dataSource->append(10);
        list->reloadData();
        list->layoutIfNeeded();
    }

    // Where the finger lets go after dragging the content to that offset.
    void releaseAt(double y) {
        scroll()->setContentOffset(QPointF(0, y));
        // Passing false says the content will not keep moving, so the list decides at once whether
        // this release loads a page.
        list->scrollViewDidEndDragging(scroll(), false);
    }
    // The data source's load ends and the list shows the result.
    void finishLoad() {
        // A fatal assertion inside a helper returns only from the helper, so the test goes on and
        // fails on its later checks.
        ASSERT_FALSE(dataSource->loadingHelper.isNull());
        dataSource->loadingHelper->updateFinished();
        // The manual clock only moves when told to, so this lets the list's timed steps after a
        // finish come due before layout.
        time.clock.advance(300);
        list->layoutIfNeeded();
    }
    ui::ScrollView* scroll() const { return list->scrollView(); }
    double offset() const { return scroll()->contentOffset().y(); }

    foundation::ManualClockScope time;
    std::shared_ptr<RowsDataSource> dataSource = std::make_shared<RowsDataSource>();
    RecordingListDelegate delegate;
    std::unique_ptr<BaseCellScrollView> list{BaseCellScrollView::loadInstanceFromNib()};
};

TEST_F(PullUpdateHelperTest, ProgressViewsSitJustOutsideTheRowsAndOnlyWhereAPageExists) {
    // The top view ends where row 0 begins, and the bottom view starts where the last row,
    // 450–500, ends.
    EXPECT_EQ(list->pullTop()->frame().bottom(), 0);
    EXPECT_EQ(list->pullBottom()->frame().top(), 500);
    EXPECT_FALSE(list->pullTop()->isHidden());

    dataSource->hasPreviousPage = false;
    // Changing a flag has no effect until the list lays out again.
    list->setNeedsLayout();
    list->layoutIfNeeded();
    EXPECT_TRUE(list->pullTop()->isHidden());
    // Pulling 100 points past the top would normally ask for a page, but no request is made while
    // there is no previous page.
    releaseAt(-100);
    EXPECT_TRUE(dataSource->requested.isEmpty());
}

struct PullTextCase {
    const char* name;
    double offset;
    const char* topKey;
    const char* bottomKey;
};

class PullTextTest : public PullUpdateHelperTest, public testing::WithParamInterface<PullTextCase> {};

TEST_P(PullTextTest, TextsSayReleaseOnlyOnceTheWholeProgressViewIsInSight) {
    const PullTextCase& c = GetParam();
    scroll()->setContentOffset(QPointF(0, c.offset));
    EXPECT_EQ(list->pullTop()->textLabel()->text(), Strings::localized(c.topKey));
    EXPECT_EQ(list->pullBottom()->textLabel()->text(), Strings::localized(c.bottomKey));
    EXPECT_FALSE(list->pullTop()->activityIndicator()->isAnimating());

    list->scrollViewDidEndDragging(scroll(), false);
    // A request is expected exactly when one of the two texts is a Release text.
    const bool releases = QString::fromLatin1(c.topKey).contains(QLatin1String("Release")) ||
                          QString::fromLatin1(c.bottomKey).contains(QLatin1String("Release"));
    EXPECT_EQ(dataSource->requested.size(), releases ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, PullTextTest,
    testing::Values(
        PullTextCase{"middle", 150, "PullUpdatePullToLoadPreviousPage", "PullUpdatePullToLoadNextPage"},
        PullTextCase{"topPartly", -60, "PullUpdatePullToLoadPreviousPage", "PullUpdatePullToLoadNextPage"},
        PullTextCase{"topFully", -61, "PullUpdateReleaseToLoadPreviousPage", "PullUpdatePullToLoadNextPage"},
        PullTextCase{"bottomPartly", 360, "PullUpdatePullToLoadPreviousPage", "PullUpdatePullToLoadNextPage"},
        PullTextCase{"bottomFully", 361, "PullUpdatePullToLoadPreviousPage",
                     "PullUpdateReleaseToLoadNextPage"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PullUpdateHelperTest, ANextPageLoadFreezesTheListThenScrollsTheOldLastRowToTheTop) {
    // The release at 370 puts the band's bottom at 570, past the bottom view's 560.
    releaseAt(370);
    EXPECT_EQ(dataSource->requested, QList<PullPosition>{PullPosition::BOTTOM});
    EXPECT_EQ(list->pullUpdateHelper()->updatingPosition(), PullPosition::BOTTOM);
    EXPECT_EQ(list->pullBottom()->textLabel()->text(), Strings::localized("PullUpdateLoadingNextPage"));
    EXPECT_TRUE(list->pullBottom()->activityIndicator()->isAnimating());
    // The 60-point bottom inset, the progress view's height, keeps the loading view in sight while
    // the list is frozen.
    EXPECT_EQ(scroll()->contentInset(), (ui::EdgeInsets{0, 0, 60, 0}));
    EXPECT_FALSE(scroll()->isUserInteractionEnabled());

    // Touches on the frozen list reach no row.
    ui::TouchRouter::shared().tap(list.get(), QPointF(150, 100));
    EXPECT_TRUE(delegate.tapped.isEmpty());

    // Texts stay while loading.
    scroll()->setContentOffset(QPointF(0, 200));
    EXPECT_EQ(list->pullBottom()->textLabel()->text(), Strings::localized("PullUpdateLoadingNextPage"));

    // The data source adds rows before the load finishes, so the finish reload sees 15 rows and
    // 750 points of content.
    dataSource->append(5, QStringLiteral("next"));
    const int reloadsBefore = delegate.reloads;
    finishLoad();
    EXPECT_EQ(delegate.reloads, reloadsBefore + 1);
    EXPECT_EQ(list->pullUpdateHelper()->updatingPosition(), PullPosition::NONE);
    EXPECT_TRUE(scroll()->isUserInteractionEnabled());
    EXPECT_EQ(scroll()->contentInset(), ui::EdgeInsets());
    // The old last row (450-500) goes to the top; the content is 750 high.
    EXPECT_EQ(offset(), 450);
    time.clock.advance(600);
    list->layoutIfNeeded();
    // After 600 more of the clock, the offset has not moved, so no later animation shifts the list
    // again.
    EXPECT_EQ(offset(), 450);
}

TEST_F(PullUpdateHelperTest, DraggingPastTheLastRowAndLettingGoAsksForTheNextPage) {
    scroll()->setContentOffset(QPointF(0, 300));
    // The finger moves 200 points upward from offset 300, and the request shows that the release
    // came past 360; no tap is reported either.
    ui::TouchRouter::shared().drag(list.get(), QPointF(150, 180), QPointF(150, -20));
    EXPECT_EQ(dataSource->requested, QList<PullPosition>{PullPosition::BOTTOM});
    EXPECT_TRUE(delegate.tapped.isEmpty());
}

TEST_F(PullUpdateHelperTest, APreviousPageLoadScrollsTheOldFirstRowToTheBottom) {
    releaseAt(-70);
    EXPECT_EQ(dataSource->requested, QList<PullPosition>{PullPosition::TOP});
    EXPECT_EQ(list->pullTop()->textLabel()->text(), Strings::localized("PullUpdateLoadingPreviousPage"));
    // The top inset is 61, not the progress view's 60.
    EXPECT_EQ(scroll()->contentInset(), (ui::EdgeInsets{61, 0, 0, 0}));

    // Four rows of 50 go in front, so every old row moves 200 points down.
    dataSource->prepend(4, QStringLiteral("previous"));
    finishLoad();
    // The old first row now spans 200-250; it ends at the bottom of the 200-point view.
    EXPECT_EQ(offset(), 50);
}

// One more row makes the content 550 high, with a largest offset of 350. The old last row's top,
// 450, is out of reach, so the list's end is brought to the bottom of the view instead.
TEST_F(PullUpdateHelperTest, ANextPageNearTheEndBringsTheListsEndToTheBottom) {
    releaseAt(370);
    dataSource->append(1, QStringLiteral("next"));
    finishLoad();
    EXPECT_EQ(offset(), 350);
}

TEST_F(PullUpdateHelperTest, AFailedLoadUnfreezesTheListAndKeepsItsRows) {
    releaseAt(370);
    // The data source adds no rows before finishing, so the reload brings back the same ten rows.
    finishLoad();
    EXPECT_TRUE(scroll()->isUserInteractionEnabled());
    EXPECT_EQ(list->scrollContentView()->subviews().size(), 10);
    // This is the largest offset for 500 points of content in a 200-point view (500 − 200 = 300),
    // so the list ends at its bottom edge.
    EXPECT_EQ(offset(), 300);
}

TEST_F(PullUpdateHelperTest, ADataSourceLoadingLateFindsTheHelperGoneWithItsList) {
    releaseAt(370);
    const QPointer<PullUpdateHelper> helper = dataSource->loadingHelper;
    // Destroying the list takes its helper with it, so a data source holding only the QPointer
    // finds it null.
    list.reset();
    EXPECT_TRUE(helper.isNull());
}

TEST(UpdateProgressViewTest, TextAndSpinnerAreCentredTogether) {
    UpdateProgressView view(QRectF(0, 0, 320, 60));
    view.setText(QStringLiteral("Henter neste side"), false);
    const QRectF alone = view.textLabel()->frame();
    // Without a spinner the label is centred alone in the 320 × 60 view: (160, 30).
    EXPECT_NEAR(alone.center().x(), 160, 0.5);
    EXPECT_NEAR(alone.center().y(), 30, 0.5);
    EXPECT_FALSE(view.activityIndicator()->isAnimating());

    view.setText(QStringLiteral("Henter neste side"), true);
    const QRectF spinner = view.activityIndicator()->frame();
    const QRectF label = view.textLabel()->frame();
    // The label starts 10 points after the spinner's right edge, and the centre check below puts
    // the middle of the whole group at 160.
    EXPECT_EQ(label.x(), spinner.right() + 10);
    EXPECT_NEAR((spinner.left() + label.right()) / 2, 160, 0.5);
    // The spinner's y is a whole number, even though centring could give half a point.
    EXPECT_EQ(spinner.y(), std::round(spinner.y()));
}

} // namespace
