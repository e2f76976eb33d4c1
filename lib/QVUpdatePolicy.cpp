/*
 * Compares the time since a fetch against a fixed interval, with the clock injected so the
 * comparison can run against a fixed time.
 */
#include "QVUpdatePolicy.h"

#include <utility>

QVUpdatePolicy::QVUpdatePolicy(qint64 updateInterval, Now now)
    : m_updateInterval(updateInterval)
    , m_now(std::move(now)) {}

QVUpdatePolicy QVUpdatePolicy::updatePolicyWithUpdateIntervalInSeconds(qint64 seconds) {
    return QVUpdatePolicy(seconds);
}

bool QVUpdatePolicy::hasUpdateIntervalElapsed(const QDateTime& date) const {
    // msecsTo compares instants, so time zones do not matter. With an interval of 60, a date 59.5
    // s ago gives 59.5 and false, and a future date gives a negative count and false.
    const double elapsedSeconds = double(date.msecsTo(m_now())) / 1000;
    return elapsedSeconds >= double(m_updateInterval);
}

bool QVUpdatePolicy::shouldUpdate(const QDateTime& date) const {
    // The invalid date is checked first, so an item never fetched is always due.
    return !date.isValid() || hasUpdateIntervalElapsed(date);
}
