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

ClientEventLogger::ClientEventLogger(const QString& persistenceKey, std::unique_ptr<TimeSource> timeSource)
    : m_timeSource(std::move(timeSource))
    , m_nextIdKey(persistenceKey + QStringLiteral("_nextid")) {
    restoreNextId();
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
        QV_LOG_ERROR(this, QStringLiteral("Usage event %1 not logged: its id could not be stored").arg(type));
        return false;
    }
    writeEvent(*event);
    return true;
}

void ClientEventLogger::resetContext(const QString& context) {
    m_contexts.remove(context);
}

void ClientEventLogger::setEnabled(bool enabled) {
    m_enabled = enabled;
    for (ClientEventWriter* writer : std::as_const(m_writers))
        writer->setEnabled(enabled);
}

void ClientEventLogger::restoreNextId() {
    m_nextId = UserDefaults::standard().integer(m_nextIdKey);
    m_reservedUntil = m_nextId;
}

// The end of the block is stored before its first id goes out, so an id is never given out twice, even
// when the app ends and the queue holding the event is lost. The block starts at the larger of the
// stored and the held counter, so the stored one never goes down; where the defaults stand in for a
// file found damaged, far past it, as the lost file's counter may have been anywhere. A counter that the
// defaults give only once they are first read (they could not be at the start) yields the stored one.
bool ClientEventLogger::reserveIds() {
    UserDefaults& defaults = UserDefaults::standard();
    for (int round = 0; round < 2; ++round) {
        defaults.synchronize();
        const qint64 start = qMax(m_nextId, defaults.integer(m_nextIdKey)) +
                             (defaults.standsInForDamagedFile() ? kIdsPastALostCounter : 0);
        const qint64 end = start + kReservedIds;
        if (!storeNextId(end))
            return false;
        if (defaults.integer(m_nextIdKey) == end) {
            m_nextId = start;
            m_reservedUntil = end;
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
