#include <optional>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "client/logging/EventFileCache.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/ManualClock.h"
#include "support/DescriptorLimit.h"
#include "support/FileSizeLimit.h"
#include "support/KilledWrite.h"
#include "support/LogCapture.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

namespace {

const QString kFile = QStringLiteral("network_writer_event_cache");

ClientEvent eventNumbered(qint64 eventId) {
    return {eventId, QDateTime::fromMSecsSinceEpoch(1700000000000 + eventId, Qt::UTC), QStringLiteral("call"),
            QString::number(eventId)};
}

class EventFileCacheTest : public testing::Test {
protected:
    QString filePath() const { return foundation::FileSystem::documentsPath(kFile); }
    bool fileExists() const { return QFile::exists(filePath()); }
    QList<ClientEvent> storedEvents() const { return EventFileCache(kFile).events(); }
    void writeFile(const QByteArray& bytes) const {
        foundation::FileSystem::writeAtomically(filePath(), bytes);
    }
    // Each write replaces the file by a new one.
    ino_t fileNode() const {
        struct stat status {};
        return ::stat(QFile::encodeName(filePath()).constData(), &status) == 0 ? status.st_ino : 0;
    }

    TestEnvironment m_environment;
    foundation::ManualClockScope m_time;
};

} // namespace

TEST_F(EventFileCacheTest, SavesOnceThreeSecondsAfterTheFirstUnsavedEvent) {
    EventFileCache cache(kFile);
    cache.addEvent(eventNumbered(0));
    cache.schedulePersist();
    m_time.clock.advance(1000);
    cache.addEvent(eventNumbered(1));
    cache.schedulePersist();
    m_time.clock.advance(1999);
    EXPECT_FALSE(fileExists());

    m_time.clock.advance(1);
    EXPECT_EQ(storedEvents(), (QList<ClientEvent>{eventNumbered(0), eventNumbered(1)}));
    EXPECT_EQ(m_time.clock.pendingCount(), 0);
}

TEST_F(EventFileCacheTest, SavingNowDropsThePendingSave) {
    EventFileCache cache(kFile);
    cache.addEvent(eventNumbered(0));
    cache.schedulePersist();
    cache.persist();
    cache.addEvent(eventNumbered(1));
    m_time.clock.advance(EventFileCache::kSchedulePersistDelayMs);

    EXPECT_EQ(storedEvents(), QList<ClientEvent>{eventNumbered(0)});
}

// Earlier versions could queue events under one id; an upload that took the oldest of them takes away
// only that one.
TEST_F(EventFileCacheTest, RestoresTheQueueAndRemovesOnlyTheOldestEventOfAnId) {
    EventFileCache cache(kFile);
    for (qint64 eventId : {4, 5, 4, 6})
        cache.addEvent(eventNumbered(eventId));
    cache.persist();

    EventFileCache restored(kFile);
    EXPECT_EQ(restored.events(), cache.events());
    restored.removeEventById(4);
    EXPECT_EQ(restored.events(), (QList<ClientEvent>{eventNumbered(5), eventNumbered(4), eventNumbered(6)}));
}

// Each launch saves the queue it restored: a file that holds it already is left alone.
TEST_F(EventFileCacheTest, ASaveOfTheQueueTheFileHoldsWritesNothing) {
    EventFileCache first(kFile);
    first.addEvent(eventNumbered(0));
    first.persist();
    const ino_t saved = fileNode();
    ASSERT_NE(saved, 0u);

    EventFileCache restored(kFile);
    restored.persist();
    first.persist();
    EXPECT_EQ(fileNode(), saved);

    restored.addEvent(eventNumbered(1));
    restored.persist();
    EXPECT_NE(fileNode(), saved);
    EXPECT_EQ(storedEvents(), (QList<ClientEvent>{eventNumbered(0), eventNumbered(1)}));
}

