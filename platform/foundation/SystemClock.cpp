/*
 * Measures monotonic milliseconds since construction and runs each scheduled function once after
 * its delay, on a single-shot timer parented to the given context. Pending timers sit under their
 * handles until they fire or are cancelled. QPointer lets timers already deleted with their
 * context be skipped.
 */
#include "SystemClock.h"

#include <algorithm>
#include <limits>

namespace foundation {

SystemClock::SystemClock() {
    m_elapsed.start();
}

SystemClock::~SystemClock() {
    for (const QPointer<QTimer>& timer : std::as_const(m_timers))
        delete timer.data();
}

qint64 SystemClock::nowMs() const {
    return m_elapsed.elapsed();
}

quint64 SystemClock::schedule(qint64 delayMs, QObject* context, std::function<void()> fn) {
    const quint64 handle = m_nextHandle++;
    auto* timer = new QTimer(context);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, [this, handle, timer, fn = std::move(fn)] {
        m_timers.remove(handle);
        timer->deleteLater();
        fn();
    });
    m_timers.insert(handle, timer);
    // A negative delay fires at once; a delay longer than int milliseconds (about 24.8 days) is
    // cut to that.
    timer->start(int(std::clamp<qint64>(delayMs, 0, std::numeric_limits<int>::max())));
    return handle;
}

void SystemClock::cancel(quint64 handle) {
    QPointer<QTimer> timer = m_timers.take(handle);
    if (timer) {
        timer->stop();
        timer->deleteLater();
    }
}

} // namespace foundation
