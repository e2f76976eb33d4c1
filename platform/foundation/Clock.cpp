#include "Clock.h"

#include <QCoreApplication>
#include <QThread>

#include "SystemClock.h"

namespace foundation {
namespace {

Clock* s_installedClock = nullptr;

// An installed clock schedules on the application's thread only; another thread's delayed calls
// run on a system clock of that thread's own.
Clock& schedulingClock() {
    const QCoreApplication* application = QCoreApplication::instance();
    if (application && application->thread() != QThread::currentThread()) {
        thread_local SystemClock threadClock;
        return threadClock;
    }
    return Clock::current();
}

} // namespace

Clock& Clock::current() {
    static SystemClock systemClock;
    return s_installedClock ? *s_installedClock : systemClock;
}

void Clock::setCurrent(Clock* clock) {
    s_installedClock = clock;
}

void DelayedCall::start(qint64 delayMs, QObject* context, std::function<void()> fn) {
    cancel();
    m_clock = &schedulingClock();
    m_pending = true;
    m_handle = m_clock->schedule(delayMs, context, [this, fn = std::move(fn)] {
        m_pending = false;
        fn();
    });
}

// A clock that is no longer in use may be gone (a test's clock ends with the test, while a view
// that goes later still holds a call on it), so only the clock in use is asked to withdraw.
void DelayedCall::cancel() {
    if (m_pending && m_clock == &schedulingClock())
        m_clock->cancel(m_handle);
    m_pending = false;
}

} // namespace foundation
