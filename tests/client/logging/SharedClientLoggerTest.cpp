/*
 * Tests SharedClientLogger end to end against a local dev server that stands in for the upload
 * service. Each test logs events, runs the event loop or the manual clock, and then compares three
 * things: what the server recorded, the logger's in-memory queue, and the queue a fresh
 * EventFileCache reads from the file. Uploads start when the queue reaches its threshold, when the
 * app returns to the foreground, or on flushCacheAndSendEvents. restart() stands for a new launch,
 * so tests can check what survives on disk.
 */
#include <algorithm>

#include <QJsonObject>
#include <QSet>

#include <gtest/gtest.h>

#include "client/config/Constants.h"
#include "client/config/Settings.h"
#include "EventIds.h"
#include "client/logging/SharedClientLogger.h"
#include "devserver/DevServer.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/ManualClock.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Application.h"
#include "support/EventLoop.h"
#include "support/HookScope.h"
#include "support/LogCapture.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"
#include "support/ServicePaths.h"

namespace {

class SharedClientLoggerTest : public testing::Test {
protected:
    // The server must listen first, because its base URL goes into the bundle's constants. The
    // logger is built only after that, once BaseURL names the server.
    void SetUp() override {
        ASSERT_TRUE(m_server.listen());
        m_environment.useBundleWithConstants({{QStringLiteral("BaseURL"), m_server.baseUrl().toString()}});
        m_logger = std::make_unique<SharedClientLogger>();
    }

    // The old logger is destroyed before the new one is built, so the new one starts from whatever
    // the old one left on disk.
    void restart() {
        m_logger.reset();
        m_logger = std::make_unique<SharedClientLogger>();
    }

    void logEvents(int count) {
        for (int i = 0; i < count; ++i)
            m_logger->log().logWithType(QStringLiteral("call"), QString::number(i));
    }

    // Queues events as an earlier run left them, without sending any.
    void leaveQueuedEvents(int count) {
        // Raising the request limit above count means the queue-size trigger never starts an
        // upload. The persist is needed because events not yet saved are lost at a restart, as the
        // test further down shows.
        m_logger->networkWriter().setMaxRequestEventCount(count + 1);
        logEvents(count);
        m_logger->eventCache().persist();
        restart();
    }

    // The EXPECT turns a writer that never finishes into a test failure instead of a silent pass.
    void waitForUploadToEnd() {
        EXPECT_TRUE(processEventsUntil([this] { return !m_logger->networkWriter().hasUploadInFlight(); }));
    }

    int uploadCount() const { return m_server.requestCount(kUploadPath); }

    // Ids come from each event's "id" field, in the order the server recorded them across all
    // successful uploads.
    QList<qint64> uploadedIds() const {
        QList<qint64> ids;
        for (const QJsonObject& event : m_server.uploadedEvents())
            ids.append(event.value(QStringLiteral("id")).toInteger());
        return ids;
    }

    QList<qint64> queuedIds() const { return idsOf(m_logger->eventCache().events()); }
    // Reading a new cache on the same file name shows what the next launch would restore, not what
    // the live queue holds.
    QList<qint64> storedIds() const {
        return idsOf(EventFileCache(QStringLiteral("network_writer_event_cache")).events());
    }

    TestEnvironment m_environment;
    foundation::ManualClockScope m_time;
    devserver::DevServer m_server;
    std::unique_ptr<SharedClientLogger> m_logger;
};

// logged is how many events are logged; uploaded is how many the single upload should carry.
struct ThresholdCase {
    int logged;
    int uploaded;
};

class UploadThresholdTest : public SharedClientLoggerTest,
                            public testing::WithParamInterface<ThresholdCase> {};

} // namespace

// Events logged while an upload is in flight wait for a later trigger, however many there are.
TEST_P(UploadThresholdTest, SendsTheFirstEightyOnceEightyAreQueued) {
    // For example, {81, 80} uploads ids 0 to 79 and leaves id 80 queued, while {79, 0} uploads
    // nothing. The extra 20 of event processing give any wrong second upload time to show up.
    logEvents(GetParam().logged);
    waitForUploadToEnd();
    processEventsFor(20);

    EXPECT_EQ(uploadCount(), GetParam().uploaded > 0 ? 1 : 0);
    EXPECT_EQ(uploadedIds(), idRange(0, GetParam().uploaded));
    EXPECT_EQ(queuedIds(), idRange(GetParam().uploaded, GetParam().logged - GetParam().uploaded));
}

INSTANTIATE_TEST_SUITE_P(Counts, UploadThresholdTest,
                         testing::Values(ThresholdCase{79, 0}, ThresholdCase{80, 80}, ThresholdCase{81, 80},
                                         ThresholdCase{200, 80}));

