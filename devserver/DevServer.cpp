/*
 * Serves every service's routes through one router, behind an HttpListener on the loopback
 * interface. Each request is recorded first. Then faultFor picks its fault from the down flag, the
 * resend memory and the fault queue. replyFor builds either that fault's reply or the routed
 * endpoint's reply, and ReplyWriter sends it along with the fault. The request log, fault queue
 * and dropped-request memory persist across requests until they are cleared or used up.
 */
#include "DevServer.h"

#include "devserver/ActivationService.h"
#include "devserver/AdService.h"
#include "devserver/CrashService.h"
#include "devserver/HttpListener.h"
#include "devserver/MeasurementService.h"
#include "devserver/MediaService.h"
#include "devserver/PlixService.h"
#include "devserver/TileService.h"
#include "devserver/WebPageService.h"
#include "devserver/ReplyWriter.h"

#include <QHostAddress>

#include <algorithm>

namespace devserver {

namespace {
// How often Qt's HTTP stack sends a request again by itself, on a new connection, when the
// connection closes before any reply arrives.
constexpr int kAutomaticResends = 1;
} // namespace

// m_routeService and m_graphService take the directory that m_directoryService loaded; this works
// because the header declares m_directoryService first.
DevServer::DevServer(QString dataDirectory, QObject* parent)
    : QObject(parent)
    , m_directoryService(dataDirectory.isEmpty() ? builtInDataDirectory() : dataDirectory)
    , m_routeService(m_directoryService.directory())
    , m_graphService(*m_directoryService.directory())
    , m_listener(new HttpListener(
          [this](const RecordedRequest& request, QTcpSocket* socket) { answer(request, socket); }, this)) {
    m_directoryService.addRoutes(m_router);
    MediaService::addRoutes(m_router);
    PlixService::addRoutes(m_router);
    MeasurementService::addRoutes(m_router);
    TileService::addRoutes(m_router);
    AdService::addRoutes(m_router);
    CrashService::addRoutes(m_router);
    ActivationService::addRoutes(m_router);
    WebPageService::addRoutes(m_router);
    m_routeService.addRoutes(m_router);
    m_graphService.addRoutes(m_router);
    // Tells a script that finds the port taken that the stand-in service holds it.
    m_router.add("GET", QStringLiteral("/devserver"), [](const RecordedRequest&, const QStringList&) {
        return HttpReply{.headers = {{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("text/plain")}},
                         .body = kIdentity};
    });
}

QString DevServer::builtInDataDirectory() {
    return QStringLiteral(DEVSERVER_DATA_DIR);
}

// A requested port of 0 gives the ephemeral port the listener picked. A returned 0 means listening
// failed; the base URL is still passed on, and it then names port 0.
bool DevServer::listen(quint16 port) {
    m_port = m_listener->listen(QHostAddress::LocalHost, port);
    m_directoryService.setBaseUrl(baseUrl());
    return m_port != 0;
}

quint16 DevServer::port() const {
    return m_port;
}

QUrl DevServer::baseUrl() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_port));
}

// Prefix match: "/kvserver" counts every directory call, and an empty path counts all requests.
int DevServer::requestCount(const QString& path) const {
    return int(std::count_if(m_requests.begin(), m_requests.end(), [&path](const RecordedRequest& request) {
        return request.path.startsWith(path);
    }));
}

// Queued faults, the down flag and the dropped-request memory are kept.
void DevServer::clearRequests() {
    m_requests.clear();
    m_directoryService.clearUploadedEvents();
}

void DevServer::pushFault(Fault fault) {
    m_faults.append(std::move(fault));
}

QList<QJsonObject> DevServer::uploadedEvents() const {
    return m_directoryService.uploadedEvents();
}

// Recording comes first, so dropped and faulted requests still show up in requests(). A missing
// Connection header compares unequal to "close".
void DevServer::answer(const RecordedRequest& request, QTcpSocket* socket) {
    m_requests.append(request);
    const Fault fault = faultFor(request);
    const bool closeAfterwards =
        request.headers.value("connection").compare("close", Qt::CaseInsensitive) == 0;
    ReplyWriter::send(socket, replyFor(request, fault), fault, closeAfterwards);
}

HttpReply DevServer::replyFor(const RecordedRequest& request, const Fault& fault) const {
    // A fault that fails the request answers in place of the endpoint, which then does nothing
    // (a failed upload stores no events).
    if (fault.dropConnection)
        return {};
    // A redirect with status 0 or 404 answers 302; one with 307 answers 307.
    if (!fault.redirectTo.isEmpty()) {
        const bool redirectStatus = fault.status >= 300 && fault.status <= 399;
        return HttpReply{.status = redirectStatus ? fault.status : 302,
                         .headers = {{QByteArrayLiteral("Location"), fault.redirectTo}},
                         .body = {}};
    }
    // Example: 503 gives TEMPORARY_ERROR and server.error, while 404 gives PERMANENT_ERROR and
    // client.error.
    if (fault.status != 0 && (fault.status < 200 || fault.status > 299)) {
        const bool serverSide = fault.status >= 500;
        return HttpReply::serviceError(
            fault.status, serverSide ? QStringLiteral("TEMPORARY_ERROR") : QStringLiteral("PERMANENT_ERROR"),
            serverSide ? QStringLiteral("server.error") : QStringLiteral("client.error"),
            QStringLiteral("Failed on request (status %1)").arg(fault.status));
    }
    return m_router.route(request);
}

// While the service is down, requests are dropped without touching the queue or the resend memory.
// After a queued fault drops request A, the next identical A is also dropped, with no fault taken.
// A third A takes the next queued fault, and different requests in between leave the memory as it
// is.
Fault DevServer::faultFor(const RecordedRequest& request) {
    if (m_down)
        return {.dropConnection = true};
    const QByteArray signature = signatureOf(request);
    if (m_dropped.resendsLeft > 0 && m_dropped.signature == signature) {
        --m_dropped.resendsLeft;
        return {.dropConnection = true};
    }
    Fault fault = takeFault(request.path);
    if (fault.dropConnection)
        m_dropped = {signature, kAutomaticResends};
    return fault;
}

// Headers are left out, so a resend that differs only in headers still matches; the method, path,
// encoded query and body must all be equal.
QByteArray DevServer::signatureOf(const RecordedRequest& request) {
    return request.method + ' ' + request.path.toUtf8() + '?' +
           request.query.toString(QUrl::FullyEncoded).toUtf8() + '\n' + request.body;
}

// Removes and returns the first fault, in push order, whose prefix starts the path. No match gives
// a default Fault, so the endpoint answers normally.
Fault DevServer::takeFault(const QString& path) {
    const auto found = std::find_if(m_faults.begin(), m_faults.end(), [&path](const Fault& fault) {
        return path.startsWith(fault.pathPrefix);
    });
    if (found == m_faults.end())
        return {};
    const Fault fault = *found;
    m_faults.erase(found);
    return fault;
}

} // namespace devserver
