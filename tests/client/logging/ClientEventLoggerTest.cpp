#include <limits>
#include <stdexcept>

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

#include "EventIds.h"
#include "client/config/Settings.h"
#include "client/logging/ClientEventLogger.h"
#include "platform/foundation/Exception.h"
#include "platform/foundation/UserDefaults.h"
#include "support/DescriptorLimit.h"
#include "support/FileSizeLimit.h"
#include "support/LogCapture.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"
#include "support/UnprivilegedUser.h"

namespace {

const QString kKey = QStringLiteral("testLogger");
const QString kNextIdKey = kKey + QStringLiteral("_nextid");
const QDateTime kNow = QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC);

class FixedTimeSource : public TimeSource {
public:
    QDateTime now() const override { return kNow; }
};

class RecordingWriter : public ClientEventWriter {
public:
    void writeEvent(const ClientEvent& event) override { events.append(event); }
    void setEnabled(bool value) override { enabled = value; }

    QList<ClientEvent> events;
    bool enabled = true;
};

class ThrowingWriter : public ClientEventWriter {
public:
    explicit ThrowingWriter(bool foundationException)
        : m_foundationException(foundationException) {}
    void writeEvent(const ClientEvent&) override {
        if (m_foundationException)
            throw foundation::Exception(QStringLiteral("Broken"), QStringLiteral("writer failed"));
        throw std::runtime_error("writer failed");
    }
    void setEnabled(bool) override {}

private:
    bool m_foundationException;
};

class ClientEventLoggerTest : public testing::Test {
protected:
    std::unique_ptr<ClientEventLogger> makeLogger() {
        auto logger = std::make_unique<ClientEventLogger>(kKey, std::make_unique<FixedTimeSource>());
        logger->addWriter(&m_writer);
        return logger;
    }

    TestEnvironment m_environment;
    RecordingWriter m_writer;
};

} // namespace

// A restart goes on from the stored counter, past the block the last run reserved: the counter never
// goes down.
TEST_F(ClientEventLoggerTest, NumbersFromZeroAndGoesOnPastTheStoredCounterAfterARestart) {
    makeLogger()->logWithType(QStringLiteral("call"), QStringLiteral("100"));
    makeLogger()->logWithType(QStringLiteral("sms"), QStringLiteral("101"));
    makeLogger()->logWithType(QStringLiteral("email"), QString());

    constexpr qint64 kBlock = ClientEventLogger::kReservedIds;
    EXPECT_EQ(idsOf(m_writer.events), (QList<qint64>{0, kBlock, 2 * kBlock}));
    EXPECT_EQ(m_environment.userDefaultOnDisk(kNextIdKey).toLongLong(), 3 * kBlock);
    const ClientEvent expected{kBlock, kNow, QStringLiteral("sms"), QStringLiteral("101")};
    EXPECT_EQ(m_writer.events[1], expected);
}

// A row scrolled into view logs an event: the counter is saved once per block of ids, never
// behind an id given out, so an app that crashes gives none of them out again.
TEST_F(ClientEventLoggerTest, TheCounterIsSavedOncePerBlockOfIdsAndAheadOfThem) {
    std::unique_ptr<ClientEventLogger> logger = makeLogger();
    QSet<qint64> savedCounters;
    for (qint64 event = 0; event <= ClientEventLogger::kReservedIds; ++event) {
        logger->logWithType(QStringLiteral("show"), QString::number(event));
        const qint64 saved = m_environment.userDefaultOnDisk(kNextIdKey).toLongLong();
        EXPECT_GT(saved, m_writer.events.last().eventId);
        savedCounters.insert(saved);
    }
    EXPECT_EQ(savedCounters.size(), 2);

    logger.reset();
    EXPECT_EQ(m_environment.userDefaultOnDisk(kNextIdKey).toLongLong(), 2 * ClientEventLogger::kReservedIds);
}

struct CounterCase {
    const char* name;
    // What the file's counter became while the logger used its block.
    qint64 storedMeanwhile;
    qint64 nextBlock;
};

