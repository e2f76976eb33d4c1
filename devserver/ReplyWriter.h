#pragma once

// Sends one reply on a connection, shaped by a fault: delayed headers, a body sent slowly or held
// midway, gzip, a replaced body, a body in a chunk, or the connection dropped without a reply. It waits
// with timers, never by sleeping, so the event loop it shares with the client keeps running. GUI
// thread; it is a child of the socket and deletes itself when done, so it dies with the connection.

#include "devserver/Fault.h"
#include "devserver/HttpReply.h"

#include <QObject>

class QTcpSocket;

namespace devserver {

class ReplyWriter : public QObject {
    Q_OBJECT
public:
    // closeAfterwards: the client asked for "Connection: close".
    static void send(QTcpSocket* socket, const HttpReply& reply, const Fault& fault, bool closeAfterwards);

private:
    ReplyWriter(QTcpSocket* socket, const HttpReply& reply, const Fault& fault, bool closeAfterwards);

    static HttpReply shaped(HttpReply reply, const Fault& fault);
    static bool namesEncoding(const QList<QPair<QByteArray, QByteArray>>& headers);
    static QByteArray framedBody(const QByteArray& body, const std::optional<QByteArray>& chunkSize);
    static QByteArray framingHeader(const QByteArray& body, const std::optional<QByteArray>& chunkSize);
    static QByteArray head(const HttpReply& reply, const QByteArray& framingHeader, bool closeAfterwards);
    static QByteArray reasonPhrase(int status);

    void start();
    void writeHeadAndBody();
    void writeNextBodyPiece();
    void finish();

    QTcpSocket* m_socket = nullptr;
    QByteArray m_head;
    QByteArray m_body;
    bool m_drop = false;
    bool m_closeAfterwards = false;
    bool m_holdRest = false;
    int m_bodyPieceIntervalMs = 0;
    qsizetype m_bodyPieceSize = 0;
    qsizetype m_bodyWritten = 0;
};

} // namespace devserver
