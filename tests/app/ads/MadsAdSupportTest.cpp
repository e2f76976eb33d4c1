/*
 * Tests MadsAdSupport, which makes a MadsAdView for the zone of an ad type, loads it, and passes
 * the result to its AdManager's delegate. The fixture sets a 320 x 568 screen, routes MadsAdView
 * loads to a recording source and starts the shared MadsAdServer, then undoes both in its
 * destructor. Members are declared so the delegate exists before the manager, and the manager
 * before the support that takes its address. Dropped views go by deferred deletion, so tests flush
 * those events before checking that a QPointer is null.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "app/ads/AdManager.h"
#include "app/ads/AdType.h"
#include "app/ads/MadsAdSupport.h"
#include "platform/foundation/Log.h"
#include "platform/kits/MadsAdServer.h"
#include "platform/kits/RecordingAdSource.h"
#include "support/TestEnvironment.h"

#include "RecordingAdManagerDelegate.h"
#include "support/DeviceScope.h"
#include "support/LogCapture.h"

namespace {

class MadsAdSupportTest : public testing::Test {
protected:
    MadsAdSupportTest() {
        ui::Device::current().setScreenSize({320, 568});
        kits::MadsAdView::setSource(&m_source);
        // The server must run for a new view to load; the no-server test stops it to reach the
        // failure path.
        kits::MadsAdServer::shared().start(false, QString(), 0);
    }
    ~MadsAdSupportTest() override {
        kits::MadsAdServer::shared().stop();
        kits::MadsAdView::setSource(nullptr);
    }

    kits::MadsAdView* adView() const { return m_support.adView(); }
    // Lets a view that was dropped go.
    static void dropDeferred() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    TestEnvironment m_environment;
    DeviceScope m_device{QStringLiteral("7.0")};
    kits::RecordingAdSource m_source;
    RecordingAdManagerDelegate m_delegate;
    AdManager m_manager{&m_delegate};
    MadsAdSupport m_support{&m_manager};
};

struct ZoneCase {
    int adType;
    QString zone;
};

class MadsAdSupportZoneTest : public MadsAdSupportTest, public testing::WithParamInterface<ZoneCase> {};

TEST_P(MadsAdSupportZoneTest, ANewViewIsScreenWideAndLoadsTheZoneOfItsType) {
    m_support.updateForType(GetParam().adType);

    ASSERT_TRUE(adView());
    EXPECT_EQ(adView()->zone(), GetParam().zone);
    EXPECT_EQ(adView()->frame(), QRectF(0, 0, 320, 54));
    EXPECT_EQ(adView()->autoresizingMask(), unsigned(ui::FlexibleWidth));
    EXPECT_EQ(adView()->delegate(), &m_support);
    EXPECT_EQ(m_support.adType(), GetParam().adType);
    EXPECT_EQ(m_source.fetchedSlotIds, QStringList{GetParam().zone});
}

// Persons and nearby share the result-screen zone.
INSTANTIATE_TEST_SUITE_P(AdTypes, MadsAdSupportZoneTest,
                         testing::Values(ZoneCase{kAdTypeMainMenu, QStringLiteral("main-screen-zone")},
                                         ZoneCase{kAdTypePersons, QStringLiteral("result-screen-zone")},
                                         ZoneCase{kAdTypeNearby, QStringLiteral("result-screen-zone")}));

TEST_F(MadsAdSupportTest, AReceivedAdGoesToTheManagersDelegate) {
    m_support.updateForType(kAdTypeMainMenu);

    ASSERT_TRUE(m_source.answer(kits::AdReply::loaded({})));

    ASSERT_EQ(m_delegate.shownViews.size(), 1);
    EXPECT_EQ(m_delegate.shownViews.first(), adView());
    EXPECT_EQ(m_delegate.failures, 0);
}

TEST_F(MadsAdSupportTest, AFailedAdIsToldAndTheViewDropped) {
    // A no-ad reply and an error both count as failures. Each pass makes a fresh view because the
    // last one was dropped.
    for (const kits::AdReply& reply :
         {kits::AdReply::noAd(), kits::AdReply::failed(foundation::Error(QStringLiteral("Ads"), 1))}) {
        m_support.updateForType(kAdTypePersons);
        const QPointer<kits::MadsAdView> view = adView();

        m_source.answer(reply);
        dropDeferred();

        EXPECT_FALSE(adView());
        EXPECT_TRUE(view.isNull());
    }
    EXPECT_EQ(m_delegate.failures, 2);
    EXPECT_TRUE(m_delegate.shownViews.isEmpty());
}

TEST_F(MadsAdSupportTest, WithoutTheAdServerTheNewViewFailsAtOnce) {
    // With the server stopped, the failure is reported at once, before any request is made.
    kits::MadsAdServer::shared().stop();

    m_support.updateForType(kAdTypeMainMenu);

    EXPECT_EQ(m_delegate.failures, 1);
    EXPECT_FALSE(adView());
    EXPECT_TRUE(m_source.fetchedSlotIds.isEmpty());
}

TEST_F(MadsAdSupportTest, AShownViewOfTheSameTypeLoadsAgainUnlessItIsLoading) {
    ui::View screen;
    m_support.updateForType(kAdTypePersons);
    const QPointer<kits::MadsAdView> shown = adView();
    // A view with a superview counts as shown and is kept for the same type.
    screen.addSubview(shown);

    m_support.updateForType(kAdTypePersons);
    EXPECT_EQ(m_source.requests.size(), 1); // still loading: not asked again
    m_source.answer(kits::AdReply::loaded({}));
    // Once loaded, the same type reuses the shown view and loads it again, so the zone is fetched
    // twice in all.
    m_support.updateForType(kAdTypePersons);

    EXPECT_EQ(adView(), shown);
    EXPECT_EQ(m_source.fetchedSlotIds,
              (QStringList{QStringLiteral("result-screen-zone"), QStringLiteral("result-screen-zone")}));
}

TEST_F(MadsAdSupportTest, AViewThatIsNotShownIsMadeAgain) {
    m_support.updateForType(kAdTypePersons);
    m_source.answer(kits::AdReply::loaded({}));
    const QPointer<kits::MadsAdView> first = adView();

    // The view was loaded but never put on screen, so it is replaced and the old one deleted.
    m_support.updateForType(kAdTypePersons);
    dropDeferred();

    EXPECT_TRUE(first.isNull());
    ASSERT_TRUE(adView());
    EXPECT_EQ(m_source.fetchedSlotIds.size(), 2);
}

TEST_F(MadsAdSupportTest, AnotherTypeMakesAViewForItsZone) {
    ui::View screen;
    m_support.updateForType(kAdTypePersons);
    screen.addSubview(adView());

    // A new type gets a new view even while the old one is shown.
    m_support.updateForType(kAdTypeMainMenu);

    ASSERT_TRUE(adView());
    EXPECT_EQ(adView()->zone(), QStringLiteral("main-screen-zone"));
    EXPECT_EQ(m_support.adType(), kAdTypeMainMenu);
}

TEST(MadsAdSupportDebugTest, AViewAndItsSubviewsAreLoggedDownToTheDepth) {
    const LogCapture log;
    ui::View root(QRectF(0, 0, 320, 54));
    auto* child = new ui::View(QRectF(10, 2, 100, 50));
    child->setHidden(true);
    root.addSubview(child);
    child->addSubview(new ui::View(QRectF(0, 0, 1, 1)));

    // Depth 1 logs the root and its child but not the grandchild. Each line holds the class, the
    // hex address, the hidden flag as 0 or 1, and the frame. Each level adds two spaces after the
    // prefix.
    MadsAdSupport::printDebug(&root, 1, QStringLiteral("> "));
    const QStringList lines = log.lines();

    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0],
              QStringLiteral("> ui::View (0x%1): 0, {{0, 0}, {320, 54}}").arg(quintptr(&root), 0, 16));
    EXPECT_EQ(lines[1],
              QStringLiteral(">   ui::View (0x%1): 1, {{10, 2}, {100, 50}}").arg(quintptr(child), 0, 16));
}

} // namespace
