/*
 * Tests WidespaceAdSupport as AdManager drives it. Each ad type asks for its own slot. The support
 * makes an AdSpace for the type, reruns it when the same type is asked again, and replaces it for
 * another type. It reports loaded ads, closed ads and failures to the manager's delegate.
 * AdTestScope provides a phone of a chosen screen size and the recording source. The sizing cases
 * check how the network's layout size is scaled to the screen width and limited per ad type.
 */
#include <gtest/gtest.h>

#include "app/ads/AdManager.h"
#include "app/ads/AdType.h"
#include "app/ads/WidespaceAdSupport.h"
#include "client/logging/SharedClientLogger.h"
#include "platform/location/Authorization.h"
#include "support/TestEnvironment.h"

#include "AdTestScope.h"
#include "RecordingAdManagerDelegate.h"

namespace {

struct SlotCase {
    int adType;
    QString slotId;
};

class WidespaceAdSupportSlotTest : public testing::TestWithParam<SlotCase> {};

// Each case builds its own environment and manager, so only that type's single request is
// recorded.
TEST_P(WidespaceAdSupportSlotTest, EachAdTypeAsksForItsSlot) {
    TestEnvironment environment;
    AdTestScope ads;
    RecordingAdManagerDelegate delegate;
    AdManager manager(&delegate);

    manager.requestAdViewForType(GetParam().adType);

    EXPECT_EQ(ads.source.fetchedSlotIds, QStringList{GetParam().slotId});
}

// Nearby shares the companies slot and places uses the result-screen slot. Type 7, which has no
// case of its own here, also gets the result-screen slot.
INSTANTIATE_TEST_SUITE_P(AdTypes, WidespaceAdSupportSlotTest,
                         testing::Values(SlotCase{kAdTypeMainMenu, QStringLiteral("main-screen-slot")},
                                         SlotCase{kAdTypePersons, QStringLiteral("person-result-slot")},
                                         SlotCase{kAdTypeCompanies, QStringLiteral("company-result-slot")},
                                         SlotCase{kAdTypePlaces, QStringLiteral("result-screen-slot")},
                                         SlotCase{kAdTypeNearby, QStringLiteral("company-result-slot")},
                                         SlotCase{7, QStringLiteral("result-screen-slot")}));

class WidespaceAdSupportTest : public testing::Test {
protected:
    kits::AdSpace* adSpace() const { return m_manager.widespaceAdSupport()->adSpace(); }