class ClientEventLoggerCounterTest : public ClientEventLoggerTest,
                                     public testing::WithParamInterface<CounterCase> {};

// The next block starts at the larger of the stored and the held counter, whoever changed the file
// meanwhile: no id comes again and no smaller counter is stored.
TEST_P(ClientEventLoggerCounterTest, ABlockStartsPastTheStoredAndTheHeldCounter) {
    std::unique_ptr<ClientEventLogger> logger = makeLogger();
    for (qint64 event = 0; event < ClientEventLogger::kReservedIds; ++event)
        logger->logWithType(QStringLiteral("show"), QString::number(event));
    {
        foundation::UserDefaults other(m_environment.userDefaultsFile());
        other.setInteger(kNextIdKey, GetParam().storedMeanwhile);
        ASSERT_TRUE(other.synchronize());
    }

    logger->logWithType(QStringLiteral("call"), QStringLiteral("100"));

    EXPECT_EQ(m_writer.events.last().eventId, GetParam().nextBlock);
    EXPECT_EQ(m_environment.userDefaultOnDisk(kNextIdKey).toLongLong(),
              GetParam().nextBlock + ClientEventLogger::kReservedIds);
}

INSTANTIATE_TEST_SUITE_P(Counters, ClientEventLoggerCounterTest,
                         testing::Values(CounterCase{"MovedOn", 5000, 5000},
                                         CounterCase{"WentBack", 40, 100}),
                         [](const testing::TestParamInfo<CounterCase>& info) {
                             return std::string(info.param.name);
                         });

// The defaults were damaged and moved aside: the counter they held is lost, and what stands in for them
// (the INI file of earlier versions, or nothing) holds an older one. The ids move far past both, also
// where the installation id is saved first.
TEST_F(ClientEventLoggerTest, ACounterLostWithADamagedDefaultsFileMovesFarAhead) {
    makeLogger()->logWithType(QStringLiteral("call"), QStringLiteral("100"));
    ASSERT_EQ(m_environment.userDefaultOnDisk(kNextIdKey).toLongLong(), ClientEventLogger::kReservedIds);
    writeFileBytes(m_environment.userDefaultsFile(), "damaged");
    const LogCapture log;
    foundation::UserDefaults::setStandardStoreFile(m_environment.userDefaultsFile());
    Settings::uuid();

    makeLogger()->logWithType(QStringLiteral("sms"), QStringLiteral("101"));
    foundation::UserDefaults::setStandardStoreFile(m_environment.userDefaultsFile());
    makeLogger()->logWithType(QStringLiteral("email"), QString());

    constexpr qint64 kFarAhead = ClientEventLogger::kIdsPastALostCounter;
    EXPECT_EQ(idsOf(m_writer.events),
              (QList<qint64>{0, kFarAhead, kFarAhead + ClientEventLogger::kReservedIds}));
}

class DamagedCounterTest : public ClientEventLoggerTest, public testing::WithParamInterface<qint64> {};

// A stored counter no logger can have stored counts as damaged: the ids move far past where it should
// have been, and never below 0.
TEST_P(DamagedCounterTest, MovesTheIdsFarAhead) {
    foundation::UserDefaults::standard().setInteger(kNextIdKey, GetParam());
    ASSERT_TRUE(foundation::UserDefaults::standard().synchronize());

    makeLogger()->logWithType(QStringLiteral("call"), QStringLiteral("100"));
    makeLogger()->logWithType(QStringLiteral("sms"), QStringLiteral("101"));

    constexpr qint64 kFarAhead = ClientEventLogger::kIdsPastALostCounter;
    EXPECT_EQ(idsOf(m_writer.events),
              (QList<qint64>{kFarAhead, kFarAhead + ClientEventLogger::kReservedIds}));
}

INSTANTIATE_TEST_SUITE_P(Counters, DamagedCounterTest,
                         testing::Values(-5, ClientEventLogger::kLargestSoundCounter + 1,
                                         std::numeric_limits<qint64>::max() - 5));

