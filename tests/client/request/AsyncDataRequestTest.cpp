/*
 * Runs AsyncDataRequest against a local DevServer and checks three things: what goes out on the
 * wire, how each reply or failure reaches the delegate, and which URLs are never requested. Before
 * each test the fixture points the bundle's BaseURL at the server and stores a client id in user
 * defaults. execute builds a request that reads replies as NumbersReply and starts it; run pumps
 * the event loop until the delegate hears an outcome and all exchanges end. Faults pushed onto the
 * server shape the next replies, such as delays, status codes, headers, chunking, gzip and
 * redirects. A ManualClockScope lets the timeout test move time by hand.
 */
#include <atomic>
#include <memory>

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QThread>

#include "devserver/DevServer.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/ManualClock.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Application.h"

#include "client/config/Constants.h"
#include "client/details/DetailsFacade.h"
#include "client/request/AsyncDataRequest.h"
#include "lib/QVString.h"
#include "support/EventLoop.h"
#include "support/LogCapture.h"
#include "support/TestEnvironment.h"

using devserver::Fault;
using foundation::Error;
using foundation::Strings;

namespace {

// Stored under kUuidKey in SetUp. Tests expect it as the client-id query item of both the GET and
// the POST request.
const QString kUuid = QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E");
const QString kTelemarketing = QStringLiteral("kvserver/api/v1/telemarketing/latest");

// A reply with one list of its own; notes the thread it was read on.
class NumbersReply : public TBaseResponse {
public:
    // Atomic because readDictionary runs on another thread while the test reads the value on the
    // main thread. The test that checks it resets it first, since a static value carries over
    // between tests.
    static inline std::atomic<QThread*> readOnThread = nullptr;

    QStringList numbers;
    void readDictionary(const QJsonObject& dictionary) override {
        readOnThread = QThread::currentThread();
        TBaseResponse::readDictionary(dictionary);
        // A missing numbers key gives an empty list. Tests that expect a parsed reply check that
        // this list is non-empty.
        numbers = Marshaling::stringsForKey(dictionary, QLatin1StringView("numbers")).value_or(QStringList());
    }
};

// A fixed body holding one event with a non-ASCII character, so the POST test can compare the sent
// JSON text after decoding. Reading does nothing, because this type is only ever written.
class EventUpload : public SupportsMarshaling {
public:
    void fillDictionary(QVariantMap& dictionary) const override {
        dictionary.insert(QStringLiteral("events"),
                          QVariantList{QVariantMap{{"type", "call"}, {"data", "ø 1"}}});
    }
    void readDictionary(const QJsonObject&) override {}
};

// Records every outcome. heardOnMainThread turns false for good once any callback arrives on a
// thread other than the one that owns the delegate.
class RecordingDelegate : public QObject, public AsyncDataRequestDelegate {
    Q_OBJECT

public:
    void asyncDataRequest(AsyncDataRequest*, const Error& error) override {
        errors.append(error);
        heardOnMainThread = heardOnMainThread && QThread::currentThread() == thread();
    }
    void asyncDataRequest(AsyncDataRequest*, const std::shared_ptr<const TBaseResponse>& response) override {
        responses.append(response);
        heardOnMainThread = heardOnMainThread && QThread::currentThread() == thread();
    }

    // Errors and responses are counted together, so a test can check that exactly one callback
    // came per request.
    int outcomes() const { return int(errors.size() + responses.size()); }
    // The static_cast holds because execute always passes ResponseClass::of<NumbersReply>(). Call
    // it only after checking that responses is non-empty.
    const NumbersReply& reply() const { return static_cast<const NumbersReply&>(*responses.first()); }

    QList<Error> errors;
    QList<std::shared_ptr<const TBaseResponse>> responses;
    bool heardOnMainThread = true;
};

class AsyncDataRequestTest : public testing::Test {
protected:
    void SetUp() override {
        // Port 0 picks a free port, and the base URL then carries that port, so the bundle points
        // at this test's own server.
        ASSERT_TRUE(m_server.listen(0));
        m_environment.useBundleWithConstants({{"BaseURL", m_server.baseUrl().toString()}});
        foundation::UserDefaults::standard().setString(QStringLiteral("kUuidKey"), kUuid);
    }

    // Returns the request, which the caller must keep alive for the exchange: the dropped case
    // shows that destroying it silences the delegate. Without a delegate argument, m_delegate is
    // used.
    std::unique_ptr<AsyncDataRequest> execute(const QString& relativeUrl,
                                              const SupportsMarshaling* body = nullptr,
                                              RecordingDelegate* delegate = nullptr) {
        auto request = std::make_unique<AsyncDataRequest>(
            relativeUrl, body, delegate ? delegate : &m_delegate, ResponseClass::of<NumbersReply>());
        request->execute();
        return request;
    }

    // Runs one request to its outcome.
    void run(const QString& relativeUrl = kTelemarketing) {
        auto request = execute(relativeUrl);
        ASSERT_TRUE(processEventsUntil([&] { return m_delegate.outcomes() > 0; }));
        // Waiting for all exchanges to end after the first outcome gives a late second callback
        // time to arrive before the count is checked against 1.
        ASSERT_TRUE(processEventsUntilExchangesEnd());
        EXPECT_EQ(m_delegate.outcomes(), 1);
    }

    // Requires exactly one error, then compares its domain, code and whole userInfo map.
    void expectError(const char* domain, qint64 code, const QVariantMap& userInfo) {
        ASSERT_EQ(m_delegate.errors.size(), 1);
        EXPECT_EQ(m_delegate.errors.first().domain(), domain);
        EXPECT_EQ(m_delegate.errors.first().code(), code);
        EXPECT_EQ(m_delegate.errors.first().userInfo(), userInfo);
    }

    // Keeps the request layer's lines out of the output; a case may read them.
    LogCapture m_log;
    TestEnvironment m_environment;
    devserver::DevServer m_server;
    RecordingDelegate m_delegate;
};

// These helpers build the userInfo maps a case expects, from the localized strings, so the
// expectations follow the current translations.
QVariantMap description(const QString& text) {
    return {{foundation::kLocalizedDescriptionKey, text}};
}

QVariantMap connectionFailure() {
    return description(Strings::localized("ErrorConnectionTimedOutKey"));
}

QVariantMap forcedUpgrade() {
    return description(foundation::Format::fill(Strings::localized("ErrorOldVersionForce"),
                                                {foundation::Bundle::displayName()}));
}

QVariantMap badResponse(qint64 status) {
    return description(
        foundation::Format::fill(Strings::localized("ErrorConnectionHttpBadResponseFormatKey"), {status}));
}

} // namespace

// The query holds &, /, ?, + and %, so getting it back unchanged as a single decoded item shows it
// was encoded as one value. client-id must come after q as the last item. The user agent and the
// gzip accept header are checked as well.
TEST_F(AsyncDataRequestTest, GetCarriesTheClientIdLastAndTheStandardHeaders) {
    const QString query = QStringLiteral("Ola & Kari/Bjørnstad?+%");
    run(QStringLiteral("kvserver/api/v1/search/freetext?q=") + QVString::urlEncodeValue(query));

    ASSERT_EQ(m_server.requests().size(), 1);
    const devserver::RecordedRequest received = m_server.requests().first();
    EXPECT_EQ(received.method, "GET");
    EXPECT_EQ(received.path, "/kvserver/api/v1/search/freetext");
    const QList<QPair<QString, QString>> items = received.query.queryItems(QUrl::FullyDecoded);
    EXPECT_EQ(items, (QList<QPair<QString, QString>>{{"q", query}, {"client-id", kUuid}}));
    EXPECT_EQ(received.headers.value("user-agent"), Constants::userAgent().toUtf8());
    EXPECT_EQ(received.headers.value("accept-encoding"), "gzip");
    EXPECT_TRUE(Constants::userAgent().startsWith("iOS/"));
}

