/*
 * Tests the faults that the devserver can be given. Each pushed fault changes how one later
 * request is answered: its status, headers, body, encoding, chunking, timing, redirect, an
 * informational response, a dropped connection, or a service that is down. Most checks go through
 * the fixture's network manager. Where the network stack would hide the raw bytes, rawReply writes
 * a plain HTTP/1.1 request on a TCP socket and reads until the server closes. gunzip decodes
 * compressed bodies so their JSON can be checked.
 */
#include "DevServerTestSupport.h"

#include "support/EventLoop.h"

#include <QJsonDocument>
#include <QTcpSocket>

#include <zlib.h>

using devserver::Fault;

namespace {
const QString kTelemarketing = QStringLiteral("kvserver/api/v1/telemarketing/latest");

// A window of 15 + 16 asks zlib to expect a gzip header. A single inflate into 64 KiB must reach
// the stream end, or the result is empty.
QByteArray gunzip(const QByteArray& data) {
    z_stream stream{};
    inflateInit2(&stream, 15 + 16);
    QByteArray output(64 * 1024, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = uInt(output.size());
    const int result = inflate(&stream, Z_FINISH);
    output.resize(result == Z_STREAM_END ? int(stream.total_out) : 0);
    inflateEnd(&stream);
    return output;
}

// The bytes of the reply as they came, for what a network stack would hide.
QByteArray rawReply(quint16 port, const QString& path) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    // "Connection: close" makes the server close once it has replied, and that close is what ends
    // the wait below.
    socket.write("GET /" + path.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    QByteArray reply;
    processEventsUntil([&] {
        reply += socket.readAll();
        return socket.state() == QAbstractSocket::UnconnectedState;
    });
    return reply + socket.readAll();
}
} // namespace

struct StatusCase {
    int status;
    int expectedStatus;
    const char* resultCode;
    const char* errorCode; // "" when the reply has none
};

// Lets gtest print a parameter by its status alone.
void PrintTo(const StatusCase& c, std::ostream* os) {
    *os << c.status;
}

class FaultStatusTest : public DevServerTest, public testing::WithParamInterface<StatusCase> {};

TEST_P(FaultStatusTest, FaultSetsStatusAndExtraHeaders) {
    const StatusCase& c = GetParam();
    m_server.pushFault({.status = c.status, .headers = {{"X-Client-Upgrade", "warn"}}});

    const Exchange exchange = get(kTelemarketing);

    EXPECT_EQ(exchange.status, c.expectedStatus);
    EXPECT_EQ(exchange.headers.value("x-client-upgrade"), "warn");
    EXPECT_EQ(exchange.json()["resultCode"], QLatin1String(c.resultCode));
    EXPECT_EQ(exchange.json()["errorCode"].toString(), QLatin1String(c.errorCode));
}

// A status of 0 leaves the normal 200. The 4xx and 5xx cases expect the error result codes in the
// JSON body.
INSTANTIATE_TEST_SUITE_P(Statuses, FaultStatusTest,
                         testing::Values(StatusCase{0, 200, "SUCCESS", ""},
                                         StatusCase{201, 201, "SUCCESS", ""},
                                         StatusCase{403, 403, "PERMANENT_ERROR", "client.error"},
                                         StatusCase{500, 500, "TEMPORARY_ERROR", "server.error"}));

TEST_F(DevServerTest, FaultReplacesTheBody) {
    // The body is sent as given, even though it is not complete JSON.
    m_server.pushFault({.body = QByteArray("{\"resultCode\": ")});

    const Exchange exchange = get(kTelemarketing);

    EXPECT_EQ(exchange.status, 200);
    EXPECT_EQ(exchange.body, "{\"resultCode\": ");
}

TEST_F(DevServerTest, FaultGzipsTheBody) {
    m_server.pushFault({.gzip = true});

    const Exchange exchange = get(kTelemarketing, {{"Accept-Encoding", "gzip"}});

    EXPECT_EQ(exchange.headers.value("content-encoding"), "gzip");
    EXPECT_TRUE(exchange.body.startsWith("\x1f\x8b"));
    EXPECT_EQ(QJsonDocument::fromJson(gunzip(exchange.body))["resultCode"], "SUCCESS");
}

TEST_F(DevServerTest, FaultGzipsTheBodyUnderTheEncodingItsHeadersName) {
    // The fault's own Content-Encoding names the encoding. The raw reply must carry that header
    // only once, with the gzip magic bytes right after the blank line.
    m_server.pushFault({.headers = {{"Content-Encoding", "x-gzip"}}, .gzip = true});

    const QByteArray reply = rawReply(m_server.port(), kTelemarketing);

    EXPECT_EQ(reply.count("Content-Encoding"), 1);
    EXPECT_TRUE(reply.contains("\r\nContent-Encoding: x-gzip\r\n"));
    EXPECT_TRUE(reply.contains("\r\n\r\n\x1f\x8b"));
}

// The size line as the fault gives it, or the body's own size in hexadecimal.
TEST_F(DevServerTest, FaultSendsTheBodyInAChunk) {
    // "zz" checks that the size line is sent as given. An empty one must become 26 in hexadecimal,
    // "1a".
    for (const QByteArray& sizeLine : {QByteArray("zz"), QByteArray()}) {
        m_server.pushFault({.body = QByteArray(26, 'x'), .chunkSize = sizeLine});

        const QByteArray reply = rawReply(m_server.port(), kTelemarketing);

        EXPECT_TRUE(reply.contains("\r\nTransfer-Encoding: chunked\r\n")) << reply.constData();
        EXPECT_FALSE(reply.contains("Content-Length")) << reply.constData();
        EXPECT_TRUE(reply.endsWith("\r\n\r\n" + (sizeLine.isEmpty() ? "1a" : sizeLine) + "\r\n" +
                                   QByteArray(26, 'x') + "\r\n0\r\n\r\n"))
            << reply.constData();
    }
}

// An empty body under its own size is the last chunk alone, so nothing is left over on the connection.
TEST_F(DevServerTest, FaultSendsAnEmptyBodyAsTheLastChunk) {
    m_server.pushFault({.status = 403, .body = QByteArray(), .chunkSize = ""});

    const QByteArray reply = rawReply(m_server.port(), kTelemarketing);

    EXPECT_TRUE(reply.startsWith("HTTP/1.1 403 ")) << reply.constData();
    EXPECT_TRUE(reply.contains("\r\nTransfer-Encoding: chunked\r\n")) << reply.constData();
    EXPECT_EQ(reply.mid(reply.indexOf("\r\n\r\n") + 4), QByteArrayLiteral("0\r\n\r\n")) << reply.constData();
}

TEST_F(DevServerTest, DelayedHeadersLeaveTheEventLoopRunning) {
    // A 60-second delay that outlasts the test, limited to the telemarketing path, so the other
    // request is free to be answered.
    m_server.pushFault({.headerDelayMs = 60000, .pathPrefix = "/kvserver/api/v1/telemarketing"});
    QNetworkReply* delayed = start("GET", kTelemarketing);

    const Exchange other = get("kvserver/api/v1/search/details/3100001");

    EXPECT_EQ(other.status, 200);
    EXPECT_EQ(m_exchanges[delayed].status, 0);
    EXPECT_FALSE(m_exchanges[delayed].finished);
    EXPECT_EQ(m_server.requestCount("/kvserver/api/v1/telemarketing"), 1); // recorded before the fault
}

TEST_F(DevServerTest, DelayedHeadersArriveAfterTheDelay) {
    m_server.pushFault({.headerDelayMs = 50});

    const Exchange exchange = get(kTelemarketing);

    EXPECT_EQ(exchange.status, 200);
    EXPECT_EQ(exchange.json()["resultCode"], "SUCCESS");
}

TEST_F(DevServerTest, SlowBodyArrivesInPieces) {
    // The body is spread over 300 ms, so more than two reads are expected.
    m_server.pushFault({.bodyDelayMs = 300});

    const Exchange exchange = get("kvserver/api/v1/search/freetext?q=hansen");

    EXPECT_GT(exchange.bodyPieces, 2);
    EXPECT_EQ(exchange.json()["resultCode"], "SUCCESS");
}

// The connection stays open with the rest of the body owed, as a stream that has stalled.
TEST_F(DevServerTest, HeldBodyStopsMidwayWithTheConnectionOpen) {
    m_server.pushFault({.holdBodyAfter = 10});
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_server.port());
    // This request has no "Connection: close", so an open socket after 10 body bytes shows that
    // the server is holding the rest of the body.
    socket.write("GET /" + kTelemarketing.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");

    QByteArray reply;
    qsizetype bodyStart = -1;
    ASSERT_TRUE(processEventsUntil([&] {
        reply += socket.readAll();
        bodyStart = reply.indexOf("\r\n\r\n") + 4;
        return bodyStart >= 4 && reply.size() - bodyStart >= 10;
    }));

    EXPECT_EQ(reply.mid(bodyStart).size(), 10);
    // The announced Content-Length is the size of the whole body, taken from a second request that
    // has no fault.
    EXPECT_TRUE(reply.contains("Content-Length: " + QByteArray::number(get(kTelemarketing).body.size())));
    EXPECT_EQ(socket.state(), QAbstractSocket::ConnectedState);
}

TEST_F(DevServerTest, DroppedConnectionGivesNoReply) {
    m_server.pushFault({.dropConnection = true});

    const Exchange exchange = get(kTelemarketing);

    EXPECT_NE(exchange.error, QNetworkReply::NoError);
    EXPECT_EQ(exchange.status, 0);
    EXPECT_TRUE(exchange.body.isEmpty());
    // The network stack's own resends were dropped as well, and the next request is answered.
    EXPECT_EQ(get(kTelemarketing).status, 200);
}

TEST_F(DevServerTest, RedirectFaultTakesARedirectStatus) {
    // An explicit 307 goes with the redirect, and the raw reply carries it together with the
    // Location header.
    m_server.pushFault({.status = 307, .redirectTo = "/kvserver/api/v1/search/details/3100001"});

    const QByteArray reply = rawReply(m_server.port(), kTelemarketing);

    EXPECT_TRUE(reply.startsWith("HTTP/1.1 307 ")) << reply.constData();
    EXPECT_TRUE(reply.contains("\r\nLocation: /kvserver/api/v1/search/details/3100001\r\n"));
}

TEST_F(DevServerTest, InformationalResponseGoesBeforeTheReply) {
    m_server.pushFault({.informationalStatus = 103});

    const QByteArray reply = rawReply(m_server.port(), kTelemarketing);

    // The 103 status line and an empty header block come first, then the full 200 reply.
    EXPECT_TRUE(reply.startsWith("HTTP/1.1 103 Status 103\r\n\r\nHTTP/1.1 200 OK\r\n")) << reply.constData();
    EXPECT_TRUE(reply.contains("SUCCESS"));
}

TEST_F(DevServerTest, RedirectFaultSendsTheClientToTheLocation) {
    // With no status set, the network manager follows the redirect, and the target path is counted
    // once.
    m_server.pushFault({.redirectTo = "/kvserver/api/v1/search/details/3100001"});

    const Exchange exchange = get(kTelemarketing);

    EXPECT_EQ(exchange.status, 200);
    EXPECT_EQ(exchange.json()["type"], "PERSON");
    EXPECT_EQ(m_server.requestCount("/kvserver/api/v1/search/details/3100001"), 1);
}

TEST_F(DevServerTest, FaultsApplyOncePerRequestInOrderAndByPathPrefix) {
    // Faults are taken in push order, but only by requests whose path starts with their prefix.
    // The telemarketing request skips the first fault and takes the 503. The search request takes
    // the 500. The third request finds none left.
    m_server.pushFault({.status = 500, .pathPrefix = "/kvserver/api/v1/search"});
    m_server.pushFault({.status = 503});

    EXPECT_EQ(get(kTelemarketing).status, 503);
    EXPECT_EQ(get("kvserver/api/v1/search/details/3100001").status, 500);
    EXPECT_EQ(get(kTelemarketing).status, 200);
}

TEST_F(DevServerTest, AServiceTakenDownAnswersNothingUntilItIsBackUp) {
    // The fault is pushed before the service goes down. Requests made while it is down leave the
    // fault unused, so the first request after it comes back up still gets 503.
    m_server.pushFault({.status = 503});
    m_server.setDown(true);
    for (const char* path : {"kvserver/api/v1/search/details/3100001", "tiles/5775/0/6/33/18.png"}) {
        const Exchange exchange = get(QString::fromLatin1(path));
        EXPECT_NE(exchange.error, QNetworkReply::NoError) << path;
        EXPECT_EQ(exchange.status, 0) << path;
    }
    // Requests made while the service is down are still counted, so the tile request shows up
    // under "/tiles/".
    EXPECT_GE(m_server.requestCount("/tiles/"), 1);

    m_server.setDown(false);
    EXPECT_EQ(get(kTelemarketing).status, 503);
    EXPECT_EQ(get(kTelemarketing).status, 200);
}
