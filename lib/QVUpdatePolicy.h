#pragma once

// Tells whether data fetched at some moment is due for an update, after a fixed interval.

#include <functional>

#include <QDateTime>

class QVUpdatePolicy {
public:
    // The current time; tests give a fixed one.
    using Now = std::function<QDateTime()>;

    explicit QVUpdatePolicy(qint64 updateInterval, Now now = &QDateTime::currentDateTimeUtc);
    static QVUpdatePolicy updatePolicyWithUpdateIntervalInSeconds(qint64 seconds);

    qint64 updateInterval() const { return m_updateInterval; }

    // At least the interval's seconds have passed since the date.
    bool hasUpdateIntervalElapsed(const QDateTime& date) const;
    // True for an invalid date (never fetched), else whether the interval has elapsed.
    bool shouldUpdate(const QDateTime& date) const;

private:
    qint64 m_updateInterval = 0;
    Now m_now;
};
