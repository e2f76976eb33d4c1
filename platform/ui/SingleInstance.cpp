#include "SingleInstance.h"

#include <cstdlib>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QThread>

#include "platform/foundation/Log.h"
#include "platform/foundation/Strings.h"

#include "Window.h"

namespace ui {
namespace {

const QByteArray kRequest = QByteArrayLiteral("raise\n");
const QByteArray kAnswer = QByteArrayLiteral("raised\n");
// Longer than either line: a peer that sends more without a line break is not one of the app's.
constexpr qint64 kMaximumLineBytes = 64;
// While a running app that took the lock a moment ago is not yet listening.
constexpr unsigned long kConnectRetryMs = 50;

int remainingMs(const QDeadlineTimer& deadline) {
    return int(deadline.remainingTime());
}

} // namespace

SingleInstance::SingleInstance(const QStringList& profileFolders, std::chrono::milliseconds answerTimeout)
    : m_lock(profileFolders)
    , m_answerTimeout(answerTimeout)
    , m_isFirst(m_lock.tryLock()) {
    if (m_isFirst)
        listen();
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName(const QString& lockPath) {
    const QByteArray hash = QCryptographicHash::hash(lockPath.toUtf8(), QCryptographicHash::Sha1);
    return QStringLiteral("5775-profile-%1").arg(QString::fromLatin1(hash.toHex()));
}

void SingleInstance::listen() {
    const QString name = serverName(m_lock.lockPaths().constFirst());
    // A socket of that name was left by an app that held the lock before this one and was killed.
    QLocalServer::removeServer(name);
    m_server = new QLocalServer(this);
    // Only the person's own later starts may ask.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    if (!m_server->listen(name)) {
        QV_LOG_ERROR(this,
                     QStringLiteral("Later starts cannot reach this one: %1").arg(m_server->errorString()));
    }
}

void SingleInstance::acceptConnections() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] { answer(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // The request may have come before the connection was taken.
        answer(socket);
    }
}

void SingleInstance::answer(QLocalSocket* socket) {
    if (!socket->canReadLine() && socket->bytesAvailable() <= kMaximumLineBytes)
        return;
    if (socket->readLine(kMaximumLineBytes + 1) == kRequest) {
        bringWindowForward();
        foundation::Log::debug(
            QStringLiteral("A later start on this profile asked for the window: it came forward"));
        socket->write(kAnswer);
    }
    socket->disconnectFromServer();
}

void SingleInstance::bringWindowForward() {
    Window* window = Window::keyWindow();
    if (!window)
        return;
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}

int SingleInstance::bringRunningAppForward() {
    if (askRunningAppToComeForward()) {
        foundation::Log::debug(QStringLiteral("5775 already runs on this profile: its window came forward"));
    } else {
        foundation::Log::debug(QStringLiteral("5775 already runs on this profile but does not answer"));
        showAlreadyRunningMessage();
    }
    return EXIT_SUCCESS;
}

bool SingleInstance::askRunningAppToComeForward() const {
    const QDeadlineTimer deadline(m_answerTimeout);
    const QString name = serverName(m_lock.heldElsewhere());
    QLocalSocket socket;
    socket.connectToServer(name);
    while (!socket.waitForConnected(remainingMs(deadline))) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(kConnectRetryMs);
        socket.connectToServer(name);
    }
    socket.write(kRequest);
    socket.flush();
    foundation::Log::debug(
        QStringLiteral("5775 already runs on this profile: asked it to bring its window forward"));
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(remainingMs(deadline)))
            return false;
    }
    return socket.readLine(kMaximumLineBytes + 1) == kAnswer;
}

void SingleInstance::showAlreadyRunningMessage() {
    QMessageBox box(QMessageBox::Information, foundation::Strings::localized("AppAlreadyRunningTitle"),
                    foundation::Strings::localized("AppAlreadyRunningMessage"), QMessageBox::Ok);
    box.exec();
}

} // namespace ui
