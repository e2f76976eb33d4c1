#include "EventFileCache.h"

#include <algorithm>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include "platform/foundation/FileSystem.h"
#include "platform/foundation/Log.h"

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

// None when the bytes are not such an object; an entry that is not an event is skipped.
std::optional<QList<ClientEvent>> readEvents(const QByteArray& bytes) {
    const QJsonValue entriesValue = QJsonDocument::fromJson(bytes).object().value(kEventsKey);
    if (!entriesValue.isArray())
        return std::nullopt;
    QList<ClientEvent> events;
    const QJsonArray entries = entriesValue.toArray();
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

qint64 eventBytes(const ClientEvent& event) {
    return QJsonDocument(toJson(event)).toJson(QJsonDocument::Compact).size();
}

} // namespace

EventFileCache::EventFileCache(const QString& file)
    : m_file(file) {
    foundation::FileSystem::removeInterruptedWrites(filePath());
    restore();
}

void EventFileCache::restore() {
    if (std::optional<QList<ClientEvent>> events = readStoredEvents())
        m_eventArray = *events;
}

std::optional<QList<ClientEvent>> EventFileCache::readStoredEvents() {
    foundation::StoredFile& file = storedFile();
    const std::optional<QByteArray> bytes = file.read();
    m_savedPath = file.path();
    m_savedBytes = bytes.value_or(QByteArray());
    m_readFailed = !bytes;
    if (!bytes)
        return std::nullopt;
    if (bytes->isEmpty())
        return QList<ClientEvent>();
    if (std::optional<QList<ClientEvent>> events = readEvents(*bytes))
        return events;
    m_savedBytes.clear();
    m_readFailed = !file.setAside(QStringLiteral("is damaged or not a queue of events"));
    return m_readFailed ? std::nullopt : std::optional<QList<ClientEvent>>(QList<ClientEvent>());
}

// One for each path the Documents folder gives, so that a problem it meets at every save is logged once.
foundation::StoredFile& EventFileCache::storedFile() {
    const QString path = filePath();
    if (!m_storedFile || m_storedFile->path() != path)
        m_storedFile.emplace(path, kMaximumFileBytes, QStringLiteral("Event queue file"));
    return *m_storedFile;
}

bool EventFileCache::mergeUnreadFile() {
    const std::optional<QList<ClientEvent>> stored = readStoredEvents();
    if (!stored)
        return false;
    QSet<qint64> queued;
    for (const ClientEvent& event : std::as_const(m_eventArray))
        queued.insert(event.eventId);
    QList<ClientEvent> merged;
    for (const ClientEvent& event : *stored) {
        if (!queued.contains(event.eventId))
            merged.append(event);
    }
    m_eventArray = merged + m_eventArray;
    return true;
}

void EventFileCache::addEvent(const ClientEvent& event) {
    m_eventArray.append(event);
}

qint64 EventFileCache::largestEventId() const {
    qint64 largest = -1;
    for (const ClientEvent& event : m_eventArray)
        largest = qMax(largest, event.eventId);
    return largest;
}

void EventFileCache::removeEventById(qint64 eventId) {
    const auto event =
        std::find_if(m_eventArray.cbegin(), m_eventArray.cend(),
                     [eventId](const ClientEvent& queued) { return queued.eventId == eventId; });
    if (event != m_eventArray.cend())
        m_eventArray.erase(event);
}

// A save that would write what the file already holds writes nothing: every launch saves the
// queue, and a write waits until the disk has it.
void EventFileCache::persist() {
    cancelPersistScheduling();
    const QString path = filePath();
    // The file's read logged why it could not be read.
    if ((m_readFailed || path != m_savedPath) && !mergeUnreadFile())
        return;
    QByteArray bytes = writeEvents(m_eventArray);
    dropOldestBeyondFileBound(bytes);
    if (bytes == m_savedBytes)
        return;
    if (storedFile().write(bytes))
        m_savedBytes = bytes;
}

// Events that wait that long are the least likely ever to be taken, and a file too large to read would
// lose them all.
void EventFileCache::dropOldestBeyondFileBound(QByteArray& bytes) {
    qint64 excess = bytes.size() - kMaximumFileBytes;
    if (excess <= 0)
        return;
    qsizetype dropped = 0;
    for (; excess > 0 && dropped < m_eventArray.size(); ++dropped)
        excess -= eventBytes(m_eventArray.at(dropped)) + 1;
    m_eventArray.remove(0, dropped);
    bytes = writeEvents(m_eventArray);
    QV_LOG_ERROR(
        nullptr,
        QStringLiteral("Event queue too long for its file: the %1 oldest events are left out").arg(dropped));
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
