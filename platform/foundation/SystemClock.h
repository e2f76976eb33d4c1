/*
 * The Clock the app runs on: times come from a QElapsedTimer, and each scheduled call is tracked
 * by its handle.
 */
#pragma once

// The real clock: monotonic time and QTimer one-shots.

#include <QElapsedTimer>
#include <QHash>
#include <QTimer>

#include "Clock.h"

namespace foundation {

class SystemClock final : public Clock {
public:
    SystemClock();
    ~SystemClock() override;

    qint64 nowMs() const override;
    quint64 schedule(qint64 delayMs, QObject* context, std::function<void()> fn) override;
    void cancel(quint64 handle) override;

private:
    QElapsedTimer m_elapsed;
    quint64 m_nextHandle = 1;
    // QPointer entries turn null once their QTimer is deleted, so a lookup never yields a dangling
    // timer.
    QHash<quint64, QPointer<QTimer>> m_timers;
};

} // namespace foundation
