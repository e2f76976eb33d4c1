/*
 * Checks how SplitView lays out a fixed-width left pane beside a content view, and how it replaces
 * the pane. At 1024 wide, the pane takes 320 and the content takes the remaining 704 at the full
 * height.
 */
#include <gtest/gtest.h>

#include <QPointer>

#include "app/tablet/SplitView.h"

namespace {

TEST(SplitViewTest, ATabletWideSplitLaysOutTheFixedPaneBesideTheContent) {
    SplitView split(QRectF(0, 0, 1024, 704));
    auto* left = new ui::View;
    auto* content = new ui::View;
    split.setLeftView(left);
    split.setContentView(content);
    split.layoutIfNeeded();

    EXPECT_EQ(left->frame(), QRectF(0, 0, 320, 704));
    EXPECT_EQ(content->frame(), QRectF(320, 0, 704, 704));
    // The content comes first in subview order, so the pane, which has a shadow, is drawn above
    // it.
    EXPECT_EQ(split.subviews(), (QList<ui::View*>{content, left}));
    EXPECT_GT(left->shadowOpacity(), 0);

    // Changing only the height re-lays out the content at the same x 320 and width 704.
    split.setFrame(QRectF(0, 0, 1024, 600));
    split.layoutIfNeeded();
    EXPECT_EQ(content->frame(), QRectF(320, 0, 704, 600));
}

TEST(SplitViewTest, ASplitNarrowerThanThePaneGivesItsContentNoWidth) {
    SplitView split(QRectF(0, 0, 300, 704));
    auto* content = new ui::View;
    split.setLeftView(new ui::View);
    split.setContentView(content);
    split.layoutIfNeeded();

    // 300 - 320 would give -20, but the width is clamped to 0 while x stays at the pane's width.
    EXPECT_EQ(content->frame(), QRectF(320, 0, 0, 704));
}

TEST(SplitViewTest, ANewPaneTakesThePlaceOfTheOldOne) {
    SplitView split(QRectF(0, 0, 1024, 704));
    QPointer<ui::View> first = new ui::View;
    split.setLeftView(first);
    auto* second = new ui::View;
    split.setLeftView(second);
    // The old pane is deleted, not just detached, so only the new one remains as a subview.
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(split.leftView(), second);
    EXPECT_EQ(split.subviews(), QList<ui::View*>{second});
}

} // namespace
