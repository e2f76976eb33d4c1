/*
 * Keeps scheduled calls by handle and runs them only inside advance, which keeps picking the
 * earliest call due by the target time until none is left.
 */
#include "ManualClock.h"

namespace foundation {

quint64 ManualClock::schedule(qint64 delayMs, QObject* context, std::function<void()> fn) {
    const quint64 handle = m_nextHandle++;
    m_calls.emplace(handle,
                    Call{m_now + qMax<qint64>(0, delayMs), context, context != nullptr, std::move(fn)});
    return handle;
}

void ManualClock::cancel(quint64 handle) {
    m_calls.erase(handle);
}

void ManualClock::advance(qint64 ms) {
    const qint64 target = m_now + ms;
    for (;;) {
        // The earliest due call, the first scheduled among equals.
        auto next = m_calls.end();
        for (auto it = m_calls.begin(); it != m_calls.end(); ++it) {
            // The strict < keeps the lowest handle among calls due at once; a call that fn
            // schedules within the target is found on a later pass.
            if (it->second.due <= target && (next == m_calls.end() || it->second.due < next->second.due))
                next = it;
        }
        if (next == m_calls.end())
            break;
        Call call = std::move(next->second);
        m_calls.erase(next);
        // Set before the call, so nowMs() inside fn reads that call's due time.
        m_now = qMax(m_now, call.due);
        if (!call.hadContext || call.context)
            call.fn();
    }
    m_now = target;
}

} // namespace foundation
