#pragma once

// A clock for tests: time moves only when advance() is called, running what falls due in order.

#include <map>

#include "Clock.h"

namespace foundation {

class ManualClock final : public Clock {
public:
    qint64 nowMs() const override { return m_now; }
    quint64 schedule(qint64 delayMs, QObject* context, std::function<void()> fn) override;
    void cancel(quint64 handle) override;

    void advance(qint64 ms);
    int pendingCount() const { return int(m_calls.size()); }

private:
    struct Call {
        qint64 due = 0;
        QPointer<QObject> context;
        bool hadContext = false;
        std::function<void()> fn;
    };
    qint64 m_now = 0;
    quint64 m_nextHandle = 1;
    std::map<quint64, Call> m_calls;
};

// Installs a manual clock for the lifetime of the guard.
class ManualClockScope {
public:
    ManualClockScope() { Clock::setCurrent(&clock); }
    ~ManualClockScope() { Clock::setCurrent(nullptr); }
    Q_DISABLE_COPY_MOVE(ManualClockScope)
    ManualClock clock;
};

} // namespace foundation
