/*
 * Checks how AdDisplay, a 320 x 100 area at y 400, slides ad views in and out. ManualClockScope
 * replaces real time, so advancing its clock by one slide finishes an animation, and tests can
 * check both the start position and the settled frame. makeAd keeps each ad in m_ads, so views the
 * display removes stay alive for the later checks.
 */
#include <gtest/gtest.h>

#include "app/ads/AdDisplay.h"
#include "platform/foundation/ManualClock.h"

namespace {

// Long enough for one slide to finish; the queued-ad test needs two such advances for two slides
// in a row.
constexpr qint64 kAdSlideMs = 255;

class AdDisplayTest : public testing::Test {
protected:
    ui::View* makeAd() {
        auto* ad = new ui::View(QRectF(0, 0, 320, 50));
        m_ads.emplace_back(ad);
        return ad;
    }

    foundation::ManualClockScope m_time;
    AdDisplay m_display{QRectF(0, 400, 320, 100)};
    // The ads belong to their manager in the app; here the test keeps them.
    std::vector<std::unique_ptr<ui::View>> m_ads;
};

TEST_F(AdDisplayTest, StartsHiddenAndShowsTheFirstAdSlidingUpFromTheBottom) {
    EXPECT_TRUE(m_display.isHidden());
    m_display.setSlideInFromBottom(true);
    ui::View* ad = makeAd();

    m_display.displayAdView(ad);

    EXPECT_FALSE(m_display.isHidden());
    EXPECT_EQ(ad->superview(), &m_display);
    // The start of 500 is the display's top 400 plus its height 100. The ad begins at the area's
    // lower edge and rises to its settled frame at y 0.
    EXPECT_EQ(ad->presentationFrame(), QRectF(0, 500, 320, 50));
    EXPECT_TRUE(m_display.isAnimating());
    m_time.clock.advance(kAdSlideMs);
    EXPECT_FALSE(m_display.isAnimating());
    EXPECT_EQ(ad->frame(), QRectF(0, 0, 320, 50));
}

TEST_F(AdDisplayTest, WithoutSlideFromBottomTheFirstAdComesDownFromAbove) {
    ui::View* ad = makeAd();

    m_display.displayAdView(ad);

    // Without slide-from-bottom the start is y -50, the ad's own height above the top.
    EXPECT_EQ(ad->presentationFrame(), QRectF(0, -50, 320, 50));
}

TEST_F(AdDisplayTest, ANextAdSlidesInFromTheLeftAndTheOldOneGoesAtTheEnd) {
    ui::View* first = makeAd();
    ui::View* second = makeAd();
    m_display.displayAdView(first);
    m_time.clock.advance(kAdSlideMs);

    m_display.displayAdView(second);

    EXPECT_EQ(second->presentationFrame(), QRectF(-320, 0, 320, 50));
    EXPECT_EQ(first->superview(), &m_display);
    m_time.clock.advance(kAdSlideMs);
    // The old ad is taken off only when the slide ends.
    EXPECT_EQ(first->superview(), nullptr);
    EXPECT_EQ(m_display.currentAdView(), second);
}

TEST_F(AdDisplayTest, OnlyTheLatestAdThatCameDuringASlideIsShownAfterIt) {
    ui::View* first = makeAd();
    ui::View* skipped = makeAd();
    ui::View* latest = makeAd();
    m_display.displayAdView(first);

    // Both ads arrive while the first is still sliding in. Each one replaces the queued ad, so
    // only latest waits and skipped is never shown.
    m_display.displayAdView(skipped);
    m_display.displayAdView(latest);

    EXPECT_EQ(m_display.adViewQueued(), latest);
    m_time.clock.advance(kAdSlideMs);
    EXPECT_EQ(m_display.adViewQueued(), nullptr);
    EXPECT_EQ(m_display.currentAdView(), latest);
    EXPECT_TRUE(m_display.isAnimating());
    m_time.clock.advance(kAdSlideMs);
    EXPECT_EQ(first->superview(), nullptr);
    EXPECT_EQ(skipped->superview(), nullptr);
    EXPECT_EQ(latest->superview(), &m_display);
}

TEST_F(AdDisplayTest, TheSameAdAgainIsNotAnimated) {
    ui::View* ad = makeAd();
    m_display.displayAdView(ad);
    m_time.clock.advance(kAdSlideMs);

    m_display.displayAdView(ad);

    EXPECT_FALSE(m_display.isAnimating());
    EXPECT_EQ(ad->superview(), &m_display);
    EXPECT_EQ(ad->frame(), QRectF(0, 0, 320, 50));
}

TEST_F(AdDisplayTest, ClearingSlidesTheAdOutThenHidesTheArea) {
    m_display.setSlideInFromBottom(true);
    ui::View* ad = makeAd();
    m_display.displayAdView(ad);
    m_time.clock.advance(kAdSlideMs);

    m_display.clearAdView();

    // The model frame is already at the off-screen start while the slide plays; the area hides
    // only when the slide ends.
    EXPECT_EQ(ad->frame(), QRectF(0, 500, 320, 50));
    EXPECT_FALSE(m_display.isHidden());
    m_time.clock.advance(kAdSlideMs);
    EXPECT_EQ(ad->superview(), nullptr);
    EXPECT_TRUE(m_display.isHidden());
    EXPECT_EQ(m_display.currentAdView(), nullptr);
    EXPECT_FALSE(m_display.isAnimating());
}

} // namespace
