#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "client/logging/EventFileCache.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/ManualClock.h"
#include "support/FileSizeLimit.h"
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

TEST_F(EventFileCacheTest, RestoresTheQueueAndRemovesEveryEventOfAnId) {
    EventFileCache cache(kFile);
    for (qint64 eventId : {4, 5, 4, 6})
        cache.addEvent(eventNumbered(eventId));
    cache.persist();

    EventFileCache restored(kFile);
    EXPECT_EQ(restored.events(), cache.events());
    restored.removeEventById(4);
    EXPECT_EQ(restored.events(), (QList<ClientEvent>{eventNumbered(5), eventNumbered(6)}));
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
};

class UnreadableFileTest : public EventFileCacheTest,
                           public testing::WithParamInterface<UnreadableFileCase> {};

TEST_P(UnreadableFileTest, ReadsAsEmptyAndIsReplacedOnTheNextSave) {
    writeFile(GetParam().content);
    EventFileCache cache(kFile);
    EXPECT_TRUE(cache.isEmpty());

    cache.addEvent(eventNumbered(9));
    cache.persist();
    EXPECT_EQ(storedEvents(), QList<ClientEvent>{eventNumbered(9)});
}

const QByteArray kValidFile =
    R"({"events":[{"eventId":1,"timestamp":1700000000001,"type":"call","data":"1"}]})";

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableFileTest,
    testing::Values(UnreadableFileCase{"Truncated", kValidFile.first(kValidFile.size() / 2)},
                    UnreadableFileCase{"Garbage", QByteArray("\x00\x13\xff binary plist?", 17)},
                    UnreadableFileCase{"Empty", QByteArray()},
                    UnreadableFileCase{"ArrayAtTheTop", QByteArray("[1, 2, 3]")},
                    UnreadableFileCase{"EventsOfWrongKinds",
                                       QByteArray(R"({"events":[7,"x",{"eventId":"1","timestamp":2}]})")}),
    [](const testing::TestParamInfo<UnreadableFileCase>& info) { return std::string(info.param.name); });

// A save killed midway leaves its temporary file beside the queue's; the next start removes it and
// no other file of the Documents folder.
TEST_F(EventFileCacheTest, StartingRemovesWhatAKilledSaveLeftAndNothingElse) {
    const QDir documents(m_environment.documentsDirectory());
    writeFileBytes(documents.filePath(kFile + QStringLiteral(".zzzZZZ")), "{\"events\":[");
    writeFileBytes(documents.filePath(QStringLiteral("keepme.sqlite")), "SQLite format 3");

    const EventFileCache cache(kFile);
    EXPECT_EQ(documents.entryList(QDir::Files), QStringList{QStringLiteral("keepme.sqlite")});
}
