#pragma once

// Numbers usage events with a counter kept in the user defaults, stamps them with the time source
// and hands each to its writers in the order they were added; can log an event only once per
// context until the context is reset. Ids are reserved kReservedIds at a time, so the user
// defaults are written once per block, not once per event: the stored counter is always past
// every id given out, and never goes down, so a start after this one goes on past the block. An
// event whose block could not be stored is not logged, so that no id is given out twice. A counter
// lost with a damaged defaults file, or stored outside 0 to kLargestSoundCounter, counts as lost: the
// ids move far past it at once. GUI thread only. The writers are not owned and must outlive the logger.

#include <memory>
#include <optional>

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include "client/logging/ClientEvent.h"
#include "client/logging/ClientEventWriter.h"
#include "client/logging/TimeSource.h"

class ClientEventLogger {
public:
    static constexpr qint64 kReservedIds = 100;
    // How far the ids move on where the stored counter was lost with a damaged defaults file: more than
    // an installation logs in decades.
    static constexpr qint64 kIdsPastALostCounter = 1'000'000'000;
    // Ids go out as JSON numbers, which hold whole numbers exactly up to 2^53; far more than a counter
    // reaches, even past lost counters a million times over.
    static constexpr qint64 kLargestSoundCounter = qint64(1) << 53;

    // The counter lives under the persistence key followed by "_nextid". Ids up to takenId are held by
    // events kept elsewhere (the queue a writer restored), so the first event gets a later one; an id
    // outside 0 to kLargestSoundCounter is none the logger gives, and counts for nothing.
    ClientEventLogger(const QString& persistenceKey, std::unique_ptr<TimeSource> timeSource,
                      qint64 takenId = -1);
    Q_DISABLE_COPY_MOVE(ClientEventLogger)

    void addWriter(ClientEventWriter* writer);

    void logWithType(const QString& type, const QString& data);
    // Logs only the first time this type and data occur in the context since it was last reset.
    void logInContext(const QString& context, const QString& type, const QString& data);
    void resetContext(const QString& context);

    // Also switches every writer.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    // The id the next event gets, unless the stored counter has moved past it.
    qint64 nextId() const { return m_nextId; }

private:
    // Whether the event got an id and went to the writers.
    bool log(const QString& type, const QString& data);
    // Once while its cause stays the same, not at every event it keeps from being logged.
    void reportUnstoredId(const QString& type);
    void restoreNextId(qint64 takenId);
    // The stored counter, none where it is outside the sound range.
    std::optional<qint64> soundStoredCounter() const;
    bool counterIsLost() const;
    bool reserveIds();
    bool storeNextId(qint64 nextId);
    std::optional<qint64> evalNextId();
    std::optional<ClientEvent> makeEvent(const QString& type, const QString& message);
    void writeEvent(const ClientEvent& event);
    static QString entryFromType(const QString& type, const QString& data);
    bool hasLoggedInContext(const QString& context, const QString& type, const QString& data) const;
    void markAsLoggedInContext(const QString& context, const QString& type, const QString& data);

    QList<ClientEventWriter*> m_writers;
    std::unique_ptr<TimeSource> m_timeSource;
    QString m_nextIdKey;
    bool m_enabled = true;
    qint64 m_nextId = 0;
    // The first id past the reserved block, which the user defaults hold.
    qint64 m_reservedUntil = 0;
    // Whether a block was reserved since the defaults found their file damaged, past the counter lost.
    bool m_hasMovedPastLostCounter = false;
    QHash<QString, QSet<QString>> m_contexts;
    // The cause of the ids that could not be stored, as the user defaults told it, once it was logged;
    // none once an id is stored again.
    std::optional<QString> m_unstoredIdCause;
};
