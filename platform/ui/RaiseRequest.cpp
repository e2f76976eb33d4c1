#include "RaiseRequest.h"

#include <utility>

#include <QLocalSocket>

#include "platform/foundation/Log.h"

#include "InstanceSocket.h"

namespace ui {
namespace {

// While a running app that took the lock a moment ago is not yet listening.
constexpr std::chrono::milliseconds kRetryInterval{50};

} // namespace

RaiseRequest::RaiseRequest(const QStringList& socketPaths, std::chrono::milliseconds timeout, QObject* parent)
    : QObject(parent)
    , m_socketPaths(socketPaths) {
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(timeout);
    connect(&m_deadline, &QTimer::timeout, this, [this] { finish(false); });
    m_retry.setSingleShot(true);
    m_retry.setInterval(kRetryInterval);
    connect(&m_retry, &QTimer::timeout, this, &RaiseRequest::connectToNext);
}

void RaiseRequest::start() {
    m_deadline.start();
    connectToNext();
}

void RaiseRequest::connectToNext() {
    dropSocket();
    if (m_next == m_socketPaths.size()) {
        m_next = 0;
        m_retry.start();
        return;
    }
    auto* socket = new QLocalSocket(this);
    m_socket = socket;
    // A peer that sends more than a line fills this and is dropped, however much it sends.
    socket->setReadBufferSize(InstanceSocket::kMaximumLineBytes + 1);
    connect(socket, &QLocalSocket::connected, this, &RaiseRequest::sendRequest);
    connect(socket, &QLocalSocket::readyRead, this, &RaiseRequest::readAnswer);
    // Queued, as a failed connection is told from within connectToServer().
    connect(
        socket, &QLocalSocket::errorOccurred, socket,
        [this, socket] {
            if (socket == m_socket)
                connectToNext();
        },
        Qt::QueuedConnection);
    socket->connectToServer(m_socketPaths.at(m_next++));
}

void RaiseRequest::sendRequest() {
    if (!InstanceSocket::peerIsOwnUser(m_socket->socketDescriptor())) {
        if (!std::exchange(m_toldOfAStranger, true)) {
            QV_LOG_ERROR(this, QStringLiteral("Another user's program listens at %1: not asked")
                                   .arg(m_socket->fullServerName()));
        }
        connectToNext();
        return;
    }
    m_socket->write(InstanceSocket::kRequest);
    foundation::Log::debug(
        QStringLiteral("5775 already runs on this profile: asked it to bring its window forward"));
}

// A peer that answers anything but the app's answer is not the app: the next socket is asked.
void RaiseRequest::readAnswer() {
    if (m_socket->canReadLine()) {
        if (m_socket->readLine(InstanceSocket::kMaximumLineBytes + 1) == InstanceSocket::kAnswer)
            finish(true);
        else
            connectToNext();
    } else if (m_socket->bytesAvailable() > InstanceSocket::kMaximumLineBytes) {
        connectToNext();
    }
}

void RaiseRequest::dropSocket() {
    if (!m_socket)
        return;
    m_socket->disconnect(this);
    m_socket->abort();
    m_socket->deleteLater();
    m_socket = nullptr;
}

void RaiseRequest::finish(bool answered) {
    m_deadline.stop();
    m_retry.stop();
    dropSocket();
    emit finished(answered);
}

} // namespace ui
