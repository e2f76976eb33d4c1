#pragma once

// The queue of usage events waiting for upload, oldest first, kept in a file of the Documents
// folder. The file is replaced whole on each save; a missing one reads as an empty queue, and one that
// cannot be read for what it is (truncated, foreign, too large) is moved aside and reads as empty
// too. A file that could not be read is never written over: the next save reads it first and keeps
// its events ahead of those queued meanwhile. GUI thread only.

#include <optional>

#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/foundation/Clock.h"
#include "platform/foundation/StoredFile.h"

#include "client/logging/ClientEvent.h"

class EventFileCache {
public:
    static constexpr qint64 kSchedulePersistDelayMs = 3000;
    // An event takes about a hundred bytes, so this holds some twenty thousand: far more than wait for
    // upload in real use. The file is not read past it, and a save leaves out the oldest events
    // rather than write a file the next start would not read.
    static constexpr qint64 kMaximumFileBytes = 2 * 1024 * 1024;

    // Removes what saves of the file of this name in the Documents folder that were killed midway left
    // beside it, and restores the queue from the file.
    explicit EventFileCache(const QString& file);
    Q_DISABLE_COPY_MOVE(EventFileCache)

    // The queue becomes what the file holds; a file that cannot be read now leaves it as it is.
    void restore();
    bool isEmpty() const { return m_eventArray.isEmpty(); }
    qsizetype count() const { return m_eventArray.size(); }
    void addEvent(const ClientEvent& event);
    QList<ClientEvent> events() const { return m_eventArray; }
    // The largest id queued; -1 when the queue is empty.
    qint64 largestEventId() const;
    // Removes the oldest queued event with this id, the one an upload took: earlier versions could
    // queue others under the same id.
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
    // The events the file holds; none when it cannot be read now.
    std::optional<QList<ClientEvent>> readStoredEvents();
    // Puts the stored events not queued here ahead of the queue, once the file can be read.
    bool mergeUnreadFile();
    void dropOldestBeyondFileBound(QByteArray& bytes);
    foundation::StoredFile& storedFile();

    QString m_file;
    std::optional<foundation::StoredFile> m_storedFile;
    QList<ClientEvent> m_eventArray;
    // The file as this cache last read or wrote it.
    QString m_savedPath;
    QByteArray m_savedBytes;
    // The last read of the file at m_savedPath failed.
    bool m_readFailed = false;
    foundation::DelayedCall m_scheduledPersist;
};
