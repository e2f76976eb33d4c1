/*
 * Exercises HttpAdSource against a local DevServer. A fetch asks the ads endpoint for a slot, then
 * asks for the banner picture it names under /ads/banner/, decodes that picture on the
 * ImageDecoder background queue and answers its callback with an AdReply of Loaded, NoAd or
 * Failed. The fixture's fetch helper runs the event loop until the callback fires. Faults pushed
 * on the server before a fetch make one of the two requests fail by status, cut body, oversized
 * picture, stall or missing image field. Other tests bound the body bytes taken from a flood
 * server and the header timeout under a manual clock.
 */
#include <gtest/gtest.h>

#include "devserver/DevServer.h"
#include "platform/foundation/ManualClock.h"
#include "platform/foundation/TransferLimits.h"
#include "platform/kits/HttpAdSource.h"
#include "platform/ui/ImageDecoder.h"
#include "support/EncodedImages.h"
#include "support/EventLoop.h"
#include "support/FloodServer.h"
#include "support/HeldThreadPool.h"

namespace {

class HttpAdSourceTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_server.listen(0)); }

    // The endpoint is the base URL's text with "ads" appended, so the requests arrive under
    // "/ads", the prefix the faults below match.
    QUrl adEndpoint() const { return QUrl(m_server.baseUrl().toString() + QStringLiteral("ads")); }

    // Builds a fresh source for each call, with m_context as the context of the callback. The
    // result of processEventsUntil is dropped, so a reply that never comes shows up as an empty
    // optional, which each caller asserts on.
    std::optional<kits::AdReply> fetch(const QUrl& endpoint, const QString& slotId) {
        kits::HttpAdSource source(endpoint);
        std::optional<kits::AdReply> received;
        source.fetch(slotId, &m_context, [&](const kits::AdReply& reply) { received = reply; });
        processEventsUntil([&] { return received.has_value(); });
        return received;
    }

    devserver::DevServer m_server;
    QObject m_context;
};

TEST_F(HttpAdSourceTest, AKnownSlotGivesTheBannerWithItsLayoutPictureAndLink) {
    const auto reply = fetch(adEndpoint(), QStringLiteral("person-result-slot"));

    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->outcome, kits::AdReply::Outcome::Loaded);
    EXPECT_EQ(reply->ad.format, kits::AdFormat::Banner);
    EXPECT_EQ(reply->ad.info.value(QStringLiteral("adLayout")),
              QVariant(QVariantMap{{QStringLiteral("width"), 320}, {QStringLiteral("height"), 50}}));
    // The decoded picture must have the same 320 by 50 size that adLayout names.
    EXPECT_EQ(reply->ad.image.size(), QSize(320, 50));
    EXPECT_EQ(reply->ad.clickUrl.scheme(), QStringLiteral("https"));
}

TEST_F(HttpAdSourceTest, AnUnknownSlotGivesNoAd) {
    const auto reply = fetch(adEndpoint(), QStringLiteral("unknown-slot"));

    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->outcome, kits::AdReply::Outcome::NoAd);
}

TEST_F(HttpAdSourceTest, TheSlotIdIsSentEncodedOnce) {
    // Holds +, &, =, a space, /, a percent sign before hex digits and a non-ASCII letter, each of
    // which would change if the id were encoded twice or not at all. Fully decoding the recorded
    // sid must give the id back unchanged.
    const QString slotId = QStringLiteral("a+b&c=d e/%41 ø");

    fetch(adEndpoint(), slotId);

    // The server knows no such slot, so no picture request follows and exactly one request is
    // recorded.
    ASSERT_EQ(m_server.requests().size(), 1);
    EXPECT_EQ(m_server.requests().first().query.queryItemValue(QStringLiteral("sid"), QUrl::FullyDecoded),
              slotId);
}

TEST_F(HttpAdSourceTest, AServerErrorFails) {
    // The fault matches every path starting with /ads, so the ad request itself gets the 500.
    m_server.pushFault({.status = 500, .pathPrefix = QStringLiteral("/ads")});

    const auto reply = fetch(adEndpoint(), QStringLiteral("person-result-slot"));

    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->outcome, kits::AdReply::Outcome::Failed);
}