TEST_F(SharedClientLoggerTest, ReturningToTheForegroundSendsTheOldestEightyOfTheQueue) {
    leaveQueuedEvents(200);
    ASSERT_EQ(queuedIds(), idRange(0, 200));

    // storedIds matching queuedIds shows the file was rewritten after the sent events were
    // removed.
    foundation::NotificationCenter::defaultCenter().post(ui::kApplicationWillEnterForegroundNotification);
    EXPECT_TRUE(processEventsUntil([this] { return uploadCount() == 1; }));
    waitForUploadToEnd();

    EXPECT_EQ(uploadedIds(), idRange(0, 80));
    EXPECT_EQ(queuedIds(), idRange(80, 120));
    EXPECT_EQ(storedIds(), idRange(80, 120));
}

TEST_F(SharedClientLoggerTest, UploadsTheEventsAsTheServiceExpectsThem) {
    // The bounds use the real clock, so the uploaded time comes from wall-clock time and not from
    // the manual clock.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    logEvents(80);
    waitForUploadToEnd();

    const QList<devserver::RecordedRequest> requests = m_server.requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, kUploadPath + QLatin1Char('/') + Settings::uuid());
    const QJsonObject last = m_server.uploadedEvents().value(79);
    EXPECT_EQ(last.value(QStringLiteral("type")).toString(), QStringLiteral("call"));
    EXPECT_EQ(last.value(QStringLiteral("data")).toString(), QStringLiteral("79"));
    const qint64 time = last.value(QStringLiteral("time")).toInteger();
    EXPECT_GE(time, before);
    EXPECT_LE(time, QDateTime::currentMSecsSinceEpoch());
}

// The 100 extra events reach the threshold again, and the explicit flush asks again. Neither
// starts a second request while the first is open.
TEST_F(SharedClientLoggerTest, NoSecondUploadStartsWhileOneIsInFlight) {
    logEvents(80);
    ASSERT_TRUE(m_logger->networkWriter().hasUploadInFlight());
    logEvents(100);
    m_logger->flushCacheAndSendEvents();
    waitForUploadToEnd();
    processEventsFor(20);

    EXPECT_EQ(uploadCount(), 1);
    EXPECT_EQ(uploadedIds(), idRange(0, 80));
}

struct OutcomeCase {
    const char* name;
    devserver::Fault fault;
    int queuedAfterwards;
};

class UploadOutcomeTest : public SharedClientLoggerTest, public testing::WithParamInterface<OutcomeCase> {};

// With 90 logged, the upload carries ids 0 to 79. Success leaves 10 queued, idRange(80, 10); every
// fault leaves all 90.
TEST_P(UploadOutcomeTest, SuccessRemovesTheSentEventsAndFailureKeepsThem) {
    m_server.pushFault(GetParam().fault);
    logEvents(90);
    waitForUploadToEnd();

    EXPECT_EQ(queuedIds(), idRange(90 - GetParam().queuedAfterwards, GetParam().queuedAfterwards));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, UploadOutcomeTest,
                         testing::Values(OutcomeCase{"Success", {}, 10},
                                         OutcomeCase{"ServerError", {.status = 500}, 90},
                                         OutcomeCase{"NotFound", {.status = 404}, 90},
                                         OutcomeCase{"DroppedConnection", {.dropConnection = true}, 90},
                                         OutcomeCase{"NotJson", {.body = QByteArray("<html>")}, 90}),
                         [](const testing::TestParamInfo<OutcomeCase>& info) {
                             return std::string(info.param.name);
                         });

// The upload's path ends in the installation id, and its query holds it again.
TEST_F(SharedClientLoggerTest, AFailedUploadLogsItsAddressWithoutTheInstallationId) {
    // The hook gives Log the service's path words for this test, so a logged address carries <id>
    // in place of the installation id.
    const HookScope<&foundation::Log::setPathWords> words(Constants::servicePathWords());
    const LogCapture log;
    m_server.pushFault({.dropConnection = true});
    logEvents(80);
    waitForUploadToEnd();

    // The expected line joins the base URL, the upload path without its first character, and the
    // placeholder.
    const QString failedUrl = m_server.baseUrl().toString() + kUploadPath.mid(1) + QStringLiteral("/<id>");
    EXPECT_TRUE(log.lines().contains(QStringLiteral("URL Failed: ") + failedUrl)) << log.text().toStdString();
    EXPECT_FALSE(log.text().contains(Settings::uuid()));
}

