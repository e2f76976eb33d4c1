#include "ClientEventLogger.h"

#include <exception>
#include <typeinfo>

#include "platform/foundation/Exception.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"

using foundation::UserDefaults;

namespace {

void logException(const QString& name, const QString& reason) {
    foundation::Log::debug(
        foundation::Format::fill(QStringLiteral("Exception occurred: %@, %@"), {name, reason}));
}

} // namespace

ClientEventLogger::ClientEventLogger(const QString& persistenceKey, std::unique_ptr<TimeSource> timeSource,
                                     qint64 takenId)
    : m_timeSource(std::move(timeSource))
    , m_nextIdKey(persistenceKey + QStringLiteral("_nextid")) {
    restoreNextId(takenId);
}

void ClientEventLogger::addWriter(ClientEventWriter* writer) {
    m_writers.append(writer);
}

void ClientEventLogger::logWithType(const QString& type, const QString& data) {
    log(type, data);
}

void ClientEventLogger::logInContext(const QString& context, const QString& type, const QString& data) {
    if (!hasLoggedInContext(context, type, data) && log(type, data))
        markAsLoggedInContext(context, type, data);
}

bool ClientEventLogger::log(const QString& type, const QString& data) {
    if (!m_enabled)
        return false;
    const std::optional<ClientEvent> event = makeEvent(type, data);
    if (!event) {
        reportUnstoredId(type);
        return false;
    }
    m_unstoredIdCause.reset();
    writeEvent(*event);
    return true;
}

// The user defaults logged the cause itself; a folder that stays read-only would give this line at every
// event.
void ClientEventLogger::reportUnstoredId(const QString& type) {
    const QString cause = UserDefaults::standard().problem();
    if (m_unstoredIdCause == cause)
        return;
    m_unstoredIdCause = cause;
    QV_LOG_ERROR(this, QStringLiteral("Usage event %1 not logged: its id could not be stored; no event is "
                                      "logged until one can be")
                           .arg(type));
}

void ClientEventLogger::resetContext(const QString& context) {
    m_contexts.remove(context);
}

void ClientEventLogger::setEnabled(bool enabled) {
    m_enabled = enabled;
    for (ClientEventWriter* writer : std::as_const(m_writers))
        writer->setEnabled(enabled);
}

// A lost counter is moved past at once, so that the starts after go on past it even where this one logs
// nothing.
void ClientEventLogger::restoreNextId(qint64 takenId) {
    m_nextId = soundStoredCounter().value_or(0);
    if (takenId >= 0 && takenId < kLargestSoundCounter)
        m_nextId = qMax(m_nextId, takenId + 1);
    m_reservedUntil = m_nextId;
    if (counterIsLost())
        reserveIds();
}

std::optional<qint64> ClientEventLogger::soundStoredCounter() const {
    const qint64 stored = UserDefaults::standard().integer(m_nextIdKey);
    if (stored < 0 || stored > kLargestSoundCounter)
        return std::nullopt;
    return stored;
}

// Lost with a damaged defaults file and not yet moved past, or stored outside the sound range.
bool ClientEventLogger::counterIsLost() const {
    return (UserDefaults::standard().hasFoundDamagedFile() && !m_hasMovedPastLostCounter) ||
           !soundStoredCounter();
}

// The end of the block is stored before its first id goes out, so an id is never given out twice, even
// when the app ends and the queue holding the event is lost. The block starts at the larger of the
// stored and the held counter, so the stored one never goes down; past a lost counter, far past both,
// as the lost one may have been anywhere. A counter that the defaults give only once they are first read
// (they could not be at the start) yields the stored one.
bool ClientEventLogger::reserveIds() {
    UserDefaults& defaults = UserDefaults::standard();
    for (int round = 0; round < 2; ++round) {
        defaults.synchronize();
        const bool lost = counterIsLost();
        const qint64 start =
            qMax(m_nextId, soundStoredCounter().value_or(0)) + (lost ? kIdsPastALostCounter : 0);
        const qint64 end = start + kReservedIds;
        if (!storeNextId(end))
            return false;
        if (defaults.integer(m_nextIdKey) == end) {
            m_nextId = start;
            m_reservedUntil = end;
            m_hasMovedPastLostCounter = defaults.hasFoundDamagedFile();
            return true;
        }
    }
    return false;
}

bool ClientEventLogger::storeNextId(qint64 nextId) {
    UserDefaults& defaults = UserDefaults::standard();
    defaults.setInteger(m_nextIdKey, nextId);
    return defaults.synchronize();
}

std::optional<qint64> ClientEventLogger::evalNextId() {
    if (m_nextId == m_reservedUntil && !reserveIds())
        return std::nullopt;
    return m_nextId++;
}

std::optional<ClientEvent> ClientEventLogger::makeEvent(const QString& type, const QString& message) {
    const std::optional<qint64> eventId = evalNextId();
    if (!eventId)
        return std::nullopt;
    ClientEvent event;
    event.eventId = *eventId;
    event.timestamp = m_timeSource->now();
    event.type = type;
    event.data = message;
    return event;
}

// A writer that fails is logged and skipped; the others still get the event.
void ClientEventLogger::writeEvent(const ClientEvent& event) {
    for (ClientEventWriter* writer : std::as_const(m_writers)) {
        try {
            writer->writeEvent(event);
        } catch (const foundation::Exception& exception) {
            logException(exception.name(), exception.reason());
        } catch (const std::exception& exception) {
            logException(QString::fromUtf8(typeid(exception).name()), QString::fromUtf8(exception.what()));
        }
    }
}

QString ClientEventLogger::entryFromType(const QString& type, const QString& data) {
    return type + QLatin1Char('\n') + data;
}

bool ClientEventLogger::hasLoggedInContext(const QString& context, const QString& type,
                                           const QString& data) const {
    return m_contexts.value(context).contains(entryFromType(type, data));
}

void ClientEventLogger::markAsLoggedInContext(const QString& context, const QString& type,
                                              const QString& data) {
    m_contexts[context].insert(entryFromType(type, data));
}
