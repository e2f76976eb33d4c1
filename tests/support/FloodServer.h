#pragma once

// A local HTTP server, on a thread of its own, that floods: it answers every request with a 200 and
// a large body, made up as it goes and sent as fast as the client takes it, framed by
// Content-Length or in chunks. It counts the body bytes the client took from the network, which
// bounds what the client can have held of them.

#include <atomic>
#include <memory>

#include <QThread>
#include <QUrl>

class QTcpSocket;

class FloodServer {
public:
    enum class Framing { ContentLength, Chunked };

    // What a client that takes no more than it reads may still take past its body cap: its own
    // end of the connection buffers some, and pieces are counted whole.
    static constexpr qint64 kMostTakenPastTheCap = 4 * 1024 * 1024;

    explicit FloodServer(Framing framing = Framing::ContentLength);
    ~FloodServer();
    Q_DISABLE_COPY_MOVE(FloodServer)

    QUrl baseUrl() const;
    // Body bytes the client's end of the connection accepted, over every reply so far.
    qint64 bodyBytesTaken() const { return m_bodyBytesTaken; }

    // Runs the event loop until a request has come, then holds the calling thread for a moment, as a
    // screen busy drawing would: a client that lets Qt buffer all it can takes in a great deal then.
    bool floodWhileTheClientIsBusy();
    // Runs the event loop until every reply begun has ended (the client hung up or took it all).
    bool waitUntilRepliesEnd();

private:
    void answer(QTcpSocket& socket);
    bool send(QTcpSocket& socket, const QByteArray& bytes);
    QByteArray head() const;

    const Framing m_framing;
    std::atomic<quint16> m_port{0};
    std::atomic<bool> m_stopping{false};
    std::atomic<qint64> m_bodyBytesTaken{0};
    std::atomic<int> m_repliesBegun{0};
    std::atomic<int> m_repliesEnded{0};
    std::unique_ptr<QThread> m_thread;
};
