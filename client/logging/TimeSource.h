#pragma once

// Where a ClientEventLogger takes its time stamps from, so tests can fix them.

#include <QDateTime>

class TimeSource {
public:
    virtual ~TimeSource() = default;

    virtual QDateTime now() const = 0;
};
