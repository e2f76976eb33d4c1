#pragma once

// The ids of queued or written events, for comparing queues in tests.

#include <QList>

#include "client/logging/ClientEvent.h"

inline QList<qint64> idsOf(const QList<ClientEvent>& events) {
    QList<qint64> ids;
    for (const ClientEvent& event : events)
        ids.append(event.eventId);
    return ids;
}

// count ids from first on.
inline QList<qint64> idRange(qint64 first, qint64 count) {
    QList<qint64> ids;
    for (qint64 eventId = first; eventId < first + count; ++eventId)
        ids.append(eventId);
    return ids;
}