// POST also carries client-id in its query. Only the outcome is awaited here; this test does not
// wait for the exchange to end.
TEST_F(AsyncDataRequestTest, PostSendsTheRecordAsJson) {
    const EventUpload upload;
    auto request = execute(QStringLiteral("kvserver/api/v1/client-events/") + kUuid, &upload);
    ASSERT_TRUE(processEventsUntil([&] { return m_delegate.outcomes() > 0; }));

    ASSERT_EQ(m_server.requests().size(), 1);
    const devserver::RecordedRequest received = m_server.requests().first();
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.path, "/kvserver/api/v1/client-events/" + kUuid);
    EXPECT_EQ(received.query.queryItemValue("client-id"), kUuid);
    EXPECT_EQ(received.headers.value("content-type"), "application/json;charset=UTF-8");
    EXPECT_EQ(
        QJsonDocument::fromJson(received.body).toVariant(),
        QVariant(QVariantMap{{"events", QVariantList{QVariantMap{{"type", "call"}, {"data", "ø 1"}}}}}));
    EXPECT_EQ(m_delegate.responses.size(), 1);
}

// The gzip fault makes the client inflate a compressed reply. readDictionary must run on a thread
// other than the test's, yet the delegate must be called on its own thread.
TEST_F(AsyncDataRequestTest, SuccessIsReadOffTheMainThreadAndHeardOnIt) {
    NumbersReply::readOnThread = nullptr;
    m_server.pushFault(Fault{.gzip = true});
    run();
    ASSERT_EQ(m_delegate.responses.size(), 1);
    EXPECT_FALSE(m_delegate.reply().numbers.isEmpty());
    EXPECT_NE(NumbersReply::readOnThread.load(), nullptr);
    EXPECT_NE(NumbersReply::readOnThread.load(), QThread::currentThread());
    EXPECT_TRUE(m_delegate.heardOnMainThread);
}

// With the clock held, 19999 ms after the request arrives there is still no outcome, and at 20000
// ms the timeout fires. Moving a further 60000 ms lets the delayed headers arrive; expectError
// still sees exactly one error, and the activity indicator is off.
TEST_F(AsyncDataRequestTest, HeadersLaterThanTwentySecondsFailOnce) {
    foundation::ManualClockScope time;
    m_server.pushFault(Fault{.headerDelayMs = 60000});
    auto request = execute(kTelemarketing);
    ASSERT_TRUE(processEventsUntil([&] { return m_server.requests().size() == 1; }));
    time.clock.advance(19999);
    processEventsFor(20);
    EXPECT_EQ(m_delegate.outcomes(), 0);
    time.clock.advance(1);
    ASSERT_TRUE(processEventsUntil([&] { return m_delegate.outcomes() > 0; }));
    time.clock.advance(60000);
    processEventsFor(50);
    expectError("HttpErrorDomain", 1001, connectionFailure());
    EXPECT_FALSE(ui::Application::shared().isNetworkActivityIndicatorVisible());
}

// A dropped connection yields the same 1001 error as a timeout.
TEST_F(AsyncDataRequestTest, TransportFailureIsAConnectionError) {
    m_server.pushFault(Fault{.dropConnection = true});
    run();
    expectError("HttpErrorDomain", 1001, connectionFailure());
}

// userInfo is a function so that the localized strings are built while the test runs, not during
// static initialisation. When domain is null, code and userInfo are not used.
struct StatusCase {
    const char* name;
    Fault fault;
    const char* domain; // nullptr: a record
    qint64 code;
    std::function<QVariantMap()> userInfo;
};

class ReplyStatusTest : public AsyncDataRequestTest, public testing::WithParamInterface<StatusCase> {};

TEST_P(ReplyStatusTest, ClassifiesTheReply) {
    m_server.pushFault(GetParam().fault);
    run();
    if (!GetParam().domain) {
        ASSERT_EQ(m_delegate.responses.size(), 1);
        EXPECT_FALSE(m_delegate.reply().numbers.isEmpty());
        return;
    }
    expectError(GetParam().domain, GetParam().code, GetParam().userInfo());
}