// The parameter is an image format name that encodedImage encodes the banner in.
class CutPictureTest : public HttpAdSourceTest, public testing::WithParamInterface<const char*> {};

// Qt takes a chunk size it cannot read after good chunks for the end of the body, so the picture
// arrives cut short with no error; of a JPEG Qt would make its upper part over grey, of a BMP its
// upper part over noise.
TEST_P(CutPictureTest, Fails) {
    // The fault sits on the picture path only, so the ad request succeeds and only the picture
    // body arrives cut.
    m_server.pushFault(
        cutAfterAGoodChunk(encodedImage(QSize(320, 50), GetParam()), QStringLiteral("/ads/banner/")));

    const auto reply = fetch(adEndpoint(), QStringLiteral("person-result-slot"));

    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->outcome, kits::AdReply::Outcome::Failed);
    // A single picture request shows the cut body is failed rather than fetched again.
    EXPECT_EQ(m_server.requestCount(QStringLiteral("/ads/banner/")), 1);
}

INSTANTIATE_TEST_SUITE_P(Formats, CutPictureTest, testing::Values("JPEG", "BMP"));

// The name labels the test case; bytes builds the picture body only when the case runs.
struct OversizedPicture {
    const char* name;
    QByteArray (*bytes)();
};

// Lets gtest print a case by its name instead of by the struct's raw bytes.
void PrintTo(const OversizedPicture& picture, std::ostream* os) {
    *os << picture.name;
}

class OversizedPictureTest : public HttpAdSourceTest, public testing::WithParamInterface<OversizedPicture> {};

TEST_P(OversizedPictureTest, Fails) {
    // The picture path is served with the parameter's bytes in place of the real banner.
    m_server.pushFault({.body = GetParam().bytes(), .pathPrefix = QStringLiteral("/ads/banner/")});

    const auto reply = fetch(adEndpoint(), QStringLiteral("person-result-slot"));

    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->outcome, kits::AdReply::Outcome::Failed);
}

// A hostile BMP of a few dozen bytes and an honest PNG, each of 8000 × 4000 pixels, and a JPEG of more
// scans than a picture may take.
INSTANTIATE_TEST_SUITE_P(Pictures, OversizedPictureTest,
                         testing::Values(OversizedPicture{"HostileBmp", &hostileBmp},
                                         OversizedPicture{"Png8000By4000", &honestLargePng},
                                         OversizedPicture{"JpegOfOneScanTooMany",
                                                          [] {
                                                              // One scan past ui::ImageDecoder::kMostJpegScans, so
                                                              // the limit is overstepped by exactly one.
                                                              return progressiveJpegOfScans(
                                                                  QSize(320, 50),
                                                                  ui::ImageDecoder::kMostJpegScans + 1);
                                                          }}),
                         [](const testing::TestParamInfo<OversizedPicture>& info) {
                             // The case name becomes the test name's suffix.
                             return std::string(info.param.name);
                         });

// While the pool of picture decodes is held, the picture that came waits for it, and the ad with it.
TEST_F(HttpAdSourceTest, ThePictureIsDecodedOffTheGuiThread) {
    kits::HttpAdSource source(adEndpoint());
    std::optional<kits::AdReply> received;
    // Holds the decoder's background queue, so no decode can run until release.
    HeldThreadPool held(ui::ImageDecoder::backgroundQueue());
    source.fetch(QStringLiteral("person-result-slot"), &m_context,
                 [&](const kits::AdReply& reply) { received = reply; });
    // Waits until the picture has been asked for and the transfers tied to m_context have
    // finished, so only the decode is left.
    ASSERT_TRUE(processEventsUntil([&] {
        return m_server.requestCount(QStringLiteral("/ads/banner/")) == 1 && transfersFinished(m_context);
    }));
    // Another 50 ms of events show the reply does not come through the GUI thread while the pool
    // is held.
    processEventsFor(50);
    EXPECT_FALSE(received.has_value());

    held.release();
    ASSERT_TRUE(processEventsUntil([&] { return received.has_value(); }));
    ASSERT_EQ(received->outcome, kits::AdReply::Outcome::Loaded);
    EXPECT_EQ(received->ad.image.size(), QSize(320, 50));
}