// The counter's save is the one save of the defaults while the app runs. On a disk with room for half
// the file it stays as it was: the next start keeps the installation id and the person's choices.
TEST_F(ClientEventLoggerTest, ACounterSaveTheDiskHasNoRoomForLeavesTheDefaultsAsTheyWere) {
    const QString installation = Settings::uuid();
    foundation::UserDefaults::standard().setBool(QStringLiteral("SearchHistoryEnabled"), false);
    foundation::UserDefaults::standard().setBool(QStringLiteral("AnonymousDataEnabled"), true);
    foundation::UserDefaults::standard().synchronize();
    const QByteArray before = fileBytes(m_environment.userDefaultsFile());
    const LogCapture log;
    {
        const FileSizeLimit disk(before.size() / 2);
        makeLogger()->logWithType(QStringLiteral("call"), QStringLiteral("100"));
    }

    EXPECT_EQ(fileBytes(m_environment.userDefaultsFile()), before);
    EXPECT_TRUE(log.text().contains(QStringLiteral("File too large"))) << log.text().toStdString();
    foundation::UserDefaults::setStandardStoreFile(m_environment.userDefaultsFile());
    EXPECT_EQ(Settings::uuid(), installation);
    EXPECT_FALSE(Settings::isSearchHistoryEnabled());
    EXPECT_TRUE(Settings::isAnonymousDataEnabled());
}

// A full disk for a whole run that ends without the counter saved: no event went out with an id, so
// the next start, with room again, gives none out twice.
TEST_F(ClientEventLoggerTest, AnIdWhoseBlockCouldNotBeStoredIsNeverGivenOut) {
    const LogCapture log;
    {
        const FileSizeLimit disk(0);
        std::unique_ptr<ClientEventLogger> logger = makeLogger();
        for (int event = 0; event < 80; ++event)
            logger->logWithType(QStringLiteral("show"), QString::number(event));
    }
    makeLogger()->logWithType(QStringLiteral("call"), QStringLiteral("100"));

    const QList<qint64> ids = idsOf(m_writer.events);
    EXPECT_EQ(QSet<qint64>(ids.cbegin(), ids.cend()).size(), ids.size()) << testing::PrintToString(ids);
    EXPECT_TRUE(log.text().contains(QStringLiteral("not logged"))) << log.text().toStdString();
}

// The defaults could not be read when the logger started: it gives no id out until they can, and then
// goes on from the counter stored by the earlier starts.
TEST_F(ClientEventLoggerTest, ACounterTheDefaultsGiveOnlyLaterIsWhereTheIdsGoOn) {
    DescriptorLimit::expectInAProcessOfItsOwn([this] {
        foundation::UserDefaults::standard().setInteger(kNextIdKey, 500);
        ASSERT_TRUE(foundation::UserDefaults::standard().synchronize());
        const LogCapture log;
        std::unique_ptr<ClientEventLogger> logger;
        {
            const DescriptorLimit noDescriptors;
            foundation::UserDefaults::setStandardStoreFile(m_environment.userDefaultsFile());
            logger = makeLogger();
            logger->logWithType(QStringLiteral("call"), QStringLiteral("100"));
        }
        EXPECT_TRUE(m_writer.events.isEmpty());

        logger->logWithType(QStringLiteral("sms"), QStringLiteral("101"));
        ASSERT_EQ(m_writer.events.size(), 1);
    EXPECT_GE(m_writer.events.first().eventId, 500);
        EXPECT_GT(m_environment.userDefaultOnDisk(kNextIdKey).toLongLong(), 500);
    });
}

