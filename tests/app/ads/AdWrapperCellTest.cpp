#include <gtest/gtest.h>

#include "app/ads/AdType.h"
#include "app/ads/AdWrapperCell.h"
#include "support/TestEnvironment.h"

#include "AdTestScope.h"

namespace {

class AdWrapperCellTest : public testing::Test {
protected:
    TestEnvironment m_environment;
    AdTestScope m_ads;
    ui::View m_list{QRectF(0, 0, 320, 400)};
    AdWrapperCell* m_cell = new AdWrapperCell(kAdTypeCompanies, QRectF(0, 0, 320, 0), &m_list);

    void SetUp() override {
        m_list.addSubview(m_cell);
        m_list.layoutIfNeeded();
    }
};

TEST_F(AdWrapperCellTest, OnlyTheFirstRequestAsksForAnAd) {
    m_cell->requestAdOnce();
    m_cell->requestAdOnce();

    EXPECT_EQ(m_ads.source.fetchedSlotIds, QStringList{QStringLiteral("company-result-slot")});
    EXPECT_EQ(m_cell->cellAdType(), kAdTypeCompanies);
}

TEST_F(AdWrapperCellTest, WithoutAnAdTheCellHasNoHeight) {
    EXPECT_EQ(m_cell->sizeThatFits({320, 1000}), QSizeF(320, 0));
}

TEST_F(AdWrapperCellTest, AnArrivedAdIsShownAndTheListLaidOutAgain) {
    m_cell->requestAdOnce();

    m_ads.answerBanner(320, 50);

    ASSERT_NE(m_cell->adView(), nullptr);
    EXPECT_EQ(m_cell->adView()->superview(), m_cell);
    EXPECT_EQ(m_cell->sizeThatFits({320, 1000}), QSizeF(320, 50));
    EXPECT_TRUE(m_list.needsLayout());
}

TEST_F(AdWrapperCellTest, AFailureDropsTheAdAndLaysTheListOutAgain) {
    m_cell->requestAdOnce();
    m_ads.answerBanner(320, 50);
    const QPointer<ui::View> shown = m_cell->adView();
    m_list.layoutIfNeeded();

    m_cell->failedToRetrieveAdForManager(nullptr);

    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown->superview(), nullptr);
    EXPECT_EQ(m_cell->sizeThatFits({320, 1000}), QSizeF(320, 0));
    EXPECT_TRUE(m_list.needsLayout());
}

} // namespace
