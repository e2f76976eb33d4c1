#pragma once

// The time source behind every delayed call, time-out and animation, so tests can step time.
// GUI thread only.

#include <functional>

#include <QObject>
#include <QPointer>
#include <QtGlobal>

namespace foundation {

class Clock {
public:
    virtual ~Clock() = default;

    virtual qint64 nowMs() const = 0;
    // Runs fn once after delayMs unless cancelled or the context is gone; returns a handle for cancel().
    virtual quint64 schedule(qint64 delayMs, QObject* context, std::function<void()> fn) = 0;
    virtual void cancel(quint64 handle) = 0;

    // The clock in use: the system clock unless a test installed another.
    static Clock& current();
    // Installs a clock (not owned); nullptr restores the system clock.
    static void setCurrent(Clock* clock);
};

// A one-shot call on the current clock, withdrawn by cancel() or when the DelayedCall goes away.
// Off the GUI thread it runs on a system clock of the calling thread's own.
class DelayedCall {
public:
    DelayedCall() = default;
    ~DelayedCall() { cancel(); }
    Q_DISABLE_COPY_MOVE(DelayedCall)

    void start(qint64 delayMs, QObject* context, std::function<void()> fn);
    void cancel();
    bool isPending() const { return m_pending; }

private:
    Clock* m_clock = nullptr;
    quint64 m_handle = 0;
    bool m_pending = false;
};

} // namespace foundation