TEST_F(HttpAdSourceTest, AFloodFailsHavingTakenLittleMoreThanTheCap) {
    // 1024 × 1024 = 1,048,576 bytes.
    constexpr qint64 cap = 1024 * 1024;
    // Sets maxBodyBytes to cap for this test through the scope object.
    const foundation::TransferLimitsScope limits(foundation::TransferLimits{.maxBodyBytes = cap});
    FloodServer flood;
    kits::HttpAdSource source(flood.baseUrl().resolved(QUrl(QStringLiteral("ads"))));
    std::optional<kits::AdReply> received;
    source.fetch(QStringLiteral("person-result-slot"), &m_context,
                 [&](const kits::AdReply& reply) { received = reply; });
    ASSERT_TRUE(flood.floodWhileTheClientIsBusy());

    ASSERT_TRUE(processEventsUntil([&] { return received.has_value(); }));
    // Waits for the flood's replies to end, so the byte count read below is final.
    ASSERT_TRUE(flood.waitUntilRepliesEnd());
    EXPECT_EQ(received->outcome, kits::AdReply::Outcome::Failed);
    // At most 1,048,576 bytes plus FloodServer::kMostTakenPastTheCap may have been read.
    EXPECT_LE(flood.bodyBytesTaken(), cap + FloodServer::kMostTakenPastTheCap);
}

// The parameter is the path prefix whose headers stall.
class StalledAdTest : public HttpAdSourceTest, public testing::WithParamInterface<const char*> {};

// The path that stalls: the ad request, or the picture it names.
TEST_P(StalledAdTest, FailsAfterTheHeaderTimeout) {
    // Under the manual clock, time moves only through advance, so the timeout cannot fire during
    // the 50 ms wait.
    foundation::ManualClockScope time;
    const QString stalledPath = QString::fromLatin1(GetParam());
    // Headers are held back 600,000 ms, ten minutes, so only the timeout can end the request.
    m_server.pushFault({.headerDelayMs = 600'000, .pathPrefix = stalledPath});
    kits::HttpAdSource source(adEndpoint());
    std::optional<kits::AdReply> received;
    source.fetch(QStringLiteral("person-result-slot"), &m_context,
                 [&](const kits::AdReply& reply) { received = reply; });
    // With "/ads/banner/", the ad request has already succeeded by the time the picture is asked
    // for.
    ASSERT_TRUE(processEventsUntil([&] { return m_server.requestCount(stalledPath) == 1; }));
    processEventsFor(50);
    EXPECT_FALSE(received.has_value());

    // Advancing by exactly the header timeout must be enough to fail the stalled request.
    time.clock.advance(foundation::TransferLimits::kHeaderTimeoutMs);

    ASSERT_TRUE(processEventsUntil([&] { return received.has_value(); }));
    EXPECT_EQ(received->outcome, kits::AdReply::Outcome::Failed);
}

INSTANTIATE_TEST_SUITE_P(Paths, StalledAdTest, testing::Values("/ads", "/ads/banner/"));

TEST_F(HttpAdSourceTest, AReplyWithoutAnImageFailsWithoutFetchingMore) {
    // The body has a click link but no image field. The reply must fail, with no picture request
    // made.
    m_server.pushFault(
        {.body = QByteArray("{\"click\": \"https://example.com/\"}"), .pathPrefix = QStringLiteral("/ads")});

    const auto reply = fetch(adEndpoint(), QStringLiteral("person-result-slot"));

    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->outcome, kits::AdReply::Outcome::Failed);
    EXPECT_EQ(m_server.requests().size(), 1);
}

TEST_F(HttpAdSourceTest, AnEndpointOtherThanHttpFailsWithoutARequest) {
    // A file: URL fails at once, and the server sees nothing.
    const auto reply = fetch(QUrl(QStringLiteral("file:///etc/ads")), QStringLiteral("person-result-slot"));

    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->outcome, kits::AdReply::Outcome::Failed);
    EXPECT_TRUE(m_server.requests().isEmpty());
}

} // namespace
