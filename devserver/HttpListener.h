#pragma once

// Accepts HTTP connections and hands every parsed request, with the connection it came on, to a
// callback that answers on that connection itself (at once or later). GUI thread.

#include "devserver/RecordedRequest.h"

#include <QAbstractHttpServer>

#include <functional>

class QTcpSocket;

namespace devserver {

class HttpListener : public QAbstractHttpServer {
    Q_OBJECT
public:
    // The socket belongs to the listener and goes when the connection closes; hold it through a
    // QPointer or a child object to answer later.
    using RequestCallback = std::function<void(const RecordedRequest& request, QTcpSocket* socket)>;

    HttpListener(RequestCallback callback, QObject* parent);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    static RecordedRequest toRecordedRequest(const QHttpServerRequest& request);

    RequestCallback m_callback;
};

} // namespace devserver
