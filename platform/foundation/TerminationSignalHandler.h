#pragma once

// Ends the application in order when the desktop or the user ends the process with SIGTERM (a
// logout, `kill`), SIGINT (Ctrl-C) or SIGHUP (its terminal gone): the signal handler only writes a
// byte to a pipe that the event loop watches, and the event loop then quits the application, so
// that what runs before it quits (QCoreApplication::aboutToQuit, the app's terminate step) runs as
// for any other quit. A second signal of the same kind ends the process at once. Made and ended on
// the GUI thread, after the application object; one at a time.

#include <memory>

#include <QtGlobal>

class QSocketNotifier;

namespace foundation {

class TerminationSignalHandler {
public:
    TerminationSignalHandler();
    // Restores the default handling of the signals.
    ~TerminationSignalHandler();
    Q_DISABLE_COPY_MOVE(TerminationSignalHandler)

private:
    void quitApplication();

    int m_pipe[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace foundation
