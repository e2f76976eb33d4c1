#pragma once

// One app per profile, as a start sees it. The first start on a profile holds the profile's locks
// and listens on a socket for each of its folders; when a later start asks, it brings its key window
// forward. A later start asks the running app to come forward and ends; where the running app does
// not answer in time (it is still starting, or hangs), a small message box says that the app
// already runs. A later start writes nothing in the profile. Made in main() before anything writes;
// GUI thread only.

#include <chrono>
#include <memory>

#include <QObject>
#include <QStringList>

#include "platform/foundation/ProfileLock.h"

class QLocalServer;
class QLocalSocket;
class QMessageBox;

namespace ui {

class SingleInstance : public QObject {
    Q_OBJECT

public:
    // Long enough for a running app that is busy starting to reach its event loop.
    static constexpr std::chrono::milliseconds kAnswerTimeout{8000};

    explicit SingleInstance(const QStringList& profileFolders = foundation::ProfileLock::profileFolders(),
                            std::chrono::milliseconds answerTimeout = kAnswerTimeout);
    ~SingleInstance() override;

    // Whether this start holds the profile; it then listens for later starts.
    bool isFirst() const { return m_isFirst; }

    // For a later start: asks the running app to bring its window forward or, where it does not
    // answer, says that it already runs; finished() follows. Runs on the event loop.
    void bringRunningAppForward();

signals:
    void finished();

private:
    void listen(const QString& socketPath);
    void acceptConnections(QLocalServer* server);
    void answer(QLocalSocket* socket);
    // The held folder's socket first, then those of the start's other folders, which the running
    // app may share where it could not listen at the first.
    QStringList socketsToAsk() const;
    void tellWhetherAnswered(bool answered);
    static void bringWindowForward();
    void showAlreadyRunningMessage();

    foundation::ProfileLock m_lock;
    std::chrono::milliseconds m_answerTimeout;
    bool m_isFirst = false;
    std::unique_ptr<QMessageBox> m_alreadyRunning;
};

} // namespace ui
