/*
 * Tests the list of cells: how rows are stacked and laid out, how reloads reach the delegate, the
 * view shown when there are no rows, visibility reports, taps and building a list from a
 * placeholder. Each test gets a fresh list from the nib, sized 300 × 200 and wired to a
 * RowsDataSource and a RecordingListDelegate. Tests change the data source's rows first and then
 * call reloadData and layoutIfNeeded, since the list only reads the data source during a reload.
 */
#include <memory>

#include <gtest/gtest.h>

#include "ListTestDoubles.h"
#include "app/lists/UpdateProgressView.h"
#include "app/style/DesignElements.h"
#include "platform/foundation/ManualClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchRouter.h"

namespace {

constexpr double kListWidth = 300;
constexpr double kListHeight = 200;

// A 300 × 200 list of 50-point rows, laid out.
class BaseCellScrollViewTest : public testing::Test {
protected:
    // The frame is set before any reload, so the first layout already uses the 300-point width and
    // the 200-point visible band.
    BaseCellScrollViewTest() {
        list->setFrame(QRectF(0, 0, kListWidth, kListHeight));
        list->setDataSource(dataSource);
        list->setDelegate(&delegate);
    }
    // The destructor body runs before any member is destroyed, so the touch sequence on the shared
    // router is cancelled while the list it may target still exists.
    ~BaseCellScrollViewTest() override { ui::TouchRouter::shared().cancelled(); }

    // reloadData puts the rows in as subviews, and layoutIfNeeded then gives them frames; frame
    // checks made before the second call would see unplaced rows.
    void show(int rows) {
        dataSource->append(rows);
        list->reloadData();
        list->layoutIfNeeded();
    }
    void scrollTo(double y) { list->scrollView()->setContentOffset(QPointF(0, y)); }
    // This relies on the subviews being in data source order, which the reload test checks, and
    // hidden rows stay in this list even though layout skips them.
    ui::View* row(int index) const { return list->scrollContentView()->subviews().at(index); }
    double offset() const { return list->scrollView()->contentOffset().y(); }

    // Members are destroyed in reverse order, so the list goes first and never outlives the
    // delegate or the data source it points at.
    foundation::ManualClockScope time;
    std::shared_ptr<RowsDataSource> dataSource = std::make_shared<RowsDataSource>();
    RecordingListDelegate delegate;
    std::unique_ptr<BaseCellScrollView> list{BaseCellScrollView::loadInstanceFromNib()};
};

TEST_F(BaseCellScrollViewTest, StacksRowsAtTheListsWidthWithoutGapsSkippingHiddenOnes) {
    dataSource->append(3);
    // Row 1 stays a subview, which is why the third row is row(2); it takes no height, so row 2
    // starts at 50 and not at 100.
    dataSource->rows.at(1)->setHidden(true);
    list->reloadData();
    list->layoutIfNeeded();
    EXPECT_EQ(row(0)->frame(), QRectF(0, 0, kListWidth, 50));
    EXPECT_EQ(row(2)->frame(), QRectF(0, 50, kListWidth, 50));
    // Only the two visible rows count: 2 × 50 = 100.
    EXPECT_EQ(list->scrollView()->contentSize().height(), 100);
    // Here the value equals the content height, 100, and not the content height less the 200-point
    // view.
    EXPECT_EQ(list->maxScrollContentY(), 100);
}

TEST_F(BaseCellScrollViewTest, ReloadShowsTheDataSourcesRowsInOrderAndTellsTheDelegateBeforeLayout) {
    show(2);
    dataSource->prepend(1, QStringLiteral("new"));
    list->reloadData();
    // One reload comes from show and one from the call just above.
    EXPECT_EQ(delegate.reloads, 2);
    // The three rows are already subviews when the delegate hears of the reload.
    EXPECT_EQ(delegate.rowsAtReload, 3);
    // The list still needs layout at that moment, so the delegate is called before rows get their
    // frames.
    EXPECT_FALSE(delegate.laidOutAtReload);
    const QList<ui::View*> rows = list->scrollContentView()->subviews();
    ASSERT_EQ(rows.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows.at(i), dataSource->rows.at(size_t(i)).get());
        // Each row gets the list as its delegate during the reload.
        EXPECT_EQ(dataSource->rows.at(size_t(i))->delegate(), list.get());
    }
}

TEST_F(BaseCellScrollViewTest, AnEmptyViewFillsTheVisibleList) {
    // The 10 × 10 frame shows that the list resizes the empty view and does not keep the size it
    // came with.
    dataSource->empty = std::make_unique<ui::View>(QRectF(0, 0, 10, 10));
    show(0);
    EXPECT_EQ(dataSource->empty->superview(), list->scrollContentView());
    EXPECT_EQ(dataSource->empty->frame(), QRectF(0, 0, kListWidth, kListHeight));
    // With no rows, the content is exactly one view high (200), so there is nothing to scroll.
    EXPECT_EQ(list->scrollView()->contentSize().height(), kListHeight);
}

