/*
 * Checks that a LogCapture whose owning function is cut short by a fatal assertion stops capturing
 * when it goes out of scope, so later messages reach whatever Qt message handler is installed
 * instead.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QScopeGuard>

#include "platform/foundation/Log.h"
#include "support/LogCapture.h"

namespace {

QStringList s_systemLogLines;

void recordSystemLog(QtMsgType, const QMessageLogContext&, const QString& message) {
    s_systemLogLines.append(message);
}

void failAnAssertionWhileCapturing() {
    const LogCapture log;
    foundation::Log::debug(QStringLiteral("captured"));
    ASSERT_TRUE(log.lines().isEmpty()) << "the case ends here";
}

} // namespace

// A case that ends at a failed assertion leaves no sink behind that points into it.
TEST(LogCaptureTest, ACaseEndedEarlyHandsTheLogBackToTheSystem) {
    // EXPECT_FATAL_FAILURE runs the helper and requires the fatal failure carrying this text, so
    // the failure does not fail this test itself.
    EXPECT_FATAL_FAILURE(failAnAssertionWhileCapturing(), "the case ends here");

    s_systemLogLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(&recordSystemLog);
    // Reinstalls the earlier handler when the test ends, even if the expectation below fails.
    const auto restoreHandler = qScopeGuard([previous] { qInstallMessageHandler(previous); });
    foundation::Log::debug(QStringLiteral("after the case"));
    EXPECT_EQ(s_systemLogLines, QStringList{QStringLiteral("after the case")});
}
