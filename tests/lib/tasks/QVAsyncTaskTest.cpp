/*
 * Tests the async task runner: a block runs on a shared queue of worker threads, and its result
 * goes to the finish or error callback on the GUI thread. The task leaves the active list when it
 * ends or is cancelled. Outcome records what each callback got and whether it ran on the GUI
 * thread. FullQueueTest fills all ten queue threads with held tasks to show that an eleventh waits
 * and that cancelling it before it starts keeps its block from running. TearDown drains the queue
 * so no delivery outlives its Outcome.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>

#include "support/EventLoop.h"
#include "lib/QVAsyncTask.h"

using foundation::Error;

namespace {

constexpr int kMaxRunning = 10;
// Only guards against a hang; no test depends on how long anything takes.
constexpr int kLimitMs = 10000;

bool isGuiThread() {
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

bool isActive(const std::shared_ptr<QVAsyncTask>& task) {
    return QVAsyncTask::activeTaskList().contains(task);
}

// Lets every queued block end and delivers what they posted to the GUI thread.
void drainQueue() {
    // The order matters: results reach the callbacks through events posted when blocks end, so
    // sending before waiting could miss them.
    QVAsyncTask::sharedTaskQueue()->waitForDone(kLimitMs);
    QCoreApplication::sendPostedEvents();
}

// What the callbacks of one task received, and on which thread.
struct Outcome {
    QVariantList finished;
    QList<Error> errors;
    bool allOnGuiThread = true;

    QVAsyncTask::FinishBlock finishBlock() {
        // The block captures this, so the Outcome must outlive every task holding it; the
        // fixture's TearDown drain keeps that true.
        return [this](const QVariant& result) {
            allOnGuiThread = allOnGuiThread && isGuiThread();
            finished.append(result);
        };
    }
    QVAsyncTask::ErrorBlock errorBlock() {
        return [this](const Error& error) {
            allOnGuiThread = allOnGuiThread && isGuiThread();
            errors.append(error);
        };
    }
    bool nothingDelivered() const { return finished.isEmpty() && errors.isEmpty(); }
};

const Error kLookupFailed(QStringLiteral("lookup"), 404);

struct DeliveryCase {
    const char* name;
    QVariant result;
    bool withFinishBlock;
    bool withErrorBlock;
    QVariantList expectedFinished;
    QList<Error> expectedErrors;
};

// Gives each test the callbacks' record and lets no delivery outlive it.
class TaskTest : public testing::Test {
protected:
    void TearDown() override { drainQueue(); }

    Outcome m_outcome;
};

class DeliveryTest : public TaskTest, public testing::WithParamInterface<DeliveryCase> {};

} // namespace

TEST_P(DeliveryTest, HandsTheResultToTheRightCallbackOnTheGuiThreadAndEnds) {
    const DeliveryCase& c = GetParam();
    const QVariant result = c.result;
    // The block returns the case's value; an Error wrapped in a QVariant goes to the error
    // callback instead of the finish one.
    const auto task = QVAsyncTask::startAsyncBlock([result] { return result; },
                                                   c.withFinishBlock ? m_outcome.finishBlock() : nullptr,
                                                   c.withErrorBlock ? m_outcome.errorBlock() : nullptr);
    EXPECT_TRUE(isActive(task));

    ASSERT_TRUE(processEventsUntil([&] { return !isActive(task); }, kLimitMs));
    EXPECT_EQ(m_outcome.finished, c.expectedFinished);
    EXPECT_EQ(m_outcome.errors, c.expectedErrors);
    EXPECT_TRUE(m_outcome.allOnGuiThread);
}

// A null QVariant still counts as a result and goes to the finish callback. When the matching
// callback is absent, nothing reaches the other one either.
INSTANTIATE_TEST_SUITE_P(
    Results, DeliveryTest,
    testing::Values(
        DeliveryCase{"Value", QStringLiteral("1234"), true, true, {QStringLiteral("1234")}, {}},
        DeliveryCase{"Nothing", QVariant(), true, true, {QVariant()}, {}},
        DeliveryCase{"Error", QVariant::fromValue(kLookupFailed), true, true, {}, {kLookupFailed}},
        DeliveryCase{"ErrorWithoutErrorCallback", QVariant::fromValue(kLookupFailed), true, false, {}, {}},
        DeliveryCase{"ValueWithoutFinishCallback", QStringLiteral("1234"), false, true, {}, {}}),
    [](const testing::TestParamInfo<DeliveryCase>& info) { return std::string(info.param.name); });

TEST_F(TaskTest, CancelWhileRunningLetsTheBlockEndButDeliversNothing) {
    // started proves the block is running before the cancel, gate holds it there, and ended proves
    // it still ran to its end afterwards.
    QSemaphore started;
    QSemaphore gate;
    QSemaphore ended;
    const auto task = QVAsyncTask::startAsyncBlock(
        [&] {
            started.release();
            gate.acquire();
            ended.release();
            return QVariant(QStringLiteral("late"));
        },
        m_outcome.finishBlock(), m_outcome.errorBlock());
    ASSERT_TRUE(started.tryAcquire(1, kLimitMs));

    // Cancel takes the task off the active list at once, while its block is still held on the
    // gate.
    task->cancel();
    EXPECT_FALSE(isActive(task));
    gate.release();
    drainQueue();

    EXPECT_TRUE(ended.tryAcquire());
    EXPECT_TRUE(m_outcome.nothingDelivered());
}

TEST_F(TaskTest, CancelBetweenTheBlocksEndAndTheDeliveryDeliversNothing) {
    const auto task = QVAsyncTask::startAsyncBlock([] { return QVariant(QStringLiteral("late")); },
                                                   m_outcome.finishBlock(), m_outcome.errorBlock());
    // The block has ended here, but its result is not yet delivered because posted events are sent
    // only after the cancel.
    QVAsyncTask::sharedTaskQueue()->waitForDone(kLimitMs);

    task->cancel();
    QCoreApplication::sendPostedEvents();

    EXPECT_TRUE(m_outcome.nothingDelivered());
}

// Ten tasks that hold every thread of the shared queue until the gate opens.
class FullQueueTest : public TaskTest {
protected:
    void SetUp() override {
        // Each blocker signals that it started and then waits on the gate, so all ten queue
        // threads are held.
        for (int i = 0; i < kMaxRunning; ++i) {
            m_blockers.append(QVAsyncTask::startAsyncBlock(
                [this] {
                    m_blockersStarted.release();
                    m_gate.acquire();
                    return QVariant();
                },
                m_blockerOutcome.finishBlock()));
        }
        // Waiting for all ten starts makes sure the queue is full before a test adds the eleventh.
        ASSERT_TRUE(m_blockersStarted.tryAcquire(kMaxRunning, kLimitMs));
    }

    void TearDown() override {
        // The gate opens for all ten before the drain; otherwise the drain would wait on blockers
        // that never end.
        m_gate.release(kMaxRunning);
        TaskTest::TearDown();
    }

    std::shared_ptr<QVAsyncTask> startEleventh() {
        return QVAsyncTask::startAsyncBlock(
            [this] {
                m_eleventhStarted.release();
                return QVariant(QStringLiteral("eleventh"));
            },
            m_outcome.finishBlock(), m_outcome.errorBlock());
    }

    QList<std::shared_ptr<QVAsyncTask>> m_blockers;
    Outcome m_blockerOutcome;
    QSemaphore m_blockersStarted;
    QSemaphore m_gate;
    QSemaphore m_eleventhStarted;
};

TEST_F(FullQueueTest, EleventhTaskWaitsUntilOneOfTheTenEnds) {
    const auto eleventh = startEleventh();
    // 200 ms is only a short look to see that the eleventh has not started; passing does not prove
    // it never would.
    EXPECT_FALSE(m_eleventhStarted.tryAcquire(1, 200));

    // One release frees exactly one blocker, whose thread then runs the eleventh; so exactly one
    // blocker has delivered.
    m_gate.release();
    ASSERT_TRUE(m_eleventhStarted.tryAcquire(1, kLimitMs));
    ASSERT_TRUE(processEventsUntil([&] { return !m_outcome.finished.isEmpty(); }, kLimitMs));
    EXPECT_EQ(m_outcome.finished, QVariantList{QStringLiteral("eleventh")});
    EXPECT_EQ(m_blockerOutcome.finished.size(), 1);
}

TEST_F(FullQueueTest, CancelBeforeStartNeverRunsTheBlock) {
    const auto eleventh = startEleventh();
    eleventh->cancel();
    EXPECT_FALSE(isActive(eleventh));

    m_gate.release(kMaxRunning);
    drainQueue();

    EXPECT_FALSE(m_eleventhStarted.tryAcquire());
    EXPECT_TRUE(m_outcome.nothingDelivered());
    // All ten blockers still deliver, so cancelling the queued task leaves the others alone.
    EXPECT_EQ(m_blockerOutcome.finished.size(), kMaxRunning);
}
