/*
 * Tests of kits::AdSpace that drive it through a RecordingAdSource, answering each request by
 * hand, and record what the delegate hears and what the RecordingUrlOpener opens. The fixture puts
 * the source and the opener on shared singletons in its constructor and clears them in its
 * destructor, so no test sees another's. Taps go through the shared TouchRouter at points of the
 * root view, and the ad space sits at the root view's top left.
 */
#include <gtest/gtest.h>

#include "platform/kits/AdSpace.h"
#include "platform/kits/RecordingAdSource.h"
#include "platform/ui/Application.h"
#include "platform/ui/TouchRouter.h"
#include "platform/ui/UrlOpener.h"

namespace {

// Writes each delegate callback as one word in events, in call order, so a test can check the
// whole sequence at once.
class RecordingAdSpaceDelegate : public QObject, public kits::AdSpaceDelegate {
public:
    void adSpaceWillPresentAd(kits::AdSpace* /*adSpace*/, kits::AdFormat /*format*/) override {
        events.append(QStringLiteral("ad"));
    }
    void adSpaceDidNotReceiveAd(kits::AdSpace* /*adSpace*/) override {
        events.append(QStringLiteral("no ad"));
    }
    void adSpaceRequestFailed(kits::AdSpace* /*adSpace*/, const foundation::Error& /*error*/) override {
        events.append(QStringLiteral("failed"));
    }
    void adSpaceDidCloseAd(kits::AdSpace* /*adSpace*/, kits::AdFormat /*format*/) override {
        events.append(QStringLiteral("closed"));
    }

    QStringList events;
};

class AdSpaceTest : public testing::Test {
protected:
    AdSpaceTest() {
        kits::AdSpace::setSource(&m_source);
        ui::Application::shared().setUrlOpener(&m_opener);
        m_root.addSubview(m_adSpace);
        m_adSpace->setDelegate(&m_delegate);
    }
    // This body runs before the members are destroyed, so the shared pointers are cleared while
    // m_source and m_opener still exist.
    ~AdSpaceTest() override {
        ui::Application::shared().setUrlOpener(nullptr);
        kits::AdSpace::setSource(nullptr);
    }

    // Builds a loaded reply whose ad carries only a click URL; an empty string gives an empty
    // QUrl.
    static kits::AdReply adLinkingTo(const QString& clickUrl) {
        kits::Ad ad;
        ad.clickUrl = QUrl(clickUrl);
        return kits::AdReply::loaded(ad);
    }

    kits::RecordingAdSource m_source;
    ui::RecordingUrlOpener m_opener;
    RecordingAdSpaceDelegate m_delegate;
    ui::View m_root{QRectF(0, 0, 320, 480)};
    kits::AdSpace* m_adSpace = new kits::AdSpace(QRectF(0, 0, 320, 50), QStringLiteral("slot"));
};

// The first answer, an ad, reaches no delegate callback because a newer request replaced it; both
// requests still reached the source.
TEST_F(AdSpaceTest, OnlyTheAnswerToTheLatestRequestCounts) {
    m_adSpace->runAd();
    m_adSpace->runAd();

    m_source.answer(adLinkingTo(QStringLiteral("https://example.com/first")));
    m_source.answer(kits::AdReply::noAd());

    EXPECT_EQ(m_delegate.events, QStringList{QStringLiteral("no ad")});
    EXPECT_EQ(m_source.fetchedSlotIds, (QStringList{QStringLiteral("slot"), QStringLiteral("slot")}));
}

TEST_F(AdSpaceTest, EachOutcomeIsToldToTheDelegate) {
    for (const kits::AdReply& reply : {adLinkingTo({}), kits::AdReply::noAd(), kits::AdReply::failed({})}) {
        m_adSpace->runAd();
        m_source.answer(reply);
    }

    EXPECT_EQ(m_delegate.events,
              (QStringList{QStringLiteral("ad"), QStringLiteral("no ad"), QStringLiteral("failed")}));
}

// Point (310, 10) is near the right end of the 320 by 50 ad space, where the close mark is taken
// to be.
TEST_F(AdSpaceTest, ATapOnTheCloseMarkClosesTheAdWithoutOpeningIt) {
    m_adSpace->runAd();
    m_source.answer(adLinkingTo(QStringLiteral("https://example.com/ad")));

    ui::TouchRouter::shared().tap(&m_root, QPointF(310, 10));

    EXPECT_EQ(m_delegate.events, (QStringList{QStringLiteral("ad"), QStringLiteral("closed")}));
    EXPECT_FALSE(m_adSpace->hasAd());
    EXPECT_TRUE(m_opener.opened().isEmpty());
    // A second close, with no ad shown, adds no event.
    m_adSpace->closeAd();
    EXPECT_EQ(m_delegate.events.size(), 2);
}

struct ClickCase {
    const char* name;
    QString clickUrl;
    bool opened;
};

class AdSpaceClickTest : public AdSpaceTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(AdSpaceClickTest, ATapOpensOnlyAWebLink) {
    m_adSpace->runAd();
    m_source.answer(adLinkingTo(GetParam().clickUrl));

    // (100, 20) is inside the ad but away from the close mark at (310, 10).
    ui::TouchRouter::shared().tap(&m_root, QPointF(100, 20));

    EXPECT_EQ(m_opener.opened().size(), GetParam().opened ? 1 : 0);
}

// Only http and https links open; a script link, a file link and an empty URL open nothing.
INSTANTIATE_TEST_SUITE_P(Links, AdSpaceClickTest,
                         testing::Values(ClickCase{"Https", QStringLiteral("https://example.com/ad"), true},
                                         ClickCase{"Http", QStringLiteral("http://example.com/ad"), true},
                                         ClickCase{"Script", QStringLiteral("javascript:alert(1)"), false},
                                         ClickCase{"File", QStringLiteral("file:///etc/passwd"), false},
                                         ClickCase{"None", QString(), false}),
                         [](const testing::TestParamInfo<ClickCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
