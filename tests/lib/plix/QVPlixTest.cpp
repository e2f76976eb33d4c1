/*
 * Exercises the service-id lookup against a local HTTP server whose base URL is put into the
 * bundle constants, with a manual clock so cache expiry can be stepped in minutes. Each lookup
 * blocks, so it runs on a worker thread while the test thread spins the event loop that serves the
 * server. Tests check the answer, whether the caller's error was written, how many requests
 * reached the lookup path and what was stored. Faults pushed into the server before a lookup shape
 * its next reply.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QThread>

#include "devserver/DevServer.h"
#include "platform/foundation/ManualClock.h"
#include "platform/foundation/UserDefaults.h"

#include "lib/QVPlix.h"
#include "lib/QVPlixFetcherImpl.h"
#include "lib/QVPlixProvider.h"
#include "support/EventLoop.h"
#include "support/TestEnvironment.h"

using devserver::Fault;
using foundation::Error;

namespace {

const QString kKnownId = QStringLiteral("5775kv-adweight");
// The answer expected for kKnownId; getting any other value means the fallback was used.
const QString kKnownUri = QStringLiteral(R"({"adform":"0.0","mads":"0.3","widespace":"0.7"})");
// Passed to every lookup as the value to return when no answer can be had.
const QString kFallback = QStringLiteral(R"({"adform":"0.0","mads":"0.5","widespace":"0.5"})");
const QString kLookupPath = QStringLiteral("/plix/lookup");
// Stands in the caller's error until a lookup reports one.
const Error kUntouched(QStringLiteral("untouched"), 7);
constexpr qint64 kMinuteMs = 60 * 1000;

struct Lookup {
    QString uri;
    Error error;
};

// The lookup blocks, so it runs on a thread of its own while the test's event loop serves it.
void runOffTheGuiThread(const std::function<void()>& work) {
    // QThread::create wraps the function; wait runs even after isFinished, so the thread is fully
    // done before the unique_ptr destroys it.
    std::unique_ptr<QThread> worker(QThread::create(work));
    worker->start();
    EXPECT_TRUE(processEventsUntil([&] { return worker->isFinished(); }));
    worker->wait();
}

class QVPlixTest : public testing::Test {
protected:
    void SetUp() override {
        // Port 0 lets the system pick a free port. The base URL is built from the port actually
        // bound, with plix/ appended so lookups land on kLookupPath.
        ASSERT_TRUE(m_server.listen(0));
        m_environment.useBundleWithConstants(
            {{QStringLiteral("PlixBaseURL"), m_server.baseUrl().toString() + QStringLiteral("plix/")}});
    }

    Lookup lookUp(const QString& serviceId) {
        // The error starts as kUntouched so a test can tell whether the lookup wrote to it at all.
        Lookup lookup{{}, kUntouched};
        runOffTheGuiThread(
            [&] { lookup.uri = QVPlixProvider::uriForServiceId(serviceId, kFallback, &lookup.error); });
        return lookup;
    }
    int lookupRequests() const { return m_server.requestCount(kLookupPath); }

    TestEnvironment m_environment;
    foundation::ManualClockScope m_time;
    devserver::DevServer m_server;
};

} // namespace

// Pointing the standard defaults at the environment's file again acts as a fresh launch. The
// request count staying at one shows that the second answer came from what was stored.
TEST_F(QVPlixTest, AnswerIsAskedOnceAndKeptAcrossLaunches) {
    const Lookup first = lookUp(kKnownId);
    EXPECT_EQ(first.uri, kKnownUri);
    EXPECT_EQ(first.error, kUntouched);
    ASSERT_EQ(lookupRequests(), 1);
    EXPECT_EQ(m_server.requests().constFirst().query.queryItemValue(QStringLiteral("name")), kKnownId);

    foundation::UserDefaults::setStandardStoreFile(m_environment.userDefaultsFile());
    EXPECT_EQ(lookUp(kKnownId).uri, kKnownUri);
    EXPECT_EQ(lookupRequests(), 1);
}

TEST_F(QVPlixTest, EmptyIdGivesTheFallbackWithoutAsking) {
    const Lookup lookup = lookUp(QString());
    EXPECT_EQ(lookup.uri, kFallback);
    EXPECT_EQ(lookup.error, kUntouched);
    EXPECT_EQ(lookupRequests(), 0);
}

// The id holds a space, an ampersand, an equals sign and a literal %20. The expected query shows
// each is percent-encoded exactly once, with % becoming %25, so the decoded value round-trips and
// no second name item appears.
TEST_F(QVPlixTest, ServiceIdIsEscapedOnce) {
    const QString serviceId = QStringLiteral("a b&name=x%20");
    EXPECT_EQ(lookUp(serviceId).uri, kFallback);
    ASSERT_EQ(lookupRequests(), 1);
    const QUrlQuery query = m_server.requests().constFirst().query;
    EXPECT_EQ(query.query(QUrl::FullyEncoded), QStringLiteral("name=a%20b%26name%3Dx%2520"));
    EXPECT_EQ(query.allQueryItemValues(QStringLiteral("name"), QUrl::FullyDecoded), QStringList{serviceId});
}

// This calls the fetcher directly rather than the provider, so there is no fallback. An unknown id
// gives no response and an error in RESULT_DOMAIN with code 3 carrying the service's message.
TEST_F(QVPlixTest, ServiceFailureBecomesAResultError) {
    std::optional<QVPlixResponse> answer;
    Error error;
    runOffTheGuiThread(
        [&] { answer = QVPlixFetcherImpl().getUrlForServiceId(QStringLiteral("ukjent"), &error); });
    EXPECT_FALSE(answer);
    EXPECT_EQ(error.domain(), QStringLiteral("RESULT_DOMAIN"));
    EXPECT_EQ(error.code(), 3);
    EXPECT_EQ(error.localizedDescription(), QStringLiteral("Ukjent tjeneste: ukjent"));
}

namespace {

struct ExpiryCase {
    const char* name;
    std::optional<QByteArray> body; // the service's reply in place of the stand-in's own
    qint64 minutesLater;
    int requests;
};

class QVPlixExpiryTest : public QVPlixTest, public testing::WithParamInterface<ExpiryCase> {};

} // namespace

// The first lookup fills the cache. After the clock moves on, the second lookup is either served
// from the cache (one request) or asks again (two).
TEST_P(QVPlixExpiryTest, CachedAnswerLastsItsMinutes) {
    if (GetParam().body)
        m_server.pushFault(Fault{.body = GetParam().body});
    lookUp(kKnownId);
    m_time.clock.advance(GetParam().minutesLater * kMinuteMs);
    EXPECT_EQ(lookUp(kKnownId).uri, kKnownUri);
    EXPECT_EQ(lookupRequests(), GetParam().requests);
}

// With the server's own reply, the answer is still cached at minutes 59 and 60 and is asked again
// at 61. The last row's pushed success body has no minutes field, and its answer is still cached
// after 100 days, which is 144000 minutes.
INSTANTIATE_TEST_SUITE_P(
    Minutes, QVPlixExpiryTest,
    testing::Values(ExpiryCase{"StillValid", std::nullopt, 59, 1},
                    ExpiryCase{"LastMinute", std::nullopt, 60, 1}, ExpiryCase{"Expired", std::nullopt, 61, 2},
                    ExpiryCase{
                        "NoMinutesIsForEver",
                        QByteArray(R"({"resultCode":"SUCCESS","name":"5775kv-adweight",)"
                                   R"("uri":"{\"adform\":\"0.0\",\"mads\":\"0.3\",\"widespace\":\"0.7\"}"})"),
                        100 * 24 * 60, 1}),
    [](const testing::TestParamInfo<ExpiryCase>& info) { return std::string(info.param.name); });

namespace {

struct FailureCase {
    const char* name;
    const char* serviceId;
    Fault fault;
    bool reportsNetworkError; // else the failure is remembered as the fallback for a day
};

class QVPlixFailureTest : public QVPlixTest, public testing::WithParamInterface<FailureCase> {};

} // namespace

// Every failure must give the fallback. A dropped connection is reported through the error and
// nothing is stored. Any other failure leaves the error untouched and stores the fallback for 1440
// minutes: the clock steps show it lasts through minute 1440 and is asked for again one minute
// later.
TEST_P(QVPlixFailureTest, EveryFailureGivesTheFallback) {
    const QString serviceId = QString::fromUtf8(GetParam().serviceId);
    m_server.pushFault(GetParam().fault);
    const Lookup lookup = lookUp(serviceId);
    EXPECT_EQ(lookup.uri, kFallback);

    const std::optional<QVPlixResponse> cached = QVPlix::persistedPlixResponse(serviceId);
    if (GetParam().reportsNetworkError) {
        EXPECT_TRUE(QVPlix::isNoNetworkError(lookup.error)) << lookup.error.domain().toStdString();
        EXPECT_FALSE(cached);
        return;
    }
    EXPECT_EQ(lookup.error, kUntouched);
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->uri(), kFallback);
    EXPECT_EQ(cached->ttlMinutes(), 1440);

    // The count is read here because how many requests the failure took differs by case.
    const int asked = lookupRequests();
    m_time.clock.advance(1440 * kMinuteMs);
    EXPECT_EQ(lookUp(serviceId).uri, kFallback);
    EXPECT_EQ(lookupRequests(), asked);
    m_time.clock.advance(kMinuteMs);
    lookUp(serviceId);
    EXPECT_EQ(lookupRequests(), asked + 1);
}

// An empty Fault changes nothing, so the unknown id fails through the service's own result, as in
// the fetcher test above.
INSTANTIATE_TEST_SUITE_P(
    Failures, QVPlixFailureTest,
    testing::Values(
        FailureCase{"UnknownService", "ukjent", Fault{}, false},
        FailureCase{"TemporaryError", "5775kv-adweight", Fault{.status = 503}, false},
        FailureCase{"NotJson", "5775kv-adweight", Fault{.body = QByteArray("<html>busy</html>")}, false},
        FailureCase{
            "NoUri", "5775kv-adweight",
            Fault{.body = QByteArray(R"({"resultCode":"SUCCESS","name":"5775kv-adweight","uri":""})")},
            false},
        FailureCase{"DroppedConnection", "5775kv-adweight", Fault{.dropConnection = true}, true}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });
