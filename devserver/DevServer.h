#pragma once

// The stand-in directory service on the loopback interface: answers every endpoint from the
// sample data, records every request, and shapes the next replies by queued faults so that tests
// can drive each failure. GUI thread: it runs on the caller's event loop and never blocks it, so
// a client in the same process can talk to it.

#include "devserver/DirectoryService.h"
#include "devserver/Fault.h"
#include "devserver/RecordedRequest.h"
#include "devserver/GraphService.h"
#include "devserver/RouteService.h"
#include "devserver/Router.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QUrl>

class QTcpSocket;

namespace devserver {

class HttpListener;

class DevServer : public QObject {
    Q_OBJECT
public:
    // An empty data directory means the built-in sample data.
    explicit DevServer(QString dataDirectory = {}, QObject* parent = nullptr);

    static QString builtInDataDirectory();
    // What "GET /devserver" answers: only the stand-in service says it.
    static inline const QByteArray kIdentity = QByteArrayLiteral("5775 stand-in service\n");

    bool listen(quint16 port = 0); // on 127.0.0.1; 0 picks an ephemeral port
    quint16 port() const;
    QUrl baseUrl() const; // "http://127.0.0.1:<port>/"

    QList<RecordedRequest> requests() const { return m_requests; }
    int requestCount(const QString& path) const; // requests whose path starts with this
    void clearRequests();                        // and the usage events received

    // Queues a fault for a coming request: each request takes the first queued fault whose path
    // prefix it matches (an empty prefix matches any request).
    void pushFault(Fault fault);
    // Takes the service down, or brings it back up: while it is down, every request is recorded
    // and its connection closed without a reply, as when the service has stopped; queued faults
    // wait until it is back.
    void setDown(bool down) { m_down = down; }
    QList<QJsonObject> uploadedEvents() const; // usage events received by the client-events endpoint

private:
    // A request whose connection was dropped without a reply: the client's network stack
    // sends it again by itself a few times, and those resends are dropped too.
    struct DroppedRequest {
        QByteArray signature;
        int resendsLeft = 0;
    };

    void answer(const RecordedRequest& request, QTcpSocket* socket);
    HttpReply replyFor(const RecordedRequest& request, const Fault& fault) const;
    Fault faultFor(const RecordedRequest& request);
    Fault takeFault(const QString& path);
    static QByteArray signatureOf(const RecordedRequest& request);

    DirectoryService m_directoryService;
    RouteService m_routeService;
    GraphService m_graphService;
    Router m_router;
    HttpListener* m_listener = nullptr;
    quint16 m_port = 0;
    QList<RecordedRequest> m_requests;
    QList<Fault> m_faults;
    DroppedRequest m_dropped;
    bool m_down = false;
};

} // namespace devserver
