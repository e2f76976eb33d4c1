#include "Clock.h"

#include "SystemClock.h"

namespace foundation {
namespace {

Clock* s_installed = nullptr;

} // namespace

Clock& Clock::current() {
    static SystemClock systemClock;
    return s_installed ? *s_installed : systemClock;
}

void Clock::setCurrent(Clock* clock) {
    s_installed = clock;
}

void DelayedCall::start(qint64 delayMs, QObject* context, std::function<void()> fn) {
    cancel();
    m_clock = &Clock::current();
    m_pending = true;
    m_handle = m_clock->schedule(delayMs, context, [this, fn = std::move(fn)] {
        m_pending = false;
        fn();
    });
}

void DelayedCall::cancel() {
    if (m_pending && m_clock)
        m_clock->cancel(m_handle);
    m_pending = false;
}

} // namespace foundation
