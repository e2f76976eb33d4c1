#pragma once

// A later start's question to the app that runs on its profile: to bring its window forward. Asked
// at each of the sockets in turn until one answers, again every few milliseconds while the running
// app is not yet listening, and given up when the time is out. Only a peer of the person's own is
// asked, and what it sends is read up to one short line. Runs on the event loop, so that a
// termination signal ends it at once. GUI thread only.

#include <chrono>

#include <QObject>
#include <QStringList>
#include <QTimer>

class QLocalSocket;

namespace ui {

class RaiseRequest : public QObject {
    Q_OBJECT

public:
    RaiseRequest(const QStringList& socketPaths, std::chrono::milliseconds timeout,
                 QObject* parent = nullptr);

    void start();

signals:
    // Once: whether the running app answered that its window came forward.
    void finished(bool answered);

private:
    void connectToNext();
    void sendRequest();
    void readAnswer();
    void dropSocket();
    void finish(bool answered);

    QStringList m_socketPaths;
    qsizetype m_next = 0;
    QLocalSocket* m_socket = nullptr;
    bool m_toldOfAStranger = false;
    QTimer m_deadline;
    QTimer m_retry;
};

} // namespace ui
