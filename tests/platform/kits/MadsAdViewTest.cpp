/*
 * Tests MadsAdView. updateAd asks the installed ad source for the view's zone only while the
 * shared MadsAdServer runs, and the view tells its delegate received, failed with a code, or
 * stopped. RecordingMadsDelegate logs each callback as a string, so a test compares whole
 * sequences. The zone cases go over HTTP to DevServer. The other tests use a RecordingAdSource
 * whose answer calls let a test choose when each open request is answered, showing that only the
 * latest request counts and that stopping the server, or everything, drops it.
 */
#include <gtest/gtest.h>

#include "devserver/DevServer.h"
#include "platform/kits/HttpAdSource.h"
#include "platform/kits/MadsAdServer.h"
#include "platform/kits/MadsAdView.h"
#include "platform/kits/RecordingAdSource.h"
#include "support/EventLoop.h"
#include "support/HookScope.h"

namespace {

class RecordingMadsDelegate : public QObject, public kits::MadsAdViewDelegate {
    Q_OBJECT

public:
    void didReceiveAd(kits::MadsAdView* /*adView*/) override { heard.append(QStringLiteral("received")); }
    void didFailToReceiveAd(kits::MadsAdView* /*adView*/, const foundation::Error& error) override {
        // The error code is written into the entry, so a failure compares equal only with the
        // expected code.
        heard.append(QStringLiteral("failed %1").arg(error.code()));
    }
    void didStopEverything(kits::MadsAdView* /*adView*/) override { heard.append(QStringLiteral("stopped")); }

    QStringList heard;
};

struct ZoneCase {
    const char* name;
    QString zone;
    bool serverRunning;
    QStringList heard;
    bool showsAd;
};

class MadsAdViewZoneTest : public testing::TestWithParam<ZoneCase> {
protected:
    void SetUp() override { ASSERT_TRUE(m_server.listen(0)); }
    // The shared server outlives each case, so it is stopped here to keep one case's start from
    // carrying into the next.
    void TearDown() override { kits::MadsAdServer::shared().stop(); }

    devserver::DevServer m_server;
};

TEST_P(MadsAdViewZoneTest, TheZoneAdComesFromTheZoneEndpointWhileTheServerRuns) {
    if (GetParam().serverRunning)
        kits::MadsAdServer::shared().start(false, QString(), 0);
    RecordingMadsDelegate delegate;
    kits::MadsAdView view(QRectF(0, 0, 320, 54), GetParam().zone, &delegate);
    // The source is given "zone" as a second argument; the recorded request's zone query item is
    // checked below.
    kits::HttpAdSource source(m_server.baseUrl().resolved(QUrl(QStringLiteral("mads"))),
                              QStringLiteral("zone"));
    // HookScope installs this source through MadsAdView::setSource for the view to ask.
    const HookScope<&kits::MadsAdView::setSource> sourceScope(&source);

    view.updateAd();
    // The wait's result is dropped; the comparison of heard below decides the case.
    processEventsUntil([&] { return !delegate.heard.isEmpty(); });

    EXPECT_EQ(delegate.heard, GetParam().heard);
    EXPECT_EQ(view.hasAd(), GetParam().showsAd);
    EXPECT_FALSE(view.isLoading());
    // With the server stopped, the test reads no request.
    if (GetParam().serverRunning) {
        EXPECT_EQ(m_server.requests().first().query.queryItemValue(QStringLiteral("zone")), GetParam().zone);
    }
}

// Known zones load. An unknown zone fails with NoAdForZone. A stopped server fails with
// AdServerNotRunning even for a known zone.
INSTANTIATE_TEST_SUITE_P(
    Zones, MadsAdViewZoneTest,
    testing::Values(ZoneCase{"mainZone", QStringLiteral("main-screen-zone"), true, {"received"}, true},
                    ZoneCase{"resultZone", QStringLiteral("result-screen-zone"), true, {"received"}, true},
                    ZoneCase{"unknownZone",
                             QStringLiteral("no-such-zone"),
                             true,
                             {QStringLiteral("failed %1").arg(kits::MadsAdView::NoAdForZone)},
                             false},
                    ZoneCase{"serverStopped",
                             QStringLiteral("main-screen-zone"),
                             false,
                             {QStringLiteral("failed %1").arg(kits::MadsAdView::AdServerNotRunning)},
                             false}),
    [](const auto& info) { return std::string(info.param.name); });

class MadsAdViewTest : public testing::Test {
protected:
    MadsAdViewTest() {
        kits::MadsAdView::setSource(&m_source);
        kits::MadsAdServer::shared().start(false, QString(), 0);
    }
    // Undoes the constructor's two steps, stopping the server and clearing the source, so no later
    // test sees either.
    ~MadsAdViewTest() override {
        kits::MadsAdServer::shared().stop();
        kits::MadsAdView::setSource(nullptr);
    }

    kits::RecordingAdSource m_source;
    RecordingMadsDelegate m_delegate;
    kits::MadsAdView m_view{QRectF(0, 0, 320, 54), QStringLiteral("main-screen-zone"), &m_delegate};
};

TEST_F(MadsAdViewTest, StoppingTheServerDropsTheOpenRequest) {
    m_view.updateAd();
    ASSERT_TRUE(m_view.isLoading());

    kits::MadsAdServer::shared().stop();
    // The answer comes after the stop and must reach neither the view nor the delegate.
    m_source.answer(kits::AdReply::loaded({}));

    EXPECT_FALSE(m_view.isLoading());
    EXPECT_FALSE(m_view.hasAd());
    EXPECT_TRUE(m_delegate.heard.isEmpty());
}

TEST_F(MadsAdViewTest, OnlyTheLatestRequestIsAnswered) {
    m_view.updateAd();
    m_view.updateAd();

    // This answer belongs to the first request, which the second superseded, so the delegate hears
    // nothing. The next answer, for the latest request, is heard.
    m_source.answer(kits::AdReply::noAd());
    EXPECT_TRUE(m_delegate.heard.isEmpty());
    m_source.answer(kits::AdReply::loaded({}));
    EXPECT_EQ(m_delegate.heard, QStringList{"received"});
}

TEST_F(MadsAdViewTest, StoppingEverythingDropsTheAdAndTheRequestAndTellsTheDelegate) {
    m_view.updateAd();
    m_source.answer(kits::AdReply::loaded({}));
    // The first answer has loaded an ad; this opens a second request, so there is both an ad and
    // an open request to drop.
    m_view.updateAd();

    m_view.stopEverythingAndNotifyDelegate();
    // The answer to the dropped request is ignored, so nothing follows "stopped".
    m_source.answer(kits::AdReply::loaded({}));

    EXPECT_EQ(m_delegate.heard, (QStringList{"received", "stopped"}));
    EXPECT_FALSE(m_view.hasAd());
    EXPECT_FALSE(m_view.isLoading());
}

} // namespace

#include "MadsAdViewTest.moc"
