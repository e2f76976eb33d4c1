/*
 * Keeps one running app per profile. The constructor tries the profile lock. If it gets the lock,
 * it opens one user-only local server for each profile folder. Each connection from the same user
 * gets a capped read buffer and a time limit, and only an exact request line brings the key window
 * forward and gets the answer. A start that did not get the lock calls bringRunningAppForward.
 * That hands the sockets to a RaiseRequest, and its result either emits finished() at once or
 * shows a message box whose closing emits it.
 */
#include "SingleInstance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QTimer>

#include "platform/foundation/Log.h"
#include "platform/foundation/Strings.h"

#include "InstanceSocket.h"
#include "RaiseRequest.h"
#include "Window.h"

namespace ui {

// Members are set in declaration order, so m_lock is built before tryLock() runs on it; moving
// m_isFirst above m_lock in the class would call tryLock on an unbuilt lock.
SingleInstance::SingleInstance(const QStringList& profileFolders, std::chrono::milliseconds answerTimeout)
    : m_lock(profileFolders)
    , m_answerTimeout(answerTimeout)
    , m_isFirst(m_lock.tryLock()) {
    // A start without the lock makes no socket folder and no server.
    if (!m_isFirst)
        return;
    // Each folder gets its own server, so one that fails is logged and skipped while the others
    // still listen.
    for (const foundation::ProfileLock::Folder& folder : m_lock.folders())
        listen(InstanceSocket::path(folder));
}

SingleInstance::~SingleInstance() = default;

void SingleInstance::listen(const QString& socketPath) {
    QString failure;
    if (!InstanceSocket::makeFolderFor(socketPath, &failure)) {
        QV_LOG_ERROR(this,
                     QStringLiteral("Later starts cannot reach this one at %1: %2").arg(socketPath, failure));
        return;
    }
    // Left by an app that held the folder before this one and was killed.
    QLocalServer::removeServer(socketPath);
    // Parented to this, so a listening server lives as long as the SingleInstance; one that cannot
    // listen is deleted at once.
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // The lambda carries the server, since several servers share this handler.
    connect(server, &QLocalServer::newConnection, this, [this, server] { acceptConnections(server); });
    if (!server->listen(socketPath)) {
        QV_LOG_ERROR(this, QStringLiteral("Later starts cannot reach this one at %1: %2")
                               .arg(socketPath, server->errorString()));
        delete server;
    }
}

// Drains every pending connection, since one newConnection signal may stand for several. Each
// socket deletes itself once disconnected, and the timer is a child of the socket, so it goes with
// it.
void SingleInstance::acceptConnections(QLocalServer* server) {
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A peer that is not the same user is cut off before anything is read.
        if (!InstanceSocket::peerIsOwnUser(socket->socketDescriptor())) {
            socket->abort();
            continue;
        }
        // One byte over the line limit, so that an overlong line shows as more bytes than the
        // limit rather than waiting forever for a newline.
        socket->setReadBufferSize(InstanceSocket::kMaximumLineBytes + 1);
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] { answer(socket); });
        // A peer that keeps the connection without asking is let go.
        QTimer::singleShot(m_answerTimeout, socket, [socket] { socket->abort(); });
        // The request may have come before the connection was taken.
        answer(socket);
    }
}

void SingleInstance::answer(QLocalSocket* socket) {
    // Waits for a whole line, or for more bytes than the limit; in the second case the capped read
    // cannot equal the request, so the peer is only disconnected.
    if (!socket->canReadLine() && socket->bytesAvailable() <= InstanceSocket::kMaximumLineBytes)
        return;
    if (socket->readLine(InstanceSocket::kMaximumLineBytes + 1) == InstanceSocket::kRequest) {
        bringWindowForward();
        foundation::Log::debug(
            QStringLiteral("A later start on this profile asked for the window: it came forward"));
        socket->write(InstanceSocket::kAnswer);
    }
    // Disconnecting also fires disconnected, which deletes the socket later.
    socket->disconnectFromServer();
}

void SingleInstance::bringWindowForward() {
    Window* window = Window::keyWindow();
    if (!window)
        return;
    // Clears only the minimized flag and adds active, so a minimized window is restored with its
    // other state bits kept.
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}

void SingleInstance::bringRunningAppForward() {
    // The request asks each socket in turn, bounded by the same timeout the running app uses for
    // its peers.
    auto* request = new RaiseRequest(socketsToAsk(), m_answerTimeout, this);
    connect(request, &RaiseRequest::finished, this, [this, request](bool answered) {
        // deleteLater rather than delete, because this runs inside the request's own signal.
        request->deleteLater();
        tellWhetherAnswered(answered);
    });
    request->start();
}

QStringList SingleInstance::socketsToAsk() const {
    QStringList paths;
    if (m_lock.heldElsewhere())
        paths.append(InstanceSocket::path(*m_lock.heldElsewhere()));
    for (const foundation::ProfileLock::Folder& folder : m_lock.folders())
        paths.append(InstanceSocket::path(folder));
    // removeDuplicates keeps the first copy, so the held folder's socket stays first even when it
    // is also one of this start's folders.
    paths.removeDuplicates();
    return paths;
}

void SingleInstance::tellWhetherAnswered(bool answered) {
    if (answered) {
        foundation::Log::debug(QStringLiteral("5775 already runs on this profile: its window came forward"));
        emit finished();
        return;
    }
    foundation::Log::debug(QStringLiteral("5775 already runs on this profile but does not answer"));
    showAlreadyRunningMessage();
}

void SingleInstance::showAlreadyRunningMessage() {
    // Kept in a member so the box outlives this call; open() returns at once, and finished() only
    // follows when the user closes it.
    m_alreadyRunning = std::make_unique<QMessageBox>(
        QMessageBox::Information, foundation::Strings::localized("AppAlreadyRunningTitle"),
        foundation::Strings::localized("AppAlreadyRunningMessage"), QMessageBox::Ok);
    connect(m_alreadyRunning.get(), &QDialog::finished, this, &SingleInstance::finished);
    m_alreadyRunning->open();
}

} // namespace ui
