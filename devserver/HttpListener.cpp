/*
 * Turns each request the Qt HTTP server parses into a RecordedRequest and passes it, with its
 * socket, to the callback. handleRequest always reports the request as handled, so all replying is
 * left to the callback.
 */
#include "HttpListener.h"

#include <QHttpServerRequest>
#include <QMetaEnum>
#include <QTcpSocket>

namespace devserver {

HttpListener::HttpListener(RequestCallback callback, QObject* parent)
    : QAbstractHttpServer(parent)
    , m_callback(std::move(callback)) {}

bool HttpListener::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    m_callback(toRecordedRequest(request), socket);
    return true;
}

void HttpListener::missingHandler(const QHttpServerRequest&, QTcpSocket* socket) {
    // Not reached: every request is handled.
    socket->abort();
}

RecordedRequest HttpListener::toRecordedRequest(const QHttpServerRequest& request) {
    RecordedRequest recorded;
    // The enum key comes in mixed case, so "Get" becomes "GET"; a value with no key becomes
    // "UNKNOWN".
    const char* methodName =
        QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method()));
    recorded.method = QByteArray(methodName ? methodName : "UNKNOWN").toUpper();
    recorded.path = request.url().path(QUrl::FullyDecoded);
    recorded.query = request.query();
    for (const auto& [name, value] : request.headers()) {
        // Names are lower-cased so lookups ignore case. Repeated headers are joined in arrival
        // order, so "a" then "b" gives "a, b".
        QByteArray& stored = recorded.headers[name.toLower()];
        stored = stored.isEmpty() ? value : stored + ", " + value;
    }
    recorded.body = request.body();
    return recorded;
}

} // namespace devserver