// The 503 request's events are not among the server's uploaded events. So two requests still yield
// ids 0 to 79 only once, and the queue ends empty.
TEST_F(SharedClientLoggerTest, AFailedUploadGoesAgainWithTheNextSend) {
    m_server.pushFault({.status = 503});
    logEvents(80);
    waitForUploadToEnd();
    m_logger->flushCacheAndSendEvents();
    waitForUploadToEnd();

    EXPECT_EQ(uploadCount(), 2);
    EXPECT_EQ(uploadedIds(), idRange(0, 80));
    EXPECT_TRUE(queuedIds().isEmpty());
}

// The five events left by the earlier run stay queued and stored, and nothing new is numbered.
TEST_F(SharedClientLoggerTest, DisabledNumbersQueuesAndSendsNothing) {
    leaveQueuedEvents(5);
    m_logger->log().setEnabled(false);
    logEvents(100);
    m_logger->flushCacheAndSendEvents();
    processEventsFor(20);

    EXPECT_EQ(uploadCount(), 0);
    EXPECT_EQ(queuedIds(), idRange(0, 5));
    EXPECT_EQ(storedIds(), idRange(0, 5));
    // The counter the earlier run stored, past its block.
    EXPECT_EQ(m_logger->log().nextId(), ClientEventLogger::kReservedIds);
}

// Advancing by the persist delay saves ids 0 and 1. Id 2 is logged after that save and is lost at
// the restart. The new launch numbers from the reserved block's end, never from 2.
TEST_F(SharedClientLoggerTest, EventsNotYetSavedAreLostAtARestartButTheirIdsAreNotReused) {
    logEvents(2);
    m_time.clock.advance(EventFileCache::kSchedulePersistDelayMs);
    logEvents(1);
    restart();
    logEvents(1);

    EXPECT_EQ(queuedIds(), (QList<qint64>{0, 1, ClientEventLogger::kReservedIds}));
}

// A defaults file found damaged at every start loses the counter each time, whatever is saved first (the
// installation id). The ids still move on past every one given before, so no two queued events share
// one, and an upload takes away only what it sent.
TEST_F(SharedClientLoggerTest, StartsOnADamagedDefaultsFileGiveNoIdTwice) {
    // Each start saves the queue, damages the defaults, reloads them, and saves the installation
    // id first. One event is logged per start: 1 + 12 = 13 in all.
    const LogCapture log;
    logEvents(1);
    for (int start = 0; start < 12; ++start) {
        m_logger->eventCache().persist();
        writeFileBytes(m_environment.userDefaultsFile(), "damaged");
        foundation::UserDefaults::setStandardStoreFile(m_environment.userDefaultsFile());
        Settings::uuid();
        restart();
        logEvents(1);
    }
    m_logger->eventCache().persist();
    restart();

    const QList<qint64> ids = queuedIds();
    ASSERT_EQ(ids.size(), 13);
    EXPECT_TRUE(std::is_sorted(ids.cbegin(), ids.cend()));
    EXPECT_EQ(QSet<qint64>(ids.cbegin(), ids.cend()).size(), ids.size()) << testing::PrintToString(ids);
    // Index 1 is the first id given after a damaged start.
    EXPECT_GE(ids.value(1), ClientEventLogger::kIdsPastALostCounter);
    // A limit of five makes the upload take exactly the five oldest ids.
    m_logger->networkWriter().setMaxRequestEventCount(5);
    m_logger->flushCacheAndSendEvents();
    waitForUploadToEnd();
    EXPECT_EQ(uploadedIds(), ids.first(5));
    EXPECT_EQ(queuedIds(), ids.mid(5));
}

class LifecycleSaveTest : public SharedClientLoggerTest, public testing::WithParamInterface<QString> {};

// The app may end without ending the shared logger: the queue is saved, beside a counter past every id
// given out.
TEST_P(LifecycleSaveTest, EventsLoggedJustBeforeAreInTheFileAtTheNextLaunch) {
    // Three events fit inside the first block, so the counter on disk is exactly kReservedIds. The
    // notification alone must save both that counter and the queue.
    logEvents(3);
    foundation::NotificationCenter::defaultCenter().post(GetParam());
    EXPECT_EQ(m_environment.userDefaultOnDisk(QStringLiteral("sharedLogger_nextid")).toLongLong(),
              ClientEventLogger::kReservedIds);
    restart();

    EXPECT_EQ(queuedIds(), idRange(0, 3));
}

INSTANTIATE_TEST_SUITE_P(Notifications, LifecycleSaveTest,
                         testing::Values(ui::kApplicationDidEnterBackgroundNotification,
                                         ui::kApplicationWillTerminateNotification),
                         [](const testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });
