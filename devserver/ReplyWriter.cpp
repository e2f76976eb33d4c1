/*
 * Writes one reply onto a socket with the faults a test asked for. These are a delay before the
 * head, an informational status first, a changed status, headers or body, gzip, chunked framing, a
 * body sent in timed pieces, a body held back, or a dropped connection. send creates a writer
 * owned by the socket, and the constructor prepares every byte. start, writeHeadAndBody,
 * writeNextBodyPiece and finish then write them on timers, and the writer deletes itself when
 * done.
 */
#include "ReplyWriter.h"

#include "devserver/Gzip.h"

#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace devserver {

namespace {
// A slow body goes out in this many pieces, spread evenly over the fault's body delay.
constexpr int kSlowBodyPieces = 10;
} // namespace

void ReplyWriter::send(QTcpSocket* socket, const HttpReply& reply, const Fault& fault, bool closeAfterwards) {
    // Parenting the writer to the socket means a closed connection takes the writer and its
    // pending timers with it.
    auto* writer = new ReplyWriter(socket, reply, fault, closeAfterwards);
    // Nothing is written until the header delay has passed; even a delay of 0 waits for the event
    // loop.
    QTimer::singleShot(fault.headerDelayMs, writer, &ReplyWriter::start);
}

ReplyWriter::ReplyWriter(QTcpSocket* socket, const HttpReply& reply, const Fault& fault, bool closeAfterwards)
    : QObject(socket)
    , m_socket(socket)
    , m_drop(fault.dropConnection)
    , m_closeAfterwards(closeAfterwards) {
    // Shaping comes before framing, so the framing header and chunk size describe the shaped,
    // possibly compressed body.
    const HttpReply shapedReply = shaped(reply, fault);
    // The informational head goes first on the wire, ahead of the real status line, with no
    // headers of its own.
    if (fault.informationalStatus != 0)
        m_head = "HTTP/1.1 " + QByteArray::number(fault.informationalStatus) + ' ' +
                 reasonPhrase(fault.informationalStatus) + "\r\n\r\n";
    m_body = framedBody(shapedReply.body, fault.chunkSize);
    m_head += head(shapedReply, framingHeader(shapedReply.body, fault.chunkSize), closeAfterwards);
    // Holding back counts bytes of the framed body, chunk lines included. The head still announces
    // the full length, so the client waits for bytes that never come.
    if (fault.holdBodyAfter && *fault.holdBodyAfter < m_body.size()) {
        m_body.truncate(*fault.holdBodyAfter);
        m_holdRest = true;
    }
    if (fault.bodyDelayMs > 0 && !m_body.isEmpty()) {
        // The delay is spread over ten pieces. A 95-byte body with a 1000 ms delay goes out as ten
        // writes of up to 10 bytes, 100 ms apart.
        m_bodyPieceIntervalMs = fault.bodyDelayMs / kSlowBodyPieces;
        m_bodyPieceSize = std::max<qsizetype>(1, (m_body.size() + kSlowBodyPieces - 1) / kSlowBodyPieces);
    } else {
        // Without a delay, the whole body is one piece written right after the head. An empty body
        // makes one empty write and then finishes.
        m_bodyPieceSize = m_body.size();
    }
}

HttpReply ReplyWriter::shaped(HttpReply reply, const Fault& fault) {
    if (fault.status != 0)
        reply.status = fault.status;
    if (fault.body)
        reply.body = *fault.body;
    // Fault headers come after the reply's own, so both appear when a name repeats.
    reply.headers.append(fault.headers);
    if (fault.gzip) {
        // Compression covers a fault's replacement body too, since the body is replaced first.
        reply.body = Gzip::compress(reply.body);
        // A fault that sets its own Content-Encoding keeps it, so gzip bytes can go out under
        // another label.
        if (!namesEncoding(fault.headers))
            reply.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
    }
    return reply;
}

bool ReplyWriter::namesEncoding(const QList<QPair<QByteArray, QByteArray>>& headers) {
    return std::any_of(headers.begin(), headers.end(), [](const QPair<QByteArray, QByteArray>& header) {
        return header.first.compare("Content-Encoding", Qt::CaseInsensitive) == 0;
    });
}

// One chunk under the size line as given (its own size when empty), then the last chunk; an empty
// body under its own size is the last chunk alone. Without a size line, the body as it is.
QByteArray ReplyWriter::framedBody(const QByteArray& body, const std::optional<QByteArray>& chunkSize) {
    const QByteArray lastChunk = "0\r\n\r\n";
    if (!chunkSize)
        return body;
    if (chunkSize->isEmpty() && body.isEmpty())
        return lastChunk;
    // An empty size line means the true size in hex, so "hello" is framed as "5", CRLF, "hello",
    // CRLF, then the last chunk. A given size line is written as is, whatever the body's length.
    const QByteArray sizeLine = chunkSize->isEmpty() ? QByteArray::number(body.size(), 16) : *chunkSize;
    return sizeLine + "\r\n" + body + "\r\n" + lastChunk;
}

QByteArray ReplyWriter::framingHeader(const QByteArray& body, const std::optional<QByteArray>& chunkSize) {
    // Content-Length counts the unframed body; with chunking, the chunks carry the length instead.
    if (!chunkSize)
        return "Content-Length: " + QByteArray::number(body.size());
    return "Transfer-Encoding: chunked";
}

QByteArray ReplyWriter::head(const HttpReply& reply, const QByteArray& framingHeader, bool closeAfterwards) {
    QByteArray text =
        "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    // Headers go out in list order, the reply's before the fault's. The framing header and an
    // optional Connection: close follow.
    for (const auto& [name, value] : reply.headers)
        text += name + ": " + value + "\r\n";
    text += framingHeader + "\r\n";
    if (closeAfterwards)
        text += "Connection: close\r\n";
    return text + "\r\n";
}

QByteArray ReplyWriter::reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        // Codes outside the list get a generic phrase, so 418 reads "Status 418".
        return "Status " + QByteArray::number(status);
    }
}

void ReplyWriter::start() {
    // A dropped connection writes nothing: the socket is aborted once the header delay has passed.
    if (m_drop) {
        m_socket->abort();
        deleteLater();
        return;
    }
    writeHeadAndBody();
}

void ReplyWriter::writeHeadAndBody() {
    m_socket->write(m_head);
    // The first body piece waits one interval after the head, so a slow body also starts late.
    QTimer::singleShot(m_bodyPieceIntervalMs, this, &ReplyWriter::writeNextBodyPiece);
}

void ReplyWriter::writeNextBodyPiece() {
    const QByteArray piece = m_body.mid(m_bodyWritten, m_bodyPieceSize);
    m_socket->write(piece);
    m_bodyWritten += piece.size();
    // With a held-back body, the writer stops here and neither closes nor deletes itself; the
    // socket's end removes it.
    if (m_bodyWritten < m_body.size())
        QTimer::singleShot(m_bodyPieceIntervalMs, this, &ReplyWriter::writeNextBodyPiece);
    else if (!m_holdRest)
        finish();
}

void ReplyWriter::finish() {
    // The writer closes only when asked; otherwise the connection stays open for further requests.
    if (m_closeAfterwards)
        m_socket->disconnectFromHost();
    deleteLater();
}

} // namespace devserver
