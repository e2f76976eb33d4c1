/*
 * Runs QVAsyncHttpRequest against a local DevServer and checks what its delegate is told, which
 * state the request ends in and how it drives the shared network activity indicator. Before
 * starting a request, a test pushes a Fault that shapes the server's reply: delayed headers or
 * body, gzip, a dropped connection, an error status, extra headers or a redirect. Events are
 * processed on the test thread until a condition holds. Tests that time anything install a
 * ManualClockScope and advance the clock by hand, so timeouts and deadlines fire at exact
 * millisecond counts.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QList>
#include <QThread>

#include "devserver/DevServer.h"
#include "platform/foundation/HttpTransfer.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/ManualClock.h"
#include "platform/ui/Application.h"

#include "lib/AsyncHttpRequestDelegate.h"
#include "lib/QVAsyncHttpRequest.h"
#include "lib/QVHttpReplyReader.h"
#include "support/EventLoop.h"
#include "support/HookScope.h"
#include "support/LogCapture.h"

using devserver::Fault;

namespace {

// The path is relative, so resolved() places it under the server's base URL; the logging test
// relies on the result being the base URL text followed by this path.
const QString kPath = QStringLiteral("kvserver/api/v1/telemarketing/latest");

// Keeps every response passed to onFinished, so a test can tell a single call from a repeated one,
// and hands the request the timeout it was built with.
class RecordingDelegate : public QObject, public AsyncHttpRequestDelegate {
    Q_OBJECT

public:
    explicit RecordingDelegate(double timeoutInSeconds = kDefaultTimeoutInSeconds)
        : m_timeoutInSeconds(timeoutInSeconds) {}

    void onFinished(const QVHttpResponse& response) override { responses.append(response); }
    double timeoutInSeconds() const override { return m_timeoutInSeconds; }

    QList<QVHttpResponse> responses;

private:
    double m_timeoutInSeconds;
};

class QVAsyncHttpRequestTest : public testing::Test {
protected:
    // Port 0 lets the server take any free port, which baseUrl() then carries.
    void SetUp() override { ASSERT_TRUE(m_server.listen(0)); }

    // The request is returned in a unique_ptr so the test decides when it is destroyed, which one
    // test uses to drop a request in the middle of an exchange.
    std::unique_ptr<QVAsyncHttpRequest> start(RecordingDelegate* delegate, const QString& path = kPath) {
        auto request = std::make_unique<QVAsyncHttpRequest>(
            QVUrlRequest(m_server.baseUrl().resolved(QUrl(path))), delegate);
        request->start();
        return request;
    }

    // Used before advancing the manual clock, so the clock moves only once the request has reached
    // the server.
    bool waitForServerRequests(int count) {
        return processEventsUntil([&] { return m_server.requests().size() >= count; });
    }

    devserver::DevServer m_server;
    RecordingDelegate m_delegate;
};

bool indicatorVisible() {
    return ui::Application::shared().isNetworkActivityIndicatorVisible();
}

} // namespace

// The indicator is already on right after start(). Processing events until all exchanges end shows
// that no second onFinished call follows, and cancelling a finished request leaves it in
// kFinished.
TEST_F(QVAsyncHttpRequestTest, CompletedExchangeTellsTheDelegateOnce) {
    auto request = start(&m_delegate);
    EXPECT_TRUE(indicatorVisible());
    ASSERT_TRUE(processEventsUntil([&] { return !m_delegate.responses.isEmpty(); }));
    ASSERT_TRUE(processEventsUntilExchangesEnd());

    ASSERT_EQ(m_delegate.responses.size(), 1);
    const QVHttpResponse& response = m_delegate.responses.first();
    EXPECT_EQ(response.statusCode(), 200);
    EXPECT_FALSE(response.error());
    EXPECT_TRUE(response.headerValue("content-type").startsWith("application/json"));
    EXPECT_EQ(response.parseJSONBodyToDictionary().toMap().value("resultCode"), "SUCCESS");
    EXPECT_EQ(request->state(), QVAsyncHttpRequest::kFinished);
    EXPECT_FALSE(indicatorVisible());

    request->cancel();
    EXPECT_EQ(request->state(), QVAsyncHttpRequest::kFinished);
}

// With a 2.5 s timeout, 2499 ms pass without a response, and the next millisecond fails the
// request. Advancing beyond the server's 60 s header delay must not deliver a second response. The
// failure carries domain "HttpErrorDomain", code 1001, no description and no status.
TEST_F(QVAsyncHttpRequestTest, HeadersLaterThanTheTimeoutFailOnce) {
    foundation::ManualClockScope time;
    RecordingDelegate delegate(2.5);
    m_server.pushFault(Fault{.headerDelayMs = 60000});
    auto request = start(&delegate);
    ASSERT_TRUE(waitForServerRequests(1));

    time.clock.advance(2499);
    processEventsFor(20);
    EXPECT_TRUE(delegate.responses.isEmpty());
    time.clock.advance(1);
    time.clock.advance(60000);
    processEventsFor(50);

    ASSERT_EQ(delegate.responses.size(), 1);
    const QVHttpResponse& response = delegate.responses.first();
    ASSERT_TRUE(response.error());
    EXPECT_EQ(response.error()->domain(), "HttpErrorDomain");
    EXPECT_EQ(response.error()->code(), 1001);
    EXPECT_FALSE(response.error()->hasDescription());
    EXPECT_EQ(response.statusCode(), QVHttpResponse::kNoStatus);
    EXPECT_EQ(request->state(), QVAsyncHttpRequest::kFinished);
    EXPECT_FALSE(indicatorVisible());
}

// No events are processed between advancing the clock and checking, so the timeout response
// arrives inside advance() itself: nothing at 19999 ms, one response at 20000 ms.
TEST_F(QVAsyncHttpRequestTest, DefaultTimeoutIsTwentySeconds) {
    foundation::ManualClockScope time;
    m_server.pushFault(Fault{.headerDelayMs = 60000});
    auto request = start(&m_delegate);
    ASSERT_TRUE(waitForServerRequests(1));
    time.clock.advance(19999);
    EXPECT_TRUE(m_delegate.responses.isEmpty());
    time.clock.advance(1);
    ASSERT_EQ(m_delegate.responses.size(), 1);
    EXPECT_EQ(m_delegate.responses.first().error()->code(), 1001);
}

// Only the deadline of the whole exchange (a minute) bounds the body.
TEST_F(QVAsyncHttpRequestTest, HeadersInTimeAreNeverTimedOutHoweverSlowTheBody) {
    foundation::ManualClockScope time;
    m_server.pushFault(Fault{.bodyDelayMs = 300});
    auto request = start(&m_delegate);
    // kGotResponse means the headers have arrived. After that, 59000 ms stays within the exchange
    // deadline, so the slow body still completes without error.
    ASSERT_TRUE(processEventsUntil([&] { return request->state() == QVAsyncHttpRequest::kGotResponse; }));
    time.clock.advance(59000);
    ASSERT_TRUE(processEventsUntil([&] { return !m_delegate.responses.isEmpty(); }));

    ASSERT_EQ(m_delegate.responses.size(), 1);
    EXPECT_FALSE(m_delegate.responses.first().error());
    EXPECT_EQ(m_delegate.responses.first().parseJSONBodyToDictionary().toMap().value("resultCode"),
              "SUCCESS");
}

// The plain body from the first exchange is the reference. Each gzipped reply must decode to
// exactly these bytes while still reporting Content-Encoding gzip, which fails if a body is left
// compressed or is inflated twice.
TEST_F(QVAsyncHttpRequestTest, GzipBodyIsInflatedOnce) {
    auto plain = start(&m_delegate);
    ASSERT_TRUE(processEventsUntil([&] { return m_delegate.responses.size() == 1; }));
    const QByteArray plainBody = m_delegate.responses.first().bodyData();

    // Asked for by the request itself.
    m_server.pushFault(Fault{.gzip = true});
    QVUrlRequest urlRequest(m_server.baseUrl().resolved(QUrl(kPath)));
    // setValue takes the value first and the header name second.
    urlRequest.setValue("gzip", "Accept-Encoding");
    QVAsyncHttpRequest own(urlRequest, &m_delegate);
    own.start();
    ASSERT_TRUE(processEventsUntil([&] { return m_delegate.responses.size() == 2; }));
    EXPECT_EQ(m_server.requests().last().headers.value("accept-encoding"), "gzip");

    // Left to the transfer, which asks for gzip too.
    m_server.pushFault(Fault{.gzip = true});
    auto negotiated = start(&m_delegate);
    ASSERT_TRUE(processEventsUntil([&] { return m_delegate.responses.size() == 3; }));

    for (const QVHttpResponse& response : m_delegate.responses.mid(1)) {
        EXPECT_EQ(response.headerValue("Content-Encoding"), "gzip");
        EXPECT_FALSE(response.error());
        EXPECT_EQ(response.bodyData(), plainBody);
    }
}

// A dropped connection fails in the transfer's network error domain and leaves no status code.
TEST_F(QVAsyncHttpRequestTest, DroppedConnectionIsATransportError) {
    m_server.pushFault(Fault{.dropConnection = true});
    auto request = start(&m_delegate);
    ASSERT_TRUE(processEventsUntil([&] { return !m_delegate.responses.isEmpty(); }));
    const QVHttpResponse& response = m_delegate.responses.first();
    ASSERT_TRUE(response.error());
    EXPECT_EQ(response.error()->domain(), foundation::HttpTransfer::kNetworkErrorDomain);
    EXPECT_EQ(response.statusCode(), QVHttpResponse::kNoStatus);
}

// A 404 is an ordinary response: there is no error object, and the status and body are kept for
// the caller.
TEST_F(QVAsyncHttpRequestTest, HttpErrorStatusIsNoTransportError) {
    m_server.pushFault(Fault{.status = 404});
    auto request = start(&m_delegate);
    ASSERT_TRUE(processEventsUntil([&] { return !m_delegate.responses.isEmpty(); }));
    EXPECT_EQ(m_delegate.responses.first().statusCode(), 404);
    EXPECT_FALSE(m_delegate.responses.first().error());
    EXPECT_TRUE(m_delegate.responses.first().hasData());
}

// The limits allow a 10 s deadline and 64 KiB of body. The first exchange sends a megabyte of zero
// bytes gzipped, which is small on the wire but exceeds the limit once inflated. The second sends
// its headers and then holds the body for 600 s, so advancing the clock by 10000 ms crosses the
// deadline. Both must fail in the transfer's own error domain with no body kept, and the indicator
// must be off afterwards.
TEST_F(QVAsyncHttpRequestTest, ExchangesPastTheLimitsAreTransportErrors) {
    foundation::ManualClockScope time;
    const foundation::TransferLimitsScope limits({.deadlineMs = 10'000, .maxBodyBytes = 64 * 1024});
    m_server.pushFault(Fault{.gzip = true, .body = QByteArray(1024 * 1024, '\0')});
    QVUrlRequest bomb(m_server.baseUrl().resolved(QUrl(kPath)));
    bomb.setValue("gzip", "Accept-Encoding");
    QVAsyncHttpRequest inflating(bomb, &m_delegate);
    inflating.start();
    m_server.pushFault(Fault{.bodyDelayMs = 600'000, .body = QByteArray(1000, 'x')});
    auto trickling = start(&m_delegate);
    ASSERT_TRUE(processEventsUntil([&] { return trickling->state() == QVAsyncHttpRequest::kGotResponse; }));
    time.clock.advance(10'000);
    ASSERT_TRUE(processEventsUntil([&] { return m_delegate.responses.size() == 2; }));

    for (const QVHttpResponse& response : m_delegate.responses) {
        ASSERT_TRUE(response.error());
        EXPECT_EQ(response.error()->domain(), foundation::HttpTransfer::kErrorDomain);
        EXPECT_FALSE(response.hasData());
    }
    EXPECT_FALSE(indicatorVisible());
}

// The redirect carries an upgrade header that the final response does not.
TEST_F(QVAsyncHttpRequestTest, ARedirectedExchangeReadsTheFinalResponse) {
    // The server answers the first request with a redirect to kPath without the query, so it sees
    // two requests. The delegate is told once, about the final 200 reply, which has no Location
    // header.
    m_server.pushFault(Fault{.headers = {{"X-Client-Upgrade", "warn"}}, .redirectTo = "/" + kPath.toUtf8()});
    auto request = start(&m_delegate, kPath + QStringLiteral("?moved=1"));
    ASSERT_TRUE(processEventsUntil([&] { return !m_delegate.responses.isEmpty(); }));

    const QVHttpResponse& response = m_delegate.responses.first();
    EXPECT_FALSE(response.error());
    EXPECT_EQ(response.statusCode(), 200);
    EXPECT_TRUE(response.headerValue("Location").isNull());
    EXPECT_EQ(response.parseJSONBodyToDictionary().toMap().value("resultCode"), "SUCCESS");
    EXPECT_EQ(m_server.requests().size(), 2);
}

TEST_F(QVAsyncHttpRequestTest, AFailedUrlIsLoggedWithoutItsQuery) {
    const QStringList pathWords = kPath.split(QLatin1Char('/'));
    // The segments of kPath are handed to foundation::Log::setPathWords through HookScope before
    // the failing exchange is logged.
    const HookScope<&foundation::Log::setPathWords> words(
        QSet<QString>(pathWords.cbegin(), pathWords.cend()));
    const LogCapture log;
    m_server.pushFault(Fault{.dropConnection = true});
    auto request = start(&m_delegate, kPath + QStringLiteral("?q=Kari%20Nordmann&lat=59.91&client-id=abc"));
    ASSERT_TRUE(processEventsUntil([&] { return !m_delegate.responses.isEmpty(); }));

    // The failure line must hold the base URL and path with the query cut off, and no part of the
    // query, such as the name it carries, may appear anywhere in the log.
    const QString expected = QStringLiteral("URL Failed: ") + m_server.baseUrl().toString() + kPath;
    EXPECT_TRUE(log.lines().contains(expected)) << log.text().toStdString();
    EXPECT_FALSE(log.text().contains(QStringLiteral("Nordmann")));
}

// Cancelling while the headers are still delayed moves the request to kCancelled and turns the
// indicator off at once, without waiting for the server.
TEST_F(QVAsyncHttpRequestTest, CancelledOrForgottenExchangesTellNoOne) {
    m_server.pushFault(Fault{.headerDelayMs = 100});
    auto cancelled = start(&m_delegate);
    ASSERT_TRUE(waitForServerRequests(1));
    cancelled->cancel();
    EXPECT_EQ(cancelled->state(), QVAsyncHttpRequest::kCancelled);
    EXPECT_FALSE(indicatorVisible());

    // The second request's delegate is destroyed during the exchange. The request must still run
    // to kFinished, and nothing reaches the fixture's delegate either.
    auto gone = std::make_unique<RecordingDelegate>();
    m_server.pushFault(Fault{.headerDelayMs = 100});
    auto orphan = start(gone.get());
    gone.reset();
    ASSERT_TRUE(processEventsUntil([&] { return orphan->state() == QVAsyncHttpRequest::kFinished; }));
    ASSERT_TRUE(processEventsUntilExchangesEnd());
    EXPECT_TRUE(m_delegate.responses.isEmpty());
}

TEST_F(QVAsyncHttpRequestTest, ActivityIndicatorStaysBalanced) {
    // Qt drops the connection when context is destroyed at the end of the test, so the lambda
    // never writes to changes after the test returns.
    QObject context;
    QList<bool> changes;
    QObject::connect(&ui::Application::shared(), &ui::Application::networkActivityIndicatorVisibleChanged,
                     &context, [&changes](bool visible) { changes.append(visible); });

    // Four exchanges overlap: one slow, one dropped, one cancelled and one destroyed right after
    // starting. Only the first two report back, and the indicator signal fires just twice, on then
    // off. Visibility therefore follows whether any exchange is running rather than flipping for
    // each request.
    m_server.pushFault(Fault{.headerDelayMs = 150});
    auto slow = start(&m_delegate);
    m_server.pushFault(Fault{.dropConnection = true});
    auto failing = start(&m_delegate);
    auto cancelled = start(&m_delegate);
    cancelled->cancel();
    auto destroyed = start(&m_delegate);
    destroyed.reset();
    ASSERT_TRUE(processEventsUntil([&] { return m_delegate.responses.size() == 2; }));

    EXPECT_EQ(changes, (QList<bool>{true, false}));
    EXPECT_FALSE(indicatorVisible());
}

// States map to names by number: 0 to 3 in the order waiting, got response, finished, cancelled.
// The number 4 gives a null QString.
TEST(QVAsyncHttpRequestStateTest, StateNames) {
    EXPECT_EQ(QVAsyncHttpRequest::stringForState(0), "WAITING FOR RESPONSE");
    EXPECT_EQ(QVAsyncHttpRequest::stringForState(1), "GOT RESPONSE");
    EXPECT_EQ(QVAsyncHttpRequest::stringForState(2), "FINISHED");
    EXPECT_EQ(QVAsyncHttpRequest::stringForState(3), "CANCELLED");
    EXPECT_TRUE(QVAsyncHttpRequest::stringForState(4).isNull());
}

#include "QVAsyncHttpRequestTest.moc"
