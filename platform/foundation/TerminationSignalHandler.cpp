#include "TerminationSignalHandler.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

namespace foundation {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Where the handler writes; read by the event loop. Only one handler object exists at a time.
volatile sig_atomic_t s_writeEnd = -1;

// Async-signal-safe: one write, errno kept for the code the signal interrupted.
void handOffToEventLoop(int) {
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(s_writeEnd, &byte, 1);
    errno = savedErrno;
}

void setHandling(void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Back to the default after the first signal, so that a second one ends a quit that hangs.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signalNumber : kSignals)
        sigaction(signalNumber, &action, nullptr);
}

} // namespace

TerminationSignalHandler::TerminationSignalHandler() {
    if (pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    s_writeEnd = m_pipe[1];
    m_notifier = std::make_unique<QSocketNotifier>(m_pipe[0], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                     [this] { quitApplication(); });
    setHandling(&handOffToEventLoop);
}

TerminationSignalHandler::~TerminationSignalHandler() {
    setHandling(SIG_DFL);
    s_writeEnd = -1;
    m_notifier.reset();
    for (const int end : m_pipe) {
        if (end >= 0)
            close(end);
    }
}

void TerminationSignalHandler::quitApplication() {
    char bytes[16];
    while (read(m_pipe[0], bytes, sizeof bytes) > 0) {
    }
    QCoreApplication::quit();
}

} // namespace foundation
