/*
 * Tests that CommercialView replaces a placeholder with a banner view on load and runs its click
 * block on taps routed by the shared TouchRouter.
 */
#include <gtest/gtest.h>

#include "app/ads/CommercialView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TouchRouter.h"

namespace {

TEST(CommercialViewTest, APlaceholderGivesTheBannerWithItsFrameMaskAndAlpha) {
    CommercialView placeholder(QRectF(0, 300, 320, 60));
    placeholder.setAutoresizingMask(ui::FlexibleWidth);
    placeholder.setAlpha(0.5);

    std::unique_ptr<CommercialView> loaded(placeholder.awakeAfterUsingCoder());

    ASSERT_NE(loaded.get(), &placeholder);
    EXPECT_EQ(loaded->frame(), QRectF(0, 300, 320, 60));
    EXPECT_EQ(loaded->autoresizingMask(), unsigned(ui::FlexibleWidth));
    EXPECT_EQ(loaded->alpha(), 0.5);
    ASSERT_NE(loaded->bannerView(), nullptr);
    EXPECT_FALSE(loaded->bannerView()->image().isNull());
    // On the loaded view the call returns that view itself, so the replacement happens once.
    EXPECT_EQ(loaded->awakeAfterUsingCoder(), loaded.get());
}

TEST(CommercialViewTest, ATapOnTheBannerRunsTheClickBlockWhenSet) {
    ui::View root(QRectF(0, 0, 320, 480));
    CommercialView* view = CommercialView::loadInstanceFromNib();
    root.addSubview(view);
    // A tap before any block is set must do nothing and count no click.
    ui::TouchRouter::shared().tap(&root, QPointF(100, 20));
    int clicks = 0;
    view->setOnClickBlock([&clicks] { ++clicks; });

    ui::TouchRouter::shared().tap(&root, QPointF(100, 20));

    EXPECT_EQ(clicks, 1);
}

} // namespace
