/*
 * Checks that WrapperView keeps its one child inside fixed insets, both when sized and when
 * fitting, and that wrapping swaps views for wrappers in their parents. The insets read top, left,
 * bottom, right: a 200 x 100 frame gives the child x 10, y 5, width 200 - 10 - 12 = 178 and height
 * 100 - 5 - 7 = 88.
 */
#include <gtest/gtest.h>

#include "FixedSizeView.h"
#include "details/rows/LayoutUtils.h"
#include "details/rows/WrapperView.h"

namespace {

const ui::EdgeInsets kInsets{5, 10, 7, 12};

} // namespace

TEST(WrapperViewTest, ChildFillsTheFrameInsideTheInsets) {
    WrapperView wrapper(QRectF(0, 0, 50, 50), kInsets);
    auto* child = new ui::View;
    wrapper.addSubview(child);

    wrapper.setFrame(QRectF(4, 8, 200, 100));

    EXPECT_EQ(wrapper.child(), child);
    // The child's frame is relative to the wrapper, so the wrapper's 4, 8 origin does not appear
    // in it.
    EXPECT_EQ(child->frame(), QRectF(10, 5, 178, 88));
}

TEST(WrapperViewTest, FitsTheChildPlusTheInsets) {
    WrapperView wrapper(QRectF(), kInsets);
    wrapper.addSubview(new FixedSizeView(QSizeF(80, 30)));

    // 80 + 10 + 12 = 102 wide and 30 + 5 + 7 = 42 tall.
    EXPECT_EQ(wrapper.sizeThatFits(QSizeF(300, 0)), QSizeF(102, 42));
}

TEST(WrapperViewTest, WithoutChildFitsTheInsetsAloneAndDropsOutOfTheStack) {
    ui::View contentView;
    WrapperView* empty = WrapperView::wrapView(new FixedSizeView(QSizeF(80, 30)), {});
    contentView.addSubview(empty);
    // Once detached, the child is held by this pointer so it is deleted at the end of the test.
    std::unique_ptr<ui::View> removed(empty->child());
    removed->removeFromSuperview();

    EXPECT_EQ(WrapperView(QRectF(), kInsets).sizeThatFits(QSizeF(300, 0)), QSizeF(22, 12));
    // Layout must cope with a wrapper whose child is gone, and afterwards layout treats it as
    // having nothing to place.
    LayoutUtils::runLayoutSubviewsAndResizeViews({empty}, 300);
    EXPECT_EQ(empty->child(), nullptr);
    EXPECT_FALSE(LayoutUtils::shouldLayoutView(empty));
}

TEST(WrapperViewTest, ReplacesEachViewNotExcludedInItsPlace) {
    ui::View parent;
    QList<ui::View*> views;
    for (int i = 0; i < 3; ++i) {
        views.append(new ui::View(QRectF(0, 40 * i, 100, 30)));
        parent.addSubview(views.last());
    }
    views[0]->setAutoresizingMask(ui::FlexibleWidth);

    // views[1] is excluded, so only two wrappers come back and views[1] stays where it was.
    const QList<WrapperView*> wrappers = WrapperView::wrapAndReplaceViews(views, kInsets, {views[1]});

    ASSERT_EQ(wrappers.size(), 2);
    EXPECT_EQ(parent.subviews(), (QList<ui::View*>{wrappers[0], views[1], wrappers[1]}));
    EXPECT_EQ(wrappers[0]->child(), views[0]);
    EXPECT_EQ(wrappers[1]->child(), views[2]);
    // A wrapper takes over the frame of the view it replaced, here the third view's 0, 80, 100 x
    // 30.
    EXPECT_EQ(wrappers[1]->frame(), QRectF(0, 80, 100, 30));
    // The flexible width of the first view moves to its wrapper, so column layout still stretches
    // it.
    EXPECT_EQ(wrappers[0]->autoresizingMask(), unsigned(ui::FlexibleWidth));
    EXPECT_EQ(wrappers[0]->insets(), kInsets);
}