// A disk with room for part of the new file: the file keeps the queue it had and the failure is
// logged with its cause; the queue is not taken as saved, so the next save writes it.
TEST_F(EventFileCacheTest, ASaveTheDiskHasNoRoomForLeavesTheFileAsItWas) {
    EventFileCache cache(kFile);
    cache.addEvent(eventNumbered(0));
    cache.addEvent(eventNumbered(1));
    cache.persist();
    const QByteArray before = fileBytes(filePath());
    const LogCapture log;
    cache.addEvent(eventNumbered(2));
    {
        const FileSizeLimit disk(before.size());
        cache.persist();
    }

    EXPECT_EQ(fileBytes(filePath()), before);
    EXPECT_TRUE(log.text().contains(QStringLiteral("File too large"))) << log.text().toStdString();
    EXPECT_EQ(storedEvents(), (QList<ClientEvent>{eventNumbered(0), eventNumbered(1)}));

    cache.persist();
    EXPECT_EQ(storedEvents(), cache.events());
}

struct UnreadableFileCase {
    const char* name;
    QByteArray content;
    // Why it is moved aside; empty: it holds no event and stays until the next save.
    const char* reason;
};

class UnreadableFileTest : public EventFileCacheTest,
                           public testing::WithParamInterface<UnreadableFileCase> {};

// What is no queue is kept aside whole, with a line that says why, rather than written over.
TEST_P(UnreadableFileTest, ReadsAsEmptyIsKeptAsideAndIsReplacedOnTheNextSave) {
    const UnreadableFileCase& c = GetParam();
    writeFile(c.content);
    const LogCapture log;
    EventFileCache cache(kFile);
    EXPECT_TRUE(cache.isEmpty());
    const bool movedAside = *c.reason != '\0';
    EXPECT_EQ(fileBytes(filePath() + QStringLiteral(".aside")), movedAside ? c.content : QByteArray());
    EXPECT_EQ(log.text().contains(QStringLiteral("Event queue file ") + QString::fromUtf8(c.reason)),
              movedAside)
        << log.text().toStdString();

    cache.addEvent(eventNumbered(9));
    cache.persist();
    EXPECT_EQ(storedEvents(), QList<ClientEvent>{eventNumbered(9)});
}

const QByteArray kValidFile =
    R"({"events":[{"eventId":1,"timestamp":1700000000001,"type":"call","data":"1"}]})";

// A hundred events as the cache writes them.
QByteArray aHundredEvents() {
    QJsonArray entries;
    for (qint64 eventId = 1; eventId <= 100; ++eventId) {
        const ClientEvent event = eventNumbered(eventId);
        entries.append(QJsonObject{{QStringLiteral("eventId"), event.eventId},
                                   {QStringLiteral("timestamp"), event.timestamp.toMSecsSinceEpoch()},
                                   {QStringLiteral("type"), event.type},
                                   {QStringLiteral("data"), event.data}});
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("events"), entries}}).toJson(QJsonDocument::Compact);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableFileTest,
    testing::Values(UnreadableFileCase{"Truncated", kValidFile.first(kValidFile.size() / 2), "is damaged"},
                    UnreadableFileCase{"AHundredEventsCutByOneByte", aHundredEvents().chopped(1),
                                       "is damaged"},
                    UnreadableFileCase{"Garbage", QByteArray("\x00\x13\xff binary plist?", 17), "is damaged"},
                    UnreadableFileCase{"Empty", QByteArray(), ""},
                    UnreadableFileCase{"ArrayAtTheTop", QByteArray("[1, 2, 3]"), "is damaged"},
                    UnreadableFileCase{"EventsOfWrongKinds",
                                       QByteArray(R"({"events":[7,"x",{"eventId":"1","timestamp":2}]})"), ""},
                    UnreadableFileCase{"PastTheBound",
                                       QByteArray(R"({"events":[],"pad":")") +
                                           QByteArray(EventFileCache::kMaximumFileBytes, 'x') + "\"}",
                                       "is too large"}),
    [](const testing::TestParamInfo<UnreadableFileCase>& info) { return std::string(info.param.name); });

struct NotAFileCase {
    const char* name;
    void (*make)(const QString& path);
};

class NotAFileTest : public EventFileCacheTest, public testing::WithParamInterface<NotAFileCase> {};