TEST_F(BaseCellScrollViewTest, ACellIsReportedEachTimeItEntersTheVisibleBand) {
    // The band is 0–200. Row 4 spans 200–250, so its top edge touches the band's bottom edge.
    show(10);
    // Row 4 starts exactly at the bottom edge and counts as visible.
    EXPECT_EQ(delegate.becameVisible, (QStringList{"row0", "row1", "row2", "row3", "row4"}));

    delegate.becameVisible.clear();
    // The band 20–220 holds the same rows 0–4, so nothing enters it.
    scrollTo(20);
    EXPECT_TRUE(delegate.becameVisible.isEmpty());

    scrollTo(100);
    // The band 100–300 newly takes row 5 (250–300) and row 6 (300–350, touching the bottom edge).
    // Row 1 (50–100) still touches the top edge, so it has not left.
    EXPECT_EQ(delegate.becameVisible, (QStringList{"row5", "row6"}));

    delegate.becameVisible.clear();
    scrollTo(0);
    // Only row 0 had left the band at offset 100, so only row 0 is reported again; a cell is
    // reported on each return, not just the first time.
    EXPECT_EQ(delegate.becameVisible, QStringList{"row0"});

    delegate.becameVisible.clear();
    list->reloadData();
    list->layoutIfNeeded();
    // Reloading the same cells at the same offset reports nothing, so the visibility state
    // outlives a reload.
    EXPECT_TRUE(delegate.becameVisible.isEmpty());
}

TEST_F(BaseCellScrollViewTest, ARowReleasedByItsDataSourceLeavesTheList) {
    show(3);
    // Erasing the unique_ptr destroys the cell, and it drops out of the scroll content even before
    // any reload.
    dataSource->rows.erase(dataSource->rows.begin());
    EXPECT_EQ(list->scrollContentView()->subviews().size(), 2);
    // After the reload and layout, the remaining rows close the gap.
    list->reloadData();
    list->layoutIfNeeded();
    EXPECT_EQ(row(0)->frame().y(), 0);
}

TEST_F(BaseCellScrollViewTest, TapsOnACellItsDisclosureAndItsOwnButtonsReachTheRightPlace) {
    show(3);
    // Row 1 spans y 50–100 in the list.
    BaseCell* cell = dataSource->rows.at(1).get();
    // The button's frame is in cell coordinates, so in the list it covers x 10–90 and y 55–95.
    auto* callButton = new ui::Button(QRectF(10, 5, 80, 40));
    cell->addSubview(callButton);
    int callTaps = 0;
    callButton->addTarget(ui::Control::Event::TouchUpInside, callButton, [&] { ++callTaps; });
    ui::TouchRouter& router = ui::TouchRouter::shared();

    // The point (150, 75) is inside row 1 and outside its button, so the cell itself gets the tap.
    router.tap(list.get(), QPointF(150, 75));
    EXPECT_EQ(delegate.tapped, QList<BaseCell*>{cell});

    // The disclosure frame is in cell coordinates; adding the row's top, 50, turns it into a list
    // point while the offset is 0.
    router.tap(list.get(), cell->disclosureButton()->frame().center() + QPointF(0, 50));
    EXPECT_EQ(delegate.disclosed, QList<BaseCell*>{cell});

    // The point (50, 75) falls inside the cell's own button, which takes the tap, so neither
    // delegate list grows.
    router.tap(list.get(), QPointF(50, 75));
    EXPECT_EQ(callTaps, 1);
    EXPECT_EQ(delegate.tapped.size(), 1);
    EXPECT_EQ(delegate.disclosed.size(), 1);
}

TEST_F(BaseCellScrollViewTest, ThePlainCellKeepsItsDisclosureFlushRightAndCentred) {
    // A plain BaseCell is used here and not a FixedCell, so the list gets the cell's own height,
    // 40.
    dataSource->rows.push_back(std::make_unique<BaseCell>(QStringLiteral("plain")));
    list->reloadData();
    list->layoutIfNeeded();
    BaseCell* cell = dataSource->rows.front().get();
    EXPECT_EQ(cell->frame(), QRectF(0, 0, kListWidth, 40));
    // The disclosure is a 40 × 40 square flush with the right edge: x = 300 − 40 = 260, the full
    // row height.
    EXPECT_EQ(cell->disclosureButton()->frame(), QRectF(kListWidth - 40, 0, 40, 40));
    cell->hideDisclosureButton();
    EXPECT_TRUE(cell->disclosureButton()->isHidden());
}

TEST_F(BaseCellScrollViewTest, APlaceholderIsReplacedByAConfiguredListInItsPlace) {
    // A list built straight from a frame is a placeholder; awakeAfterUsingCoder has to swap it for
    // a fully set-up list.
    BaseCellScrollView placeholder(QRectF(10, 20, 300, 400));
    placeholder.setAutoresizingMask(ui::FlexibleHeight);
    placeholder.setAlpha(0.5);
    ASSERT_TRUE(placeholder.isEmptyPlaceHolder());
    // The call returns a different object, and the test takes ownership of it through the
    // unique_ptr.
    const std::unique_ptr<BaseCellScrollView> loaded(placeholder.awakeAfterUsingCoder());
    ASSERT_NE(loaded.get(), &placeholder);
    EXPECT_EQ(loaded->frame(), placeholder.frame());
    EXPECT_EQ(loaded->autoresizingMask(), unsigned(ui::FlexibleHeight));
    EXPECT_EQ(loaded->alpha(), 0.5);
    EXPECT_EQ(loaded->backgroundColor(), DesignElements::backgroundGreyColor());
    ASSERT_NE(loaded->scrollView(), nullptr);
    EXPECT_EQ(loaded->scrollView()->delegate(), loaded.get());
    EXPECT_NE(loaded->pullUpdateHelper(), nullptr);
    // The scroll view fills the new list's bounds: the 300 × 400 size of the frame, placed at the
    // origin.
    EXPECT_EQ(loaded->scrollView()->frame(), QRectF(0, 0, 300, 400));

    EXPECT_FALSE(loaded->isEmptyPlaceHolder());
    // A list that is not a placeholder returns itself, so a second call changes nothing.
    EXPECT_EQ(loaded->awakeAfterUsingCoder(), loaded.get());
}

} // namespace
