/*
 * Tests AdWrapperCell, a list cell that asks once for an ad of its type, shows the ad that
 * arrives, and makes its list lay out again when its height changes. The fixture installs the
 * recording ad source on a 320 x 568 phone and lays the 320-wide list out once in SetUp, so a
 * later needsLayout shows that the cell asked for it. ListAdTest runs the whole app on a phone and
 * a tablet.
 */
#include <gtest/gtest.h>

#include "../RunningApp.h"
#include "app/ads/AdType.h"
#include "app/ads/AdWrapperCell.h"
#include "app/search/BaseSearchController.h"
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
    // The second call sends nothing; the companies type asks for company-result-slot.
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
    // The QPointer shows that the removed view is taken off but not deleted.
    const QPointer<ui::View> shown = m_cell->adView();
    // Clears the layout request made when the ad arrived, so the failure's own request can be
    // seen.
    m_list.layoutIfNeeded();

    m_cell->failedToRetrieveAdForManager(nullptr);

    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown->superview(), nullptr);
    EXPECT_EQ(m_cell->sizeThatFits({320, 1000}), QSizeF(320, 0));
    EXPECT_TRUE(m_list.needsLayout());
}

class ListAdTest : public testing::TestWithParam<ui::Idiom> {};

// Ads come sized for the screen's width; on the tablet the lists stand in a 320-point pane, and
// the ad of a list is reduced to the list's width there.
TEST_P(ListAdTest, TheListShowsItsWholeAdWithinItsCell) {
    RunningApp app(GetParam());
    app.searchFromMenu(QStringLiteral("hansen"));
    auto* search = qobject_cast<BaseSearchController*>(app.front());
    ASSERT_NE(search, nullptr);
    ASSERT_TRUE(app.waitFor([search] { return search->currentResultList() != nullptr; }));
    kits::Ad banner;
    banner.info = {{QStringLiteral("adLayout"),
                    QVariantMap{{QStringLiteral("width"), 320}, {QStringLiteral("height"), 50}}}};
    // Answers every open request with a 320 x 50 banner and settles the app after each one. The
    // loop ends when answer finds no open request.
    while (app.ads.answer(kits::AdReply::loaded(banner)))
        app.settle();

    int shown = 0;
    for (const AdWrapperCell* cell : app.window()->findChildren<AdWrapperCell*>()) {
        if (!cell->adView())
            continue;
        ++shown;
        const QRectF cellArea = cell->convertRect(cell->bounds(), nullptr);
        const QRectF adArea = cell->adView()->convertRect(cell->adView()->bounds(), nullptr);
        EXPECT_TRUE(cellArea.contains(adArea));
        // The height keeps the banner's 50:320 ratio at the cell's width, e.g. 50 for a 320-wide
        // cell.
        EXPECT_EQ(adArea.size(), QSizeF(cellArea.width(), cellArea.width() * 50 / 320));
    }
    EXPECT_GE(shown, 1);
}

INSTANTIATE_TEST_SUITE_P(Idioms, ListAdTest, testing::Values(ui::Idiom::Phone, ui::Idiom::Pad),
                         [](const auto& info) {
                             return std::string(info.param == ui::Idiom::Pad ? "tablet" : "phone");
                         });

} // namespace
