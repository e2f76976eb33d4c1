/*
 * Tests HttpTransfer against a local DevServer that answers each request with the faults pushed to
 * it, covering body caps, floods, gzip bodies both whole and damaged, chunked framing, time-outs
 * on a manual clock, redirects, informational replies and per-thread NetworkAccess scopes. The
 * HttpTransferTest fixture binds the server in SetUp, pushes faults before any transfer starts,
 * and builds each transfer with m_limits set before start(). Results are read only after the event
 * loop has been pumped until the transfer reports it is finished. Parameterised suites cross a
 * table of named cases, and sometimes the gzip choice, into one test each.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QThread>

#include "devserver/DevServer.h"
#include "devserver/Gzip.h"
#include "platform/foundation/HttpTransfer.h"
#include "platform/foundation/ManualClock.h"
#include "platform/foundation/NetworkAccess.h"
#include "support/EventLoop.h"
#include "support/FloodServer.h"

using devserver::Fault;
using foundation::HttpTransfer;
using foundation::TransferLimits;

namespace {

// Has no leading slash, so QUrl::resolved places it under the server's base URL. Redirect targets
// below instead prepend "/" to get an absolute path.
const QString kPath = QStringLiteral("kvserver/api/v1/telemarketing/latest");

// A case of a table prints as its name.
template <typename Case>
requires requires(const Case& tableCase) {
    // The constraint admits only case structs with a name member. gtest then prints a failing
    // parameter by that name rather than as raw bytes.
    tableCase.name;
}
void PrintTo(const Case& tableCase, std::ostream* os) {
    *os << tableCase.name;
}

// The fixture's default cap of 64 KiB, applied to every transfer built through start().
constexpr qint64 kSmallCap = 64 * 1024;

class HttpTransferTest : public testing::Test {
protected:
    // Port 0 lets the system choose a free port. The assertion ends the test before any transfer
    // could go to a server that is not listening.
    void SetUp() override { ASSERT_TRUE(m_server.listen(0)); }

    QUrl urlOf(const QString& path) const { return m_server.baseUrl().resolved(QUrl(path)); }

    // Limits must be set before start() so they govern the whole exchange. The unique_ptr keeps
    // the transfer alive across the event-loop waits that follow.
    std::unique_ptr<HttpTransfer> start(const QNetworkRequest& request) {
        auto transfer = std::make_unique<HttpTransfer>(request);
        transfer->setLimits(m_limits);
        transfer->start();
        return transfer;
    }
    std::unique_ptr<HttpTransfer> start() { return start(QNetworkRequest(urlOf(kPath))); }
    // A request that asks for gzip itself, or one that leaves the encoding to the transfer.
    std::unique_ptr<HttpTransfer> startAskingForGzip(bool askForGzip) {
        QNetworkRequest request(urlOf(kPath));
        // Setting Accept-Encoding by hand turns off Qt's own decompression. The two settings
        // therefore reach the inflated body by different paths.
        if (askForGzip)
            request.setRawHeader("Accept-Encoding", "gzip");
        return start(request);
    }

    static bool waitUntilFinished(const HttpTransfer& transfer) {
        // Callers assert the result, so a transfer that never finishes fails the test rather than
        // being read half done.
        return processEventsUntil([&] { return transfer.isFinished(); });
    }
    static QJsonObject json(const HttpTransfer& transfer) {
        // A body that is not JSON yields an empty object, so a field lookup on it compares unequal
        // rather than throwing.
        return QJsonDocument::fromJson(transfer.body()).object();
    }
    // The transfer ended in an error of its own with that code.
    static void expectTransferError(const HttpTransfer& transfer, HttpTransfer::ErrorCode code) {
        // A fatal assertion here returns only from this helper; the calling test carries on with
        // its later expectations.
        ASSERT_TRUE(transfer.error().has_value());
        // Checking the domain keeps a network-level error that happens to share the code from
        // passing as one of the transfer's own.
        EXPECT_EQ(transfer.error()->domain(), HttpTransfer::kErrorDomain);
        EXPECT_EQ(transfer.error()->code(), code);
    }
    // Waits for the transfer to fail so, having sent that many requests.
    void expectFailure(const HttpTransfer& transfer, HttpTransfer::ErrorCode code, qsizetype requests) {
        ASSERT_TRUE(waitUntilFinished(transfer));
        ASSERT_TRUE(transfer.error().has_value());
        EXPECT_EQ(transfer.error()->code(), code);
        EXPECT_FALSE(transfer.succeeded());
        // Gives the server time to receive any request the transfer might still send after
        // finishing, so the count below catches one extra hop.
        processEventsFor(100);
        EXPECT_EQ(m_server.requests().size(), requests);
    }

    devserver::DevServer m_server;
    // Only the cap is set here; every other limit keeps its default.
    TransferLimits m_limits{.maxBodyBytes = kSmallCap};
};

struct CapCase {
    const char* name;
    Fault fault;
    bool askForGzip;
};

// A cap well above what Qt holds unread, with time standing still: only the cap can end these.
class BodyCapTest : public HttpTransferTest, public testing::WithParamInterface<CapCase> {
public:
    // Sixteen read buffers, so the cap, not Qt's unread buffering, is what stops the body.
    static constexpr qint64 kCap = 16 * HttpTransfer::kReadBufferBytes;

protected:
    void SetUp() override {
        HttpTransferTest::SetUp();
        // Runs after the base SetUp and before start(), which copies m_limits into the transfer.
        m_limits.maxBodyBytes = kCap;
    }
    foundation::ManualClockScope m_time;
};

TEST_P(BodyCapTest, ABodyPastTheCapEndsTheExchangeAsAFailure) {
    m_server.pushFault(GetParam().fault);
    const auto transfer = startAskingForGzip(GetParam().askForGzip);

    ASSERT_TRUE(waitUntilFinished(*transfer));
    expectTransferError(*transfer, HttpTransfer::kBodyTooLarge);
    // What came in before the cap may stay, but never more than the cap itself.
    EXPECT_LE(transfer->body().size(), kCap);
}

// The bomb inflates to 256 read buffers (16 × kCap), LargeBody is twice the cap, and TricklingBody
// is four times the cap sent with a delay that the still clock never lets run out.
INSTANTIATE_TEST_SUITE_P(
    Bodies, BodyCapTest,
    testing::Values(
        // A few KiB on the wire that inflate to 16 times the cap.
        CapCase{"GzipBomb", Fault{.gzip = true, .body = QByteArray(16 * BodyCapTest::kCap, '\0')}, true},
        // The same, the encoding left to the transfer.
        CapCase{"NegotiatedGzipBomb", Fault{.gzip = true, .body = QByteArray(16 * BodyCapTest::kCap, '\0')},
                false},
        CapCase{"LargeBody", Fault{.body = QByteArray(2 * BodyCapTest::kCap, 'x')}, false},
        CapCase{"TricklingBody", Fault{.bodyDelayMs = 200, .body = QByteArray(4 * BodyCapTest::kCap, 'x')},
                false}),
    [](const testing::TestParamInfo<CapCase>& info) { return std::string(info.param.name); });

// Not built on the fixture: each pass creates its own FloodServer in place of the DevServer.
class FloodTest : public testing::TestWithParam<FloodServer::Framing> {
protected:
    // 1 MiB cap.
    static constexpr qint64 kCap = 1024 * 1024;
};

// Qt buffers no more for the transfer than it reads, so a flood that comes while the thread is busy
// costs little more than the cap, with or without a request body.
TEST_P(FloodTest, TheTransferTakesLittleMoreOfAFloodThanTheCap) {
    // Runs once as GET with no body and once as POST with "{}", so a request body changes nothing
    // about what is taken.
    for (const QByteArray& method : {QByteArrayLiteral("GET"), QByteArrayLiteral("POST")}) {
        FloodServer server(GetParam());
        HttpTransfer transfer(QNetworkRequest(server.baseUrl()), method, method == "POST" ? "{}" : "");
        transfer.setLimits(TransferLimits{.maxBodyBytes = kCap});
        transfer.start();
        // The flood starts only after start(), while this thread is still outside the event loop.
        ASSERT_TRUE(server.floodWhileTheClientIsBusy());

        ASSERT_TRUE(processEventsUntil([&] { return transfer.isFinished(); }));
        // Waits for the server to stop sending so bodyBytesTaken is final before it is compared.
        ASSERT_TRUE(server.waitUntilRepliesEnd());
        ASSERT_TRUE(transfer.error().has_value());
        EXPECT_EQ(transfer.error()->code(), HttpTransfer::kBodyTooLarge);
        // The method is streamed into the message so a failure shows which of the two passes
        // broke.
        EXPECT_LE(server.bodyBytesTaken(), kCap + FloodServer::kMostTakenPastTheCap) << method.constData();
    }
}

INSTANTIATE_TEST_SUITE_P(Framings, FloodTest,
                         testing::Values(FloodServer::Framing::ContentLength, FloodServer::Framing::Chunked),
                         [](const testing::TestParamInfo<FloodServer::Framing>& info) {
                             return info.param == FloodServer::Framing::Chunked ? "Chunked" : "ContentLength";
                         });

// The name of a case crossed with whether the request asked for gzip itself.
template <typename Case>
std::string nameAskingForGzip(const testing::TestParamInfo<std::tuple<Case, bool>>& info) {
    // E.g. a DamagedGzipCase named CutTrailer with true becomes "CutTrailerAsked"; with false it
    // becomes "CutTrailerNegotiated".
    return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Asked" : "Negotiated");
}

struct DamagedGzipCase {
    const char* name;
    QByteArray body;
};

// 2,000 copies of "text " (10,000 bytes) compressed into a single gzip member, which the damaged
// cases below cut or alter.
const QByteArray kCompressedText = devserver::Gzip::compress(QByteArray("text ").repeated(2000));

class DamagedGzipTest : public HttpTransferTest,
                        public testing::WithParamInterface<std::tuple<DamagedGzipCase, bool>> {};

// Whether the request asked for gzip itself or left the encoding to the transfer, a body that does not
// inflate whole is no reply, even when its status says success.
TEST_P(DamagedGzipTest, AGzipBodyThatDoesNotInflateWholeEndsAsAFailure) {
    const auto& [damaged, askForGzip] = GetParam();
    // The body goes out as given under a gzip header, whether or not it really is gzip.
    m_server.pushFault(Fault{.headers = {{"Content-Encoding", "gzip"}}, .body = damaged.body});
    const auto transfer = startAskingForGzip(askForGzip);

    ASSERT_TRUE(waitUntilFinished(*transfer));
    // The status still reads 200 even though the transfer reports a failure.
    EXPECT_EQ(transfer->statusCode(), 200);
    expectTransferError(*transfer, HttpTransfer::kUnreadableGzip);
    EXPECT_FALSE(transfer->succeeded());
}

// NoGzip is plain JSON. DamagedStream overwrites bytes 20–59 with 0xff, CutInTheMiddle keeps half,
// and CutTrailer drops the last 4 bytes of the gzip trailer. The next two add bytes after a whole
// member, and CutSecondMember appends a second member cut to 30 bytes. Crossed with Bool, that
// makes 14 tests.
INSTANTIATE_TEST_SUITE_P(
    Bodies, DamagedGzipTest,
    testing::Combine(
        testing::Values(DamagedGzipCase{"NoGzip", QByteArray("{\"resultCode\":\"SUCCESS\"}")},
                        DamagedGzipCase{"DamagedStream", kCompressedText.left(20) + QByteArray(40, '\xff') +
                                                             kCompressedText.mid(60)},
                        DamagedGzipCase{"CutInTheMiddle", kCompressedText.left(kCompressedText.size() / 2)},
                        DamagedGzipCase{"CutTrailer", kCompressedText.chopped(4)},
                        DamagedGzipCase{"GarbageAfterTheEnd", kCompressedText + "garbage"},
                        DamagedGzipCase{"ZerosAfterTheEnd", kCompressedText + QByteArray(8, '\0')},
                        DamagedGzipCase{"CutSecondMember", kCompressedText + kCompressedText.left(30)}),
        testing::Bool()),
    nameAskingForGzip<DamagedGzipCase>);

struct GzipCase {
    const char* name;
    Fault fault;
};

class GzipBodyTest : public HttpTransferTest,
                     public testing::WithParamInterface<std::tuple<GzipCase, bool>> {};

TEST_P(GzipBodyTest, AGzipBodyWithinTheCapIsInflatedWhole) {
    const auto& [gzipCase, askForGzip] = GetParam();
    m_server.pushFault(gzipCase.fault);
    const auto transfer = startAskingForGzip(askForGzip);

    ASSERT_TRUE(waitUntilFinished(*transfer));
    EXPECT_FALSE(transfer->error().has_value());
    EXPECT_EQ(json(*transfer)["resultCode"], "SUCCESS");
}

// Neither member is JSON alone; only both inflated and joined give
// {"resultCode":"SUCCESS","numbers":[]}. Stopping after the first member leaves unparseable text,
// so the resultCode check fails.
const QByteArray kTwoMembers =
    devserver::Gzip::compress("{\"resultCode\":") + devserver::Gzip::compress("\"SUCCESS\",\"numbers\":[]}");

// OldName sends the x-gzip encoding name. InAChunk uses the same empty chunkSize that the Readable
// chunk case below expects to pass.
INSTANTIATE_TEST_SUITE_P(
    Bodies, GzipBodyTest,
    testing::Combine(testing::Values(GzipCase{"OneMember", Fault{.gzip = true}},
                                     GzipCase{"TwoMembers", Fault{.headers = {{"Content-Encoding", "gzip"}},
                                                                  .body = kTwoMembers}},
                                     GzipCase{"OldName", Fault{.headers = {{"Content-Encoding", "x-gzip"}},
                                                               .gzip = true}},
                                     GzipCase{"InAChunk", Fault{.gzip = true, .chunkSize = ""}}),
                     testing::Bool()),
    nameAskingForGzip<GzipCase>);

struct ChunkCase {
    const char* name;
    Fault fault;
    // nullopt means the transfer must end with no error of its own, leaving success to the status.
    std::optional<HttpTransfer::ErrorCode> expected;
};

class ChunkedBodyTest : public HttpTransferTest, public testing::WithParamInterface<ChunkCase> {};

// Qt reads a chunk size it cannot read as the end of the body: a content reply (2xx) that brings
// nothing so is no reply, whether or not it is gzip, while an empty body that says so and a body in a
// chunk pass. An error reply with an empty body is left to its status.
TEST_P(ChunkedBodyTest, AContentReplyWhoseChunksBroughtNothingEndsAsAFailure) {
    m_server.pushFault(GetParam().fault);
    const auto transfer = start();

    ASSERT_TRUE(waitUntilFinished(*transfer));
    // A fault status of 0 means the server's default, taken here as 200.
    const int status = GetParam().fault.status == 0 ? 200 : GetParam().fault.status;
    EXPECT_EQ(transfer->statusCode(), status);
    if (GetParam().expected) {
        expectTransferError(*transfer, *GetParam().expected);
    } else {
        // gtest evaluates the streamed message only when the expectation fails, that is only when
        // an error is present, so the dereference never reaches an empty optional.
        EXPECT_FALSE(transfer->error().has_value())
            << transfer->error()->localizedDescription().toStdString();
        // Of the passing cases, the 200 and 204 ones succeed, while 403, 404, 500 and 503 finish
        // cleanly without succeeding.
        EXPECT_EQ(transfer->succeeded(), status <= 299);
    }
}

const QByteArray kFiveBytes = "hello";

// An error reply whose body came in chunks that brought nothing.
Fault emptyInChunks(int status) {
    // The body is set empty explicitly and sent with chunked framing, so nothing arrives in
    // chunks.
    return Fault{.status = status, .body = QByteArray(), .chunkSize = ""};
}

// TooLarge is 20 hex digits, 80 bits, past any 64-bit size. UnavailableNotHex shows that an
// unreadable chunk size in an error reply is still left to its status.
INSTANTIATE_TEST_SUITE_P(
    Framings, ChunkedBodyTest,
    testing::Values(
        ChunkCase{"NotHex", Fault{.body = kFiveBytes, .chunkSize = "zz"}, HttpTransfer::kUnreadableBody},
        ChunkCase{"Negative", Fault{.body = kFiveBytes, .chunkSize = "-5"}, HttpTransfer::kUnreadableBody},
        ChunkCase{"TooLarge", Fault{.body = kFiveBytes, .chunkSize = "ffffffffffffffffffff"},
                  HttpTransfer::kUnreadableBody},
        ChunkCase{"GzipNotHex", Fault{.gzip = true, .chunkSize = "zz"}, HttpTransfer::kUnreadableBody},
        ChunkCase{"EmptyInChunks", emptyInChunks(200), HttpTransfer::kUnreadableBody},
        ChunkCase{"Readable", Fault{.body = kFiveBytes, .chunkSize = ""}, std::nullopt},
        ChunkCase{"EmptyByLength", Fault{.body = QByteArray()}, std::nullopt},
        ChunkCase{"NoContentInChunks", emptyInChunks(204), std::nullopt},
        ChunkCase{"ForcedUpgradeInEmptyChunks",
                  Fault{.status = 403,
                        .headers = {{"X-Client-Upgrade", "force"}},
                        .body = QByteArray(),
                        .chunkSize = ""},
                  std::nullopt},
        ChunkCase{"NotFoundInEmptyChunks", emptyInChunks(404), std::nullopt},
        ChunkCase{"ServerErrorInEmptyChunks", emptyInChunks(500), std::nullopt},
        ChunkCase{"UnavailableInEmptyChunks", emptyInChunks(503), std::nullopt},
        ChunkCase{"UnavailableNotHex", Fault{.status = 503, .body = kFiveBytes, .chunkSize = "zz"},
                  std::nullopt}),
    [](const testing::TestParamInfo<ChunkCase>& info) { return std::string(info.param.name); });

struct ClockCase {
    const char* name;
    Fault fault;
    // 0 turns the idle time-out off, as the TricklingBody cases need.
    qint64 idleTimeoutMs;
    HttpTransfer::ErrorCode expected;
    // The time runs out once part of the body is in.
    bool partOfTheBodyIn = false;
};

class TransferClockTest : public HttpTransferTest, public testing::WithParamInterface<ClockCase> {
protected:
    foundation::ManualClockScope m_time;
};

// Headers that never come, a body that stands still once they have, and one that keeps trickling
// in (the idle time-out off, as if each piece came in time). A failed exchange keeps none of the body
// that came before it failed.
TEST_P(TransferClockTest, AStalledOrTricklingExchangeEndsInTime) {
    // Set before start(), which reads m_limits.
    m_limits.idleTimeoutMs = GetParam().idleTimeoutMs;
    m_server.pushFault(GetParam().fault);
    const auto transfer = start();
    // Advancing the clock before the request reaches the server would time out an exchange that
    // had not yet begun.
    ASSERT_TRUE(processEventsUntil([this] { return m_server.requests().size() == 1; }));
    // Headers never come in the header time-out case, so waiting for them would never end.
    if (GetParam().expected != HttpTransfer::kHeaderTimeout) {
        ASSERT_TRUE(processEventsUntil([&] { return transfer->hasResponseHeaders(); }));
    }
    if (GetParam().partOfTheBodyIn) {
        ASSERT_TRUE(processEventsUntil([&] { return !transfer->body().isEmpty(); }));
    }

    // The whole deadline passes in one step. Which error results shows which timer is checked
    // first: header, idle, or the deadline when idle is off.
    m_time.clock.advance(m_limits.deadlineMs);

    // Checked without pumping events, so advancing the clock alone must finish the transfer.
    ASSERT_TRUE(transfer->isFinished());
    ASSERT_TRUE(transfer->error().has_value());
    EXPECT_EQ(transfer->error()->code(), GetParam().expected);
    EXPECT_TRUE(transfer->body().isEmpty());
}

// Ten minutes (600,000 ms) between pieces, far past any limit in these tests.
const Fault kSlowBody{.bodyDelayMs = 600'000, .body = QByteArray(1000, 'x')};

INSTANTIATE_TEST_SUITE_P(
    Exchanges, TransferClockTest,
    testing::Values(
        ClockCase{"StalledHeaders", Fault{.headerDelayMs = 600'000}, TransferLimits::kIdleTimeoutMs,
                  HttpTransfer::kHeaderTimeout},
        ClockCase{"StalledBody", kSlowBody, TransferLimits::kIdleTimeoutMs, HttpTransfer::kIdleTimeout},
        ClockCase{"TricklingBody", kSlowBody, 0, HttpTransfer::kDeadlinePassed},
        // A piece every 50 ms.
        ClockCase{"TricklingBodyPartlyIn", Fault{.bodyDelayMs = 500, .body = QByteArray(1000, 'x')}, 0,
                  HttpTransfer::kDeadlinePassed, true}),
    [](const testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

// A request's own transfer time-out stands before the limits'.
TEST_F(HttpTransferTest, TheRequestsOwnTransferTimeoutWins) {
    foundation::ManualClockScope time;
    m_server.pushFault(kSlowBody);
    QNetworkRequest request(urlOf(kPath));
    // 5,000 ms, checked on both sides of the boundary below: 4,999 ms leaves the transfer running
    // and one more millisecond ends it as an idle time-out.
    request.setTransferTimeout(5'000);
    const auto transfer = start(request);
    ASSERT_TRUE(processEventsUntil([&] { return transfer->hasResponseHeaders(); }));

    time.clock.advance(4'999);
    EXPECT_FALSE(transfer->isFinished());
    time.clock.advance(1);

    ASSERT_TRUE(transfer->isFinished());
    ASSERT_TRUE(transfer->error().has_value());
    EXPECT_EQ(transfer->error()->code(), HttpTransfer::kIdleTimeout);
}

const QString kDetailsPath = QStringLiteral("kvserver/api/v1/search/details/3100001");

// Hops to the details path, the first carrying an upgrade header that the final response does not.
void pushRedirects(devserver::DevServer& server, int hops) {
    for (int hop = 0; hop < hops; ++hop) {
        // Every hop points at the details path with its own query. The count at the end is taken
        // against the bare path, so e.g. 3 hops give 3 requests there: two redirected and one
        // answered.
        Fault redirect{.redirectTo = "/" + kDetailsPath.toUtf8() + "?hop=" + QByteArray::number(hop)};
        if (hop == 0)
            redirect.headers = {{"X-Client-Upgrade", "force"}};
        server.pushFault(redirect);
    }
}

class RedirectChainTest : public HttpTransferTest, public testing::WithParamInterface<int> {};

TEST_P(RedirectChainTest, AChainWithinTheServiceEndsInTheFinalResponse) {
    pushRedirects(m_server, GetParam());
    std::unique_ptr<HttpTransfer> transfer = start();

    ASSERT_TRUE(waitUntilFinished(*transfer));
    EXPECT_FALSE(transfer->error().has_value());
    EXPECT_EQ(transfer->statusCode(), 200);
    EXPECT_TRUE(transfer->succeeded());
    for (const HttpTransfer::HeaderField& field : transfer->headers()) {
        EXPECT_NE(field.first.toLower(), "x-client-upgrade");
        EXPECT_NE(field.first.toLower(), "location");
    }
    EXPECT_EQ(json(*transfer)["resultCode"], "SUCCESS");
    EXPECT_EQ(m_server.requestCount("/" + kDetailsPath), GetParam());
}

// Runs up to kMaxRedirects, the longest chain the transfer still follows.
INSTANTIATE_TEST_SUITE_P(Hops, RedirectChainTest, testing::Values(1, 2, 3, HttpTransfer::kMaxRedirects));

TEST_F(HttpTransferTest, ALoopOfRedirectsEndsAsAFailure) {
    // Three times as many redirects as allowed, so the server never runs out of them before the
    // transfer gives up.
    for (int hop = 0; hop < 3 * HttpTransfer::kMaxRedirects; ++hop)
        m_server.pushFault(Fault{.redirectTo = "/" + kPath.toUtf8()});
    std::unique_ptr<HttpTransfer> transfer = start();

    // The original request plus kMaxRedirects followed hops; the next redirect is refused without
    // a request.
    expectFailure(*transfer, HttpTransfer::kTooManyRedirects, HttpTransfer::kMaxRedirects + 1);
}

struct RedirectMethodCase {
    int status;
    QByteArray method;
    QByteArray body;
};

class RedirectMethodTest : public HttpTransferTest, public testing::WithParamInterface<RedirectMethodCase> {};

// 307 and 308 send the request again as it was; the other redirects fetch the target.
TEST_P(RedirectMethodTest, AnUploadIsRedirectedAsTheStatusSays) {
    m_server.pushFault(Fault{.status = GetParam().status, .redirectTo = "/" + kPath.toUtf8() + "?moved=1"});
    QNetworkRequest request(urlOf(kPath));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    // Built directly rather than through start(), so it runs with default limits.
    HttpTransfer transfer(request, "POST", "{\"events\":[]}");
    transfer.start();

    ASSERT_TRUE(waitUntilFinished(transfer));
    const QList<devserver::RecordedRequest> requests = m_server.requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[1].method, GetParam().method);
    EXPECT_EQ(requests[1].body, GetParam().body);
    // Content-Type travels only with the resent body, that is on 307 and 308.
    EXPECT_EQ(requests[1].headers.contains("content-type"), !GetParam().body.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Statuses, RedirectMethodTest,
                         testing::Values(RedirectMethodCase{302, "GET", ""},
                                         RedirectMethodCase{303, "GET", ""},
                                         RedirectMethodCase{307, "POST", "{\"events\":[]}"},
                                         RedirectMethodCase{308, "POST", "{\"events\":[]}"}),
                         [](const testing::TestParamInfo<RedirectMethodCase>& info) {
                             return std::to_string(info.param.status);
                         });

// Whether the first hop or a later one leaves the service.
TEST_F(HttpTransferTest, AHopToAnotherHostIsRefused) {
    // Same server and port under the name localhost, so a request that followed it would show up
    // in the count.
    const QUrl elsewhere(QStringLiteral("http://localhost:%1/").arg(m_server.port()) + kDetailsPath);
    for (int hopsWithin : {0, 2}) {
        // Each pass starts from an empty record so the count checks only its own requests.
        m_server.clearRequests();
        pushRedirects(m_server, hopsWithin);
        m_server.pushFault(Fault{.redirectTo = elsewhere.toString().toUtf8()});
        std::unique_ptr<HttpTransfer> transfer = start();

        // The original request and the hops within; the hop elsewhere adds none.
        expectFailure(*transfer, HttpTransfer::kRedirectRefused, hopsWithin + 1);
    }
}

// Qt reads an early-hints response as the whole reply; it must not pass for the service's answer.
TEST_F(HttpTransferTest, AnInformationalResponseIsNeverTakenForTheFinalOne) {
    // A 103 early-hints response before the final one.
    m_server.pushFault(Fault{.informationalStatus = 103});
    std::unique_ptr<HttpTransfer> transfer = start();

    expectFailure(*transfer, HttpTransfer::kNoFinalResponse, 1);
    // Even the informational response's headers are not exposed.
    EXPECT_FALSE(transfer->hasResponseHeaders());
}

TEST_F(HttpTransferTest, AnErrorStatusIsNoFailureOfTheTransfer) {
    m_server.pushFault(Fault{.status = 500});
    std::unique_ptr<HttpTransfer> transfer = start();

    ASSERT_TRUE(waitUntilFinished(*transfer));
    EXPECT_FALSE(transfer->error().has_value());
    EXPECT_EQ(transfer->statusCode(), 500);
    EXPECT_FALSE(transfer->succeeded());
    // The failing status still leaves the body readable, carrying the server's error JSON.
    EXPECT_EQ(json(*transfer)["errorCode"], "server.error");
}

// A worker thread has no scope of its own, so the one it opens is the outermost.
TEST(NetworkAccessTest, TheOutermostScopeTakesTheManagerAndEndsItsExchanges) {
    devserver::DevServer server;
    ASSERT_TRUE(server.listen(0));
    // Headers held back for ten minutes so the transfer is still running when the outer scope
    // ends.
    server.pushFault(Fault{.headerDelayMs = 600'000});
    const QUrl url = server.baseUrl().resolved(QUrl(kPath));
    bool sharedWithin = false;
    bool managerGone = false;
    std::optional<foundation::Error> error;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        // Declared outside both scopes so it outlives the NetworkAccess objects and shows what
        // closing them did to it.
        HttpTransfer transfer{QNetworkRequest(url)};
        // A QPointer turns null once its object is destroyed, showing whether the manager outlived
        // the scope.
        QPointer<QNetworkAccessManager> manager;
        {
            const foundation::NetworkAccess outer;
            manager = &foundation::NetworkAccess::managerForCurrentThread();
            {
                const foundation::NetworkAccess inner;
                // The inner scope must hand back the outer scope's manager, not a new one.
                sharedWithin = &foundation::NetworkAccess::managerForCurrentThread() == manager;
            }
            // Started after the inner scope closed, so only the outer scope's end can stop it.
            transfer.start();
        }
        managerGone = manager.isNull();
        // An unfinished transfer leaves error empty, which the later ASSERT_TRUE then reports.
        error = transfer.isFinished() ? transfer.error() : std::nullopt;
    }));
    thread->start();

    // Pumps the main thread until the worker returns; the captured locals outlive it because the
    // thread is waited on here.
    ASSERT_TRUE(processEventsUntil([&thread] { return thread->isFinished(); }));
    EXPECT_TRUE(sharedWithin);
    EXPECT_TRUE(managerGone);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->domain(), HttpTransfer::kNetworkErrorDomain);
}

} // namespace