// A device in the file's place is not read without end, nor a folder taken for the queue.
TEST_P(NotAFileTest, IsMovedAsideAndTheQueueStartsEmpty) {
    GetParam().make(filePath());
    const LogCapture log;
    EventFileCache cache(kFile);
    EXPECT_TRUE(cache.isEmpty());
    EXPECT_TRUE(log.text().contains(QStringLiteral("moved aside"))) << log.text().toStdString();

    cache.addEvent(eventNumbered(9));
    cache.persist();
    EXPECT_EQ(storedEvents(), QList<ClientEvent>{eventNumbered(9)});
}

INSTANTIATE_TEST_SUITE_P(Things, NotAFileTest,
                         testing::Values(NotAFileCase{"ALinkToADeviceWithoutEnd",
                                                      [](const QString& path) {
                                                          QFile::link(QStringLiteral("/dev/zero"), path);
                                                      }},
                                         NotAFileCase{"AFolder",
                                                      [](const QString& path) {
                                                          QDir().mkpath(path);
                                                      }}),
                         [](const testing::TestParamInfo<NotAFileCase>& info) {
                             return std::string(info.param.name);
                         });

// A save never writes a file the next start would not read: the oldest events are left out.
TEST_F(EventFileCacheTest, AQueueLongerThanItsFileHoldsLeavesOutTheOldestEvents) {
    const QString data(4096, QLatin1Char('d'));
    const qint64 added = EventFileCache::kMaximumFileBytes / data.size() + 3;
    EventFileCache cache(kFile);
    for (qint64 eventId = 0; eventId < added; ++eventId)
        cache.addEvent(
            {eventId, QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC), QStringLiteral("show"), data});
    const LogCapture log;
    cache.persist();

    EXPECT_LE(fileBytes(filePath()).size(), EventFileCache::kMaximumFileBytes);
    ASSERT_LT(cache.count(), added);
    EXPECT_EQ(cache.events().first().eventId, added - cache.count());
    EXPECT_EQ(cache.events().last().eventId, added - 1);
    EXPECT_EQ(storedEvents(), cache.events());
    EXPECT_TRUE(log.text().contains(QStringLiteral("oldest events are left out")))
        << log.text().toStdString();
}

// No file descriptor left at the start: what is queued meanwhile is not saved over the file, which is
// read before the next save that can be made, its events kept ahead of the new ones.
TEST_F(EventFileCacheTest, AFileThatCouldNotBeReadIsReadBeforeItIsWritten) {
    DescriptorLimit::expectInAProcessOfItsOwn([this] {
        const QByteArray stored = aHundredEvents();
        writeFile(stored);
        const LogCapture log;
        std::optional<EventFileCache> cache;
        {
            const DescriptorLimit noDescriptors;
            cache.emplace(kFile);
            cache->addEvent(eventNumbered(101));
            cache->persist();
        }
        EXPECT_EQ(cache->count(), 1);
        EXPECT_EQ(fileBytes(filePath()), stored);
        EXPECT_TRUE(log.text().contains(QStringLiteral("Too many open files"))) << log.text().toStdString();

        cache->addEvent(eventNumbered(102));
        cache->persist();
        EXPECT_EQ(cache->count(), 102);
        EXPECT_EQ(cache->events().first(), eventNumbered(1));
        EXPECT_EQ(cache->events().last(), eventNumbered(102));
        EXPECT_EQ(storedEvents(), cache->events());
    });
}

// A save killed midway leaves its temporary file beside the queue's; the next start removes it and
// no other file of the Documents folder.
TEST_F(EventFileCacheTest, StartingRemovesWhatAKilledSaveLeftAndNothingElse) {
    const QDir documents(m_environment.documentsDirectory());
    ASSERT_NO_FATAL_FAILURE(killAWriteMidway(documents.filePath(kFile)));
    writeFileBytes(documents.filePath(QStringLiteral("keepme.sqlite")), "SQLite format 3");

    const EventFileCache cache(kFile);
    EXPECT_EQ(documents.entryList(QDir::Files), QStringList{QStringLiteral("keepme.sqlite")});
}
