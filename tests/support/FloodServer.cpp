/*
 * Serves one connection at a time with a blocking QTcpServer on its own thread, while atomics
 * carry the port, the stop flag and the counters to the test's thread. The constructor returns
 * only once the port is known. The destructor sets the stop flag, which the accept loop sees
 * within one poll, and then joins the thread.
 */
#include "FloodServer.h"

#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>

#include "EventLoop.h"

namespace {

// Far more than any cap the tests set.
constexpr qint64 kBodyBytes = 1024LL * 1024 * 1024;
constexpr qsizetype kPieceBytes = 256 * 1024;
// Small, so that what the kernel accepted from this end is close to what the client took.
constexpr int kSendBufferBytes = 64 * 1024;
// How long a write may wait for a client that neither reads nor hangs up.
constexpr int kStallLimitMs = 10'000;
constexpr int kAcceptPollMs = 50;
constexpr unsigned long kBusyClientMs = 500;

} // namespace

FloodServer::FloodServer(Framing framing)
    : m_framing(framing) {
    // The semaphore can live on the stack because acquire() returns only after the thread is done
    // with it; after that, baseUrl() is right.
    QSemaphore listening;
    m_thread.reset(QThread::create([this, &listening] {
        QTcpServer server;
        // Port 0 lets the system pick a free port.
        server.listen(QHostAddress::LocalHost, 0);
        m_port = server.serverPort();
        listening.release();
        while (!m_stopping) {
            // The short poll lets the loop notice m_stopping within about 50 ms.
            if (!server.waitForNewConnection(kAcceptPollMs))
                continue;
            // Counted before answering, so floodWhileTheClientIsBusy sees a request as soon as its
            // connection is taken.
            ++m_repliesBegun;
            const std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
            answer(*socket);
            ++m_repliesEnded;
        }
    }));
    m_thread->start();
    listening.acquire();
}

FloodServer::~FloodServer() {
    m_stopping = true;
    m_thread->wait();
}

QUrl FloodServer::baseUrl() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_port.load()));
}

bool FloodServer::floodWhileTheClientIsBusy() {
    if (!processEventsUntil([this] { return m_repliesBegun > 0; }))
        return false;
    QThread::msleep(kBusyClientMs);
    return true;
}

bool FloodServer::waitUntilRepliesEnd() {
    // Equal counts mean no reply is midway, which also holds when none has begun (0 == 0).
    return processEventsUntil([this] { return m_repliesEnded == m_repliesBegun; });
}

void FloodServer::answer(QTcpSocket& socket) {
    socket.setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, kSendBufferBytes);
    QByteArray request;
    // Reads until the end of the request head, or until the client stays silent for 10 s; the
    // request itself is never examined.
    while (!request.contains("\r\n\r\n") && socket.waitForReadyRead(kStallLimitMs))
        request += socket.readAll();
    if (!send(socket, head()))
        return;
    const QByteArray piece(kPieceBytes, 'x');
    // For example, a 262144-byte piece is framed as "40000\r\n", the piece, then "\r\n".
    const QByteArray framed = m_framing == Framing::Chunked
                                  ? QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n"
                                  : piece;
    // A 1 GiB body in 256 KiB pieces takes 4096 sends.
    for (qint64 sent = 0; sent < kBodyBytes; sent += piece.size()) {
        if (!send(socket, framed))
            return;
        // Counted only after send() returned true, that is once Qt's buffer had passed the piece
        // to the kernel.
        m_bodyBytesTaken += piece.size();
    }
    if (m_framing == Framing::Chunked)
        send(socket, QByteArrayLiteral("0\r\n\r\n"));
    socket.disconnectFromHost();
}

bool FloodServer::send(QTcpSocket& socket, const QByteArray& bytes) {
    socket.write(bytes);
    // A client that stops reading fills the small send buffer; after 10 s without progress the
    // reply is abandoned.
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(kStallLimitMs))
            return false;
    }
    return true;
}

QByteArray FloodServer::head() const {
    const QByteArray framing = m_framing == Framing::Chunked
                                   ? QByteArrayLiteral("Transfer-Encoding: chunked")
                                   : "Content-Length: " + QByteArray::number(kBodyBytes);
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n" + framing +
           "\r\nConnection: close\r\n\r\n";
}
