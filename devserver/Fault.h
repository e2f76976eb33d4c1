#pragma once

// Instructions that shape the reply to one coming request, so tests can drive each failure.
// A dropped connection also drops the one resend of the same request that Qt's HTTP stack makes
// by itself, so a Qt client sees the failure.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace devserver {

struct Fault {
    int status = 0; // 0: the endpoint's normal reply; a status outside 200-299 answers with a service
                    // error body of that status instead of running the endpoint
    QList<QPair<QByteArray, QByteArray>> headers{}; // extra headers, e.g. {"X-Client-Upgrade", "force"}
    int informationalStatus = 0;                    // first an informational response (1xx) with this status
    int headerDelayMs = 0;                    // wait this long before sending the status line and headers
    int bodyDelayMs = 0;                      // after the headers, send the body slowly over this long
    std::optional<qsizetype> holdBodyAfter{}; // send only this many bytes of the body, then hold the
                                              // rest for as long as the connection stays open
    bool gzip = false;                // gzip the body, with "Content-Encoding: gzip" unless the headers
                                      // above name the encoding (such as "x-gzip")
    std::optional<QByteArray> body{}; // replace the body (malformed or non-JSON replies)
    bool dropConnection = false;      // close the socket without any reply
    QByteArray redirectTo{};          // answer "302 Found" (or the 3xx status above) with this Location
                                      // in place of the endpoint
    QString pathPrefix{};             // empty: any request; else only a request whose path starts so
    // Send the body as one chunk ("Transfer-Encoding: chunked") under this size line, such as one that
    // cannot be read or one smaller than the body, or under its own size when empty (an empty body:
    // the last chunk alone); none: framed by a Content-Length.
    std::optional<QByteArray> chunkSize{};
};

} // namespace devserver