// With the configuration folder read-only no block of ids can be stored, and no event is logged: the log
// says so once, and again only when the cause changes (here the file may then not be read either), not at
// every event. Once a block can be stored, events are logged again, past the stored counter.
TEST_F(ClientEventLoggerTest, EventsWhoseIdsCannotBeStoredAreLoggedOncePerCause) {
    foundation::UserDefaults::standard().setInteger(kNextIdKey, 500);
    ASSERT_TRUE(foundation::UserDefaults::standard().synchronize());
    const QByteArray file = QFile::encodeName(m_environment.userDefaultsFile());
    const QByteArray folder = QFile::encodeName(QFileInfo(m_environment.userDefaultsFile()).path());
    const LogCapture log;
    {
        const UnprivilegedUser user(QString::fromUtf8(folder));
        if (!user.inForce())
            GTEST_SKIP() << "no unprivileged user";
        std::unique_ptr<ClientEventLogger> logger = makeLogger();
        ASSERT_EQ(::chmod(folder.constData(), 0500), 0);
        for (int event = 0; event < 3; ++event)
            logger->logWithType(QStringLiteral("show"), QString::number(event));
        ASSERT_EQ(::chmod(file.constData(), 0), 0);
        for (int event = 3; event < 5; ++event)
            logger->logWithType(QStringLiteral("show"), QString::number(event));
        ::chmod(file.constData(), 0600);
        ::chmod(folder.constData(), 0700);
        logger->logWithType(QStringLiteral("call"), QStringLiteral("100"));
    }

    ASSERT_EQ(m_writer.events.size(), 1);
    EXPECT_GE(m_writer.events.first().eventId, 500);
    EXPECT_EQ(log.lines().filter(QStringLiteral("not logged")).size(), 2) << log.text().toStdString();
}

TEST_F(ClientEventLoggerTest, LogsOncePerContextUntilTheContextIsReset) {
    const QString search = QStringLiteral("ctx-search");
    const QString details = QStringLiteral("ctx-details");
    std::unique_ptr<ClientEventLogger> logger = makeLogger();
    logger->logInContext(search, QStringLiteral("show"), QStringLiteral("1"));
    logger->logInContext(search, QStringLiteral("show"), QStringLiteral("1"));
    logger->logInContext(search, QStringLiteral("show"), QStringLiteral("2"));
    logger->logInContext(details, QStringLiteral("show"), QStringLiteral("1"));
    logger->resetContext(search);
    logger->logInContext(search, QStringLiteral("show"), QStringLiteral("1"));
    logger->logInContext(details, QStringLiteral("show"), QStringLiteral("1"));

    QStringList logged;
    for (const ClientEvent& event : m_writer.events)
        logged.append(event.data);
    EXPECT_EQ(logged, (QStringList{"1", "2", "1", "1"}));
}

TEST_F(ClientEventLoggerTest, DisabledNumbersNothingAndSwitchesTheWriters) {
    std::unique_ptr<ClientEventLogger> logger = makeLogger();
    logger->logWithType(QStringLiteral("call"), QString());
    logger->setEnabled(false);
    logger->logWithType(QStringLiteral("call"), QString());
    logger->logInContext(QStringLiteral("ctx-search"), QStringLiteral("show"), QStringLiteral("1"));
    EXPECT_FALSE(m_writer.enabled);

    logger->setEnabled(true);
    logger->logInContext(QStringLiteral("ctx-search"), QStringLiteral("show"), QStringLiteral("1"));

    EXPECT_TRUE(m_writer.enabled);
    EXPECT_EQ(idsOf(m_writer.events), (QList<qint64>{0, 1}));
    EXPECT_EQ(m_writer.events.last().type, QStringLiteral("show"));
}

class FailingWriterTest : public ClientEventLoggerTest, public testing::WithParamInterface<bool> {};

TEST_P(FailingWriterTest, AFailingWriterDoesNotStopTheOthers) {
    ThrowingWriter failing(GetParam());
    RecordingWriter after;
    auto logger = std::make_unique<ClientEventLogger>(kKey, std::make_unique<FixedTimeSource>());
    logger->addWriter(&failing);
    logger->addWriter(&after);

    logger->logWithType(QStringLiteral("call"), QString());
    logger->logWithType(QStringLiteral("sms"), QString());

    EXPECT_EQ(idsOf(after.events), (QList<qint64>{0, 1}));
}

INSTANTIATE_TEST_SUITE_P(ExceptionKinds, FailingWriterTest, testing::Bool());
