/*
 * Runs a helper program as a child process with a fresh documents folder, waits until it prints
 * "queued", then sends it one termination signal. The child must exit normally with code 0.
 * Afterwards the test reads the event cache and expects exactly the one "startup" event the child
 * queued. The test is parameterized over SIGTERM, SIGINT and SIGHUP, and each case's name becomes
 * the test name suffix.
 */
#include <csignal>

#include <gtest/gtest.h>

#include <QProcess>

#include "client/logging/EventFileCache.h"
#include "support/TestEnvironment.h"

namespace {

// One signal case: the name is the parameter's test name suffix and the number is passed to
// kill().
struct Ending {
    const char* name;
    int signalNumber;
};

class TerminationSignalTest : public testing::TestWithParam<Ending> {};

} // namespace

// A desktop that logs out, `kill` and Ctrl-C end the app through its terminate step, which saves the
// usage events still waiting for their delayed save.
TEST_P(TerminationSignalTest, EndsTheAppInOrderAndKeepsTheQueuedEvents) {
    const TestEnvironment environment;
    QProcess child;
    child.start(QStringLiteral(SIGNALLED_CHILD), {environment.documentsDirectory()});
    // Times out after 30 seconds; on failure, the child's stderr is printed so a startup error is
    // visible.
    ASSERT_TRUE(child.waitForReadyRead(30000)) << child.readAllStandardError().toStdString();
    // Waiting for this line keeps the signal from arriving before the event is queued, which would
    // leave nothing to save.
    ASSERT_EQ(child.readLine().trimmed(), "queued");

    ASSERT_EQ(::kill(pid_t(child.processId()), GetParam().signalNumber), 0);
    ASSERT_TRUE(child.waitForFinished(30000));
    // A process ended by a signal's default action is reported as a crash exit, so a normal exit
    // with code 0 shows the signal went through the handled shutdown path.
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << child.readAllStandardError().toStdString();
    EXPECT_EQ(child.exitCode(), 0);

    // The child's clock never advances, so the delayed save never runs; a single stored event
    // means only the save at termination wrote it.
    const QList<ClientEvent> stored = EventFileCache(QStringLiteral("network_writer_event_cache")).events();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().type, "startup");
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalTest,
                         testing::Values(Ending{"Logout", SIGTERM}, Ending{"Interrupt", SIGINT},
                                         Ending{"HangUp", SIGHUP}),
                         [](const testing::TestParamInfo<Ending>& info) {
                             return std::string(info.param.name);
                         });