const QByteArray kServerOverload = R"({"resultCode":"TEMPORARY_ERROR","errorCode":"server.overload"})";

// An X-Client-Upgrade of "force" gives 1002 only with status 403. The match is case sensitive, so
// "Force" or an empty value falls back to a plain 403 error, and with 200 both force and warn
// still read as a record. A 500 with warn is read as a reply and fails marshaling with code 2.
// Without the header, 500 gives the server-error text and 503 with the overload body gives the
// overload text. An empty chunked body gives a bad response at 404 but a connection failure at
// 200. An array, truncated gzip text or binary garbage each give marshaling code 0 with an empty
// map.
INSTANTIATE_TEST_SUITE_P(
    Statuses, ReplyStatusTest,
    testing::Values(
        StatusCase{"ForceWith403", Fault{.status = 403, .headers = {{"X-Client-Upgrade", "force"}}},
                   "HttpErrorDomain", 1002, &forcedUpgrade},
        StatusCase{"ForceWith403InEmptyChunks",
                   Fault{.status = 403,
                         .headers = {{"X-Client-Upgrade", "force"}},
                         .body = QByteArray(),
                         .chunkSize = ""},
                   "HttpErrorDomain", 1002, &forcedUpgrade},
        StatusCase{"ForceWith200", Fault{.headers = {{"X-Client-Upgrade", "force"}}}, nullptr, 0, {}},
        StatusCase{"WarnWith200", Fault{.headers = {{"X-Client-Upgrade", "warn"}}}, nullptr, 0, {}},
        StatusCase{"WarnWith500ReadAsUsual", Fault{.status = 500, .headers = {{"X-Client-Upgrade", "warn"}}},
                   "kErrorMarshaling", 2,
                   [] {
                       return QVariantMap{
                           {foundation::kLocalizedDescriptionKey, "server.error"},
                           {foundation::kUnderlyingErrorKey, "Failed on request (status 500)"}};
                   }},
        StatusCase{"CapitalForce", Fault{.status = 403, .headers = {{"X-Client-Upgrade", "Force"}}},
                   "HttpErrorDomain", 403,
                   [] {
                       return badResponse(403);
                   }},
        StatusCase{"EmptyUpgrade", Fault{.status = 403, .headers = {{"X-Client-Upgrade", ""}}},
                   "HttpErrorDomain", 403,
                   [] {
                       return badResponse(403);
                   }},
        StatusCase{"ServerErrorText", Fault{.status = 500}, "HttpErrorDomain", 500,
                   [] {
                       return description(Strings::localized("ErrorServerError"));
                   }},
        StatusCase{"OverloadText", Fault{.status = 503, .body = kServerOverload}, "HttpErrorDomain", 503,
                   [] {
                       return description(Strings::localized("ErrorServerOverload"));
                   }},
        StatusCase{"NotFoundInEmptyChunks", Fault{.status = 404, .body = QByteArray(), .chunkSize = ""},
                   "HttpErrorDomain", 404,
                   [] {
                       return badResponse(404);
                   }},
        StatusCase{"OkInEmptyChunks", Fault{.body = QByteArray(), .chunkSize = ""}, "HttpErrorDomain", 1001,
                   &connectionFailure},
        StatusCase{"NotJsonError", Fault{.status = 502, .body = QByteArray("<html>Bad gateway</html>")},
                   "HttpErrorDomain", 502,
                   [] {
                       return badResponse(502);
                   }},
        StatusCase{
            "ResultCodeNotSuccess",
            Fault{
                .body = QByteArray(
                    R"({"resultCode":"TEMPORARY_ERROR","errorCode":"results.none","errorMessage":"Ingen"})")},
            "kErrorMarshaling", 2,
            [] {
                return QVariantMap{{foundation::kLocalizedDescriptionKey, "results.none"},
                                   {foundation::kUnderlyingErrorKey, "Ingen"}};
            }},
        StatusCase{"Array", Fault{.body = QByteArray(R"([{"resultCode":"SUCCESS"}])")}, "kErrorMarshaling", 0,
                   [] {
                       return QVariantMap();
                   }},
        StatusCase{"Truncated", Fault{.gzip = true, .body = QByteArray(R"({"resultCode":"SUCC)")},
                   "kErrorMarshaling", 0,
                   [] {
                       return QVariantMap();
                   }},
        StatusCase{"TenMegabytesOfGarbage", Fault{.body = QByteArray(10 * 1024 * 1024, '\x9c')},
                   "kErrorMarshaling", 0,
                   [] {
                       return QVariantMap();
                   }}),
    [](const testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

// Three ways to hear nothing: cancelling after the server has the request, destroying the delegate
// before the reply, and destroying the request. m_delegate must get no outcome from the cancelled
// or dropped request, and the activity indicator must end up off.
TEST_F(AsyncDataRequestTest, CancelledRequestOrGoneDelegateHearsNothing) {
    m_server.pushFault(Fault{.headerDelayMs = 100});
    auto cancelled = execute(kTelemarketing);
    ASSERT_TRUE(processEventsUntil([&] { return m_server.requests().size() == 1; }));
    cancelled->cancel();

    auto gone = std::make_unique<RecordingDelegate>();
    auto orphan = execute(kTelemarketing, nullptr, gone.get());
    gone.reset();

    auto dropped = execute(kTelemarketing);
    dropped.reset();
    ASSERT_TRUE(processEventsUntilExchangesEnd());
    EXPECT_EQ(m_delegate.outcomes(), 0);
    EXPECT_FALSE(ui::Application::shared().isNetworkActivityIndicatorVisible());
}

// Cancelling and then executing the same object must bring exactly one response, so the cancelled
// exchange delivers nothing.
TEST_F(AsyncDataRequestTest, ExecuteAgainAfterCancelHearsTheNewExchangeOnly) {
    auto request = execute(kTelemarketing);
    request->cancel();
    request->execute();
    ASSERT_TRUE(processEventsUntil([&] { return m_delegate.outcomes() > 0; }));
    ASSERT_TRUE(processEventsUntilExchangesEnd());
    EXPECT_EQ(m_delegate.responses.size(), 1);
    EXPECT_EQ(m_delegate.outcomes(), 1);
}

struct ForeignUrlCase {
    const char* name;
    QString relativeUrl;
};

class ForeignUrlTest : public AsyncDataRequestTest, public testing::WithParamInterface<ForeignUrlCase> {};

// The error comes without any request reaching the server, and it matches the 1001 connection
// failure.
TEST_P(ForeignUrlTest, IsNotRequested) {
    run(GetParam().relativeUrl);
    EXPECT_TRUE(m_server.requests().isEmpty());
    expectError("HttpErrorDomain", 1001, connectionFailure());
}

// Covers absolute URLs to another host, port or scheme, a scheme-relative URL, and dot segments,
// whether plain, percent-encoded, mid-path or built by relativeUrlWithResultId.
INSTANTIATE_TEST_SUITE_P(
    Links, ForeignUrlTest,
    testing::Values(
        ForeignUrlCase{"OtherHost", "http://elsewhere.example.com/kvserver/api/v1/search/freetext?q=a"},
        ForeignUrlCase{"SchemeRelative", "//elsewhere.example.com/kvserver/api/v1/search/freetext"},
        ForeignUrlCase{"OtherPort", "http://127.0.0.1:1/kvserver/api/v1/search/freetext"},
        ForeignUrlCase{"OtherScheme", "ftp://127.0.0.1/kvserver"},
        // Resolution would drop a dot segment and send the request to the folder above.
        ForeignUrlCase{"DotDotResultId", DetailsFacade::relativeUrlWithResultId(QStringLiteral(".."))},
        ForeignUrlCase{"DotResultId", DetailsFacade::relativeUrlWithResultId(QStringLiteral("."))},
        ForeignUrlCase{"EncodedDotSegment", "kvserver/api/v1/search/details/%2E%2e"},
        ForeignUrlCase{"DotSegmentInsideThePath", "kvserver/api/v1/search/../details/5200003"}),
    [](const testing::TestParamInfo<ForeignUrlCase>& info) { return std::string(info.param.name); });

class RedirectChainTest : public AsyncDataRequestTest, public testing::WithParamInterface<int> {};

// Each pushed fault redirects one request to the same path with a different hop query.
// requestCount counts every hop plus the final request, so 3 hops give 4.
TEST_P(RedirectChainTest, ARequestBehindRedirectsWithinTheServiceSucceeds) {
    for (int hop = 0; hop < GetParam(); ++hop)
        m_server.pushFault(
            Fault{.redirectTo = "/" + kTelemarketing.toUtf8() + "?hop=" + QByteArray::number(hop)});
    run();
    EXPECT_EQ(m_delegate.responses.size(), 1);
    EXPECT_EQ(m_server.requestCount("/" + kTelemarketing), GetParam() + 1);
}

INSTANTIATE_TEST_SUITE_P(Hops, RedirectChainTest, testing::Values(1, 2, 3));

// Twenty redirects back to the same path end as a connection failure instead of a reply.
TEST_F(AsyncDataRequestTest, ARedirectLoopIsAConnectionError) {
    for (int hop = 0; hop < 20; ++hop)
        m_server.pushFault(Fault{.redirectTo = "/" + kTelemarketing.toUtf8()});
    run();
    expectError("HttpErrorDomain", 1001, connectionFailure());
}

// The redirect keeps the server's port but names the host localhost, and it is still refused. Only
// the first request reaches the server.
TEST_F(AsyncDataRequestTest, ARedirectToAnotherHostIsAConnectionError) {
    const QString elsewhere = QStringLiteral("http://localhost:%1/").arg(m_server.port()) + kTelemarketing;
    m_server.pushFault(Fault{.redirectTo = elsewhere.toUtf8()});
    run();
    expectError("HttpErrorDomain", 1001, connectionFailure());
    EXPECT_EQ(m_server.requests().size(), 1);
}

// An error page that echoes the request would put what was searched, where and by whom in the log.
TEST_F(AsyncDataRequestTest, TheHttpErrorLineTellsTheBodysSizeAndTypeButNotItsText) {
    // The echoed body holds the search text, a coordinate and the client id. The log must give
    // only the body's size and content type, and none of those three texts may appear anywhere in
    // the captured log.
    const QByteArray echo = "{\"request\":\"q=Kari Nordmann&lat=59.91&client-id=" + kUuid.toUtf8() + "\"}";
    m_server.pushFault(Fault{.status = 500, .body = echo});
    run(kTelemarketing + QStringLiteral("?q=Kari%20Nordmann&lat=59.91"));

    const QStringList errorLines = m_log.lines().filter(QStringLiteral("HTTP error: httpCode=500"));
    ASSERT_EQ(errorLines.size(), 1);
    EXPECT_TRUE(errorLines.first().endsWith(
        QStringLiteral("body=%1 bytes of application/json;charset=UTF-8").arg(echo.size())))
        << errorLines.first().toStdString();
    const QString log = m_log.text();
    for (const QString& personal : {QStringLiteral("Nordmann"), QStringLiteral("59.91"), kUuid})
        EXPECT_FALSE(log.contains(personal)) << personal.toStdString();
}

// A full URL made by resolving the path against the base URL counts as within the service and is
// requested once.
TEST_F(AsyncDataRequestTest, AbsoluteLinkToTheServiceIsRequested) {
    run(m_server.baseUrl().resolved(QUrl(kTelemarketing)).toString());
    EXPECT_EQ(m_server.requestCount("/" + kTelemarketing), 1);
    EXPECT_EQ(m_delegate.responses.size(), 1);
}

#include "AsyncDataRequestTest.moc"
