#pragma once

// The queue of usage events waiting for upload, oldest first, kept in a file of the Documents
// folder. The file is replaced whole on each save; a missing, truncated or foreign file reads as an
// empty queue. GUI thread only.

#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/foundation/Clock.h"

#include "client/logging/ClientEvent.h"

class EventFileCache {
public:
    static constexpr qint64 kSchedulePersistDelayMs = 3000;

    // Removes what saves of the file of this name in the Documents folder that were killed midway left
    // beside it, and restores the queue from the file.
    explicit EventFileCache(const QString& file);
    Q_DISABLE_COPY_MOVE(EventFileCache)

    void restore();
    bool isEmpty() const { return m_eventArray.isEmpty(); }
    qsizetype count() const { return m_eventArray.size(); }
    void addEvent(const ClientEvent& event);
    QList<ClientEvent> events() const { return m_eventArray; }
    // Removes every queued event with this id.
    void removeEventById(qint64 eventId);

    // Saves the queue now and drops a pending delayed save. The file is not written again when it
    // already holds the queue as this cache last read or wrote it.
    void persist();
    // Saves the queue after the delay unless a save is already pending; later calls don't move it.
    void schedulePersist();
    void cancelPersistScheduling();
    bool hasScheduledPersist() const { return m_scheduledPersist.isPending(); }

private:
    QString filePath() const;

    QString m_file;
    QList<ClientEvent> m_eventArray;
    // The file as this cache last read or wrote it.
    QString m_savedPath;
    QByteArray m_savedBytes;
    foundation::DelayedCall m_scheduledPersist;
};