    TestEnvironment m_environment;
    AdTestScope m_ads;
    RecordingAdManagerDelegate m_delegate;
    AdManager m_manager{&m_delegate};
};

TEST_F(WidespaceAdSupportTest, TheAdSpaceStartsScreenWideAnd48HighWithoutShadow) {
    m_manager.requestAdViewForType(kAdTypePersons);

    // Before any ad arrives, the space is the screen width by 48.
    EXPECT_EQ(adSpace()->frame(), QRectF(0, 0, 320, 48));
    EXPECT_EQ(adSpace()->shadowOpacity(), 0);
    EXPECT_EQ(m_manager.requestType(), kAdTypePersons);
}

TEST_F(WidespaceAdSupportTest, TheAdSpaceUsesLocationOnlyWhenItIsAuthorized) {
    for (const auto& [status, usesLocation] :
         {std::pair{location::AuthorizedAlways, true}, std::pair{location::Denied, false}}) {
        location::Authorization::setStatus(status);
        // The two passes use different types, so the second replaces the space instead of
        // rerunning the first.
        m_manager.requestAdViewForType(status == location::Denied ? kAdTypePersons : kAdTypePlaces);
        EXPECT_EQ(adSpace()->usesLocation(), usesLocation);
    }
    // Puts the status back so it does not reach other tests.
    location::Authorization::reset();
}

TEST_F(WidespaceAdSupportTest, TheSameTypeRunsTheSameSpaceAgainAndAnotherTypeReplacesIt) {
    m_manager.requestAdViewForType(kAdTypePersons);
    const QPointer<kits::AdSpace> first = adSpace();

    m_manager.requestAdViewForType(kAdTypePersons);
    EXPECT_EQ(adSpace(), first);

    m_manager.requestAdViewForType(kAdTypePlaces);
    // The replaced space is gone at once, with no deferred events flushed.
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(m_ads.source.fetchedSlotIds,
              (QStringList{QStringLiteral("person-result-slot"), QStringLiteral("person-result-slot"),
                           QStringLiteral("result-screen-slot")}));
}

TEST_F(WidespaceAdSupportTest, ALoadedAdGoesToTheDelegateSized) {
    m_manager.requestAdViewForType(kAdTypePersons);

    ASSERT_TRUE(m_ads.answerBanner(320, 50));

    ASSERT_EQ(m_delegate.shownViews.size(), 1);
    EXPECT_EQ(m_delegate.shownViews.first(), adSpace());
    EXPECT_EQ(adSpace()->frame(), QRectF(0, 0, 320, 50));
}

TEST_F(WidespaceAdSupportTest, NoAdIsLoggedAndToldAsAFailure) {
    // Counts noAd events with empty data in the shared logger's cache. Comparing with the count
    // taken before the request keeps events from earlier tests out.
    const auto noAdEvents = [] {
        const QList<ClientEvent> events = SharedClientLogger::sharedLogger().eventCache().events();
        return std::count_if(events.begin(), events.end(), [](const ClientEvent& event) {
            return event.type == QLatin1String("noAd") && event.data.isEmpty();
        });
    };
    const auto before = noAdEvents();
    m_manager.requestAdViewForType(kAdTypeMainMenu);

    m_ads.source.answer(kits::AdReply::noAd());

    EXPECT_EQ(m_delegate.failures, 1);
    EXPECT_TRUE(m_delegate.shownViews.isEmpty());
    EXPECT_EQ(noAdEvents(), before + 1);
}

TEST_F(WidespaceAdSupportTest, AFailedRequestIsToldAsAFailure) {
    m_manager.requestAdViewForType(kAdTypeMainMenu);

    m_ads.source.answer(kits::AdReply::failed(foundation::Error(QStringLiteral("Ads"), 1)));

    EXPECT_EQ(m_delegate.failures, 1);
}

TEST_F(WidespaceAdSupportTest, AClosedAdIsShownWithoutHeight) {
    m_manager.requestAdViewForType(kAdTypeMainMenu);
    m_ads.source.answer(kits::AdReply::loaded({}));
    // closeAd keeps the position and width of the frame set here but zeroes its height, and the
    // delegate gets the same space a second time.
    adSpace()->setFrame(QRectF(20, 0, 279, 232));

    adSpace()->closeAd();

    ASSERT_EQ(m_delegate.shownViews.size(), 2);
    EXPECT_EQ(m_delegate.shownViews.last(), adSpace());
    EXPECT_EQ(adSpace()->frame(), QRectF(20, 0, 279, 0));
}

struct SizingCase {
    const char* name;
    QSizeF screen;
    int adType;
    int layoutWidth;
    int layoutHeight;
    kits::AdFormat format;
    QRectF expectedFrame;
};

class WidespaceAdSupportSizingTest : public testing::TestWithParam<SizingCase> {};

TEST_P(WidespaceAdSupportSizingTest, TheAdFillsTheScreenWidthWithinItsLimit) {
    const SizingCase& sizing = GetParam();
    TestEnvironment environment;
    AdTestScope ads(sizing.screen);
    RecordingAdManagerDelegate delegate;
    AdManager manager(&delegate);
    manager.requestAdViewForType(sizing.adType);

    ads.answerBanner(sizing.layoutWidth, sizing.layoutHeight, sizing.format);

    EXPECT_EQ(manager.widespaceAdSupport()->adSpace()->frame(), sizing.expectedFrame);
}

const kits::AdFormat kBanner = kits::AdFormat::Banner;

// A 300 x 250 banner scaled to 320 wide is 266 high, with 266.67 cut down. On a 480 screen the
// main menu limits it to 212, which is 460 less 248, then narrows and centres it. A 100 x 200
// nearby ad would be 640 high, so it is held to the 320 limit, 160 wide at x 80. A zero layout
// width keeps the first 320 x 48 frame, and the collapsed format gets no height.
INSTANTIATE_TEST_SUITE_P(
    Sizes, WidespaceAdSupportSizingTest,
    testing::Values(
        SizingCase{"BannerAsWideAsTheScreen", {320, 480}, kAdTypeMainMenu, 320, 50, kBanner, {0, 0, 320, 50}},
        // The menu is the 460 points below the status bar: an ad leaves its top 248 points free.
        SizingCase{
            "MainMenuReducesAndCentres", {320, 480}, kAdTypeMainMenu, 300, 250, kBanner, {32, 0, 255, 212}},
        SizingCase{"ResultListKeepsTheScaledHeight",
                   {320, 480},
                   kAdTypePersons,
                   300,
                   250,
                   kBanner,
                   {0, 0, 320, 266}},
        SizingCase{"TallPhoneMainMenuKeepsTheScaledHeight",
                   {320, 568},
                   kAdTypeMainMenu,
                   300,
                   250,
                   kBanner,
                   {0, 0, 320, 266}},
        SizingCase{"ResultListLimitIsTheScreenWidth",
                   {320, 568},
                   kAdTypeNearby,
                   100,
                   200,
                   kBanner,
                   {80, 0, 160, 320}},
        SizingCase{"NoLayoutKeepsTheFrame", {320, 568}, kAdTypePersons, 0, 50, kBanner, {0, 0, 320, 48}},
        SizingCase{"CollapsedAdHasNoHeight",
                   {320, 568},
                   kAdTypePersons,
                   320,
                   50,
                   kits::AdFormat::Collapsed,
                   {0, 0, 320, 0}}),
    [](const testing::TestParamInfo<SizingCase>& info) { return std::string(info.param.name); });

} // namespace
