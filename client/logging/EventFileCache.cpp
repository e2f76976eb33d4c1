#include "EventFileCache.h"

#include <optional>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/foundation/FileSystem.h"

namespace {

// The file is a JSON object {"events": [...]}, each event an object with these keys; the time
// stamp is in milliseconds since 1970 (UTC).
const QString kEventsKey = QStringLiteral("events");
const QString kEventIdKey = QStringLiteral("eventId");
const QString kTimestampKey = QStringLiteral("timestamp");
const QString kTypeKey = QStringLiteral("type");
const QString kDataKey = QStringLiteral("data");

QJsonObject toJson(const ClientEvent& event) {
    return {{kEventIdKey, event.eventId},
            {kTimestampKey, event.timestamp.toMSecsSinceEpoch()},
            {kTypeKey, event.type},
            {kDataKey, event.data}};
}

// An entry that is not an event as written above is skipped.
std::optional<ClientEvent> fromJson(const QJsonValue& value) {
    const QJsonObject object = value.toObject();
    const QJsonValue eventId = object.value(kEventIdKey);
    const QJsonValue timestamp = object.value(kTimestampKey);
    if (!eventId.isDouble() || !timestamp.isDouble())
        return std::nullopt;
    ClientEvent event;
    event.eventId = eventId.toInteger();
    event.timestamp = QDateTime::fromMSecsSinceEpoch(timestamp.toInteger(), Qt::UTC);
    event.type = object.value(kTypeKey).toString();
    event.data = object.value(kDataKey).toString();
    return event;
}

// The file's bytes; none when it cannot be read.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<ClientEvent> readEvents(const QByteArray& bytes) {
    QList<ClientEvent> events;
    const QJsonArray entries = QJsonDocument::fromJson(bytes).object().value(kEventsKey).toArray();
    for (const QJsonValue& entry : entries) {
        if (std::optional<ClientEvent> event = fromJson(entry))
            events.append(*event);
    }
    return events;
}

QByteArray writeEvents(const QList<ClientEvent>& events) {
    QJsonArray entries;
    for (const ClientEvent& event : events)
        entries.append(toJson(event));
    return QJsonDocument(QJsonObject{{kEventsKey, entries}}).toJson(QJsonDocument::Compact);
}

} // namespace

EventFileCache::EventFileCache(const QString& file)
    : m_file(file) {
    foundation::FileSystem::removeInterruptedWrites(filePath());
    restore();
}

void EventFileCache::restore() {
    m_savedPath = filePath();
    m_savedBytes = readFile(m_savedPath);
    m_eventArray = readEvents(m_savedBytes);
}

void EventFileCache::addEvent(const ClientEvent& event) {
    m_eventArray.append(event);
}

void EventFileCache::removeEventById(qint64 eventId) {
    m_eventArray.removeIf([eventId](const ClientEvent& event) { return event.eventId == eventId; });
}

// A save that would write what the file already holds writes nothing: every launch saves the
// queue, and a write waits until the disk has it.
void EventFileCache::persist() {
    cancelPersistScheduling();
    const QString path = filePath();
    const QByteArray bytes = writeEvents(m_eventArray);
    if (path == m_savedPath && bytes == m_savedBytes)
        return;
    if (foundation::FileSystem::writeAtomically(path, bytes)) {
        m_savedPath = path;
        m_savedBytes = bytes;
    }
}

void EventFileCache::schedulePersist() {
    if (hasScheduledPersist())
        return;
    m_scheduledPersist.start(kSchedulePersistDelayMs, nullptr, [this] { persist(); });
}

void EventFileCache::cancelPersistScheduling() {
    m_scheduledPersist.cancel();
}

QString EventFileCache::filePath() const {
    return foundation::FileSystem::documentsPath(m_file);
}
