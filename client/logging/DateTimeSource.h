#pragma once

// The time source of the running app: the current date and time.

#include "client/logging/TimeSource.h"

class DateTimeSource : public TimeSource {
public:
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
};
