/*
 * Checks that a free-text search from the main menu ends in the right alert when its reply arrives
 * as chunks with an empty body. Each EmptyChunksCase gives a fault for the test server, a function
 * that builds the expected message, and the localized key of the expected button. The test queues
 * the fault before the search starts. It then builds the expected text as "message [button]" and
 * polls shownAlertText until the two match.
 */
#include <gtest/gtest.h>

#include "../RunningApp.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Strings.h"
#include "support/ServicePaths.h"

namespace {

using foundation::Strings;

// message is a function that is called inside the test body, so the localized text is looked up
// while the test runs and not when the case list is built.
struct EmptyChunksCase {
    const char* name;
    devserver::Fault fault;
    QString (*message)();
    const char* buttonKey;
};

// GoogleTest prints a parameter through PrintTo, so a failure names the case instead of dumping
// the struct's bytes.
void PrintTo(const EmptyChunksCase& emptyChunks, std::ostream* os) {
    *os << emptyChunks.name;
}

// The alert on screen once the searching spinner has gone, as "message [buttons]".
QString shownAlertText() {
    // With no alert showing this returns an empty string. The expected text always contains " ["
    // and "]", so an empty string never matches and waitFor keeps polling.
    const AlertView* alert = RunningApp::shownAlert();
    if (!alert)
        return {};
    QStringList buttons;
    // Button titles are joined in index order; a message M with one button titled Update gives "M
    // [Update]".
    for (int index = 0; index < alert->numberOfButtons(); ++index)
        buttons.append(alert->buttonTitleAtIndex(index));
    return alert->message() + QStringLiteral(" [") + buttons.join(QStringLiteral(", ")) + QLatin1Char(']');
}

class SearchReplyInEmptyChunksTest : public testing::TestWithParam<EmptyChunksCase> {};

} // namespace

// A search typed in the main menu whose answer comes in chunks that bring nothing: a content reply
// so is unreadable, while an error reply keeps the alert of its status.
TEST_P(SearchReplyInEmptyChunksTest, ShowsTheAlertOfTheReplysStatus) {
    RunningApp app;
    // The fault is queued before the search is typed, so it is in place when the search request is
    // sent.
    app.server.pushFault(GetParam().fault);
    app.searchFromMenu(QStringLiteral("pizza"));

    const QString expected = GetParam().message() + QStringLiteral(" [") +
                             Strings::localized(GetParam().buttonKey) + QLatin1Char(']');
    // On failure this prints whatever alert text was last seen, or nothing if no alert appeared.
    EXPECT_TRUE(app.waitFor([&expected] { return shownAlertText() == expected; }))
        << shownAlertText().toStdString();
}

// Both cases send an empty body on the free-text path with chunkSize set to "". A 403 carrying
// X-Client-Upgrade: force expects the forced-upgrade message and an Update button. The case with
// no status set expects the timed-out message and a Close button. Each test is named after its
// case.
INSTANTIATE_TEST_SUITE_P(
    Statuses, SearchReplyInEmptyChunksTest,
    testing::Values(EmptyChunksCase{"ForcedUpgrade",
                                    {.status = 403,
                                     .headers = {{"X-Client-Upgrade", "force"}},
                                     .body = QByteArray(),
                                     .pathPrefix = kFreeTextPath,
                                     .chunkSize = ""},
                                    [] {
                                        // Format::fill puts the app's display name into the
                                        // localized forced-upgrade template.
                                        return foundation::Format::fill(
                                            Strings::localized("ErrorOldVersionForce"),
                                            {foundation::Bundle::displayName()});
                                    },
                                    "Update"},
                    EmptyChunksCase{"Content",
                                    {.body = QByteArray(), .pathPrefix = kFreeTextPath, .chunkSize = ""},
                                    [] { return Strings::localized("ErrorConnectionTimedOutKey"); },
                                    "Close"}),
    [](const testing::TestParamInfo<EmptyChunksCase>& info) { return std::string(info.param.name); });
