#pragma once

// One usage event as the logger numbers and queues it: id, time stamp, type word and data text.
// A plain value.

#include <QDateTime>
#include <QString>

class ClientEvent {
public:
    qint64 eventId = 0;
    QDateTime timestamp;
    QString type;
    QString data;

    bool operator==(const ClientEvent& other) const = default;
};
