#pragma once

// One app per profile, as a start sees it. The first start on a profile holds the profile's locks
// and listens on a local socket named after them; when a later start asks, it brings its key window
// forward. A later start asks the running app to come forward and ends; where the running app does
// not answer in time (it is still starting, or hangs), a small message box says that the app
// already runs. A later start writes nothing in the profile. Made in main() before anything writes;
// GUI thread only.

#include <chrono>

#include <QObject>
#include <QStringList>

#include "platform/foundation/ProfileLock.h"

class QLocalServer;
class QLocalSocket;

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
    // answer, says that it already runs. Answers the exit status, success.
    int bringRunningAppForward();

private:
    // The socket a running app listens on: named after its first lock file, so that a start that
    // finds that lock held knows where to ask.
    static QString serverName(const QString& lockPath);
    void listen();
    void acceptConnections();
    void answer(QLocalSocket* socket);
    bool askRunningAppToComeForward() const;
    static void bringWindowForward();
    static void showAlreadyRunningMessage();

    foundation::ProfileLock m_lock;
    std::chrono::milliseconds m_answerTimeout;
    bool m_isFirst = false;
    QLocalServer* m_server = nullptr;
};

} // namespace ui
