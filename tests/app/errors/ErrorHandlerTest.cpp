/*
 * Tests ErrorHandler::handleError and errorHasMessage through the alert that handleError shows. A
 * parameterized table of plain errors checks, for each one, an empty title, the expected message,
 * a single "Close" button, and that Close runs the close block once and opens nothing. Separate
 * cases check the forced upgrade, whose only button opens the store page and skips the close
 * block. Escape cases and a case where the error's own contents cannot change the forced upgrade
 * text complete the file.
 */
#include <gtest/gtest.h>

#include "../AlertTest.h"
#include "app/errors/ErrorHandler.h"
#include "client/config/Constants.h"
#include "client/request/ErrorFactory.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"
#include "support/KeyPress.h"

using foundation::Strings;

using foundation::Error;

namespace {

// The error domains are turned into QStrings once, for building the cases' errors.
const QString kHttp = QString::fromLatin1(ErrorFactory::kHttpErrorDomain);
const QString kMarshaling = QString::fromLatin1(ErrorFactory::kMarshalingErrorDomain);

class ErrorHandlerTest : public AlertTest {
protected:
    // This counts how often the close block passed to handleError runs. Close should bring it to
    // 1, while Update and an unanswered Escape leave it at 0.
    int closeBlockRuns = 0;
};

// The expected text is the localized "ErrorOldVersionForce" template filled with the app's display
// name.
QString forcedUpgradeText() {
    return foundation::Format::fill(Strings::localized("ErrorOldVersionForce"),
                                    {foundation::Bundle::displayName()});
}

// Each row of the table holds a builder for the error, the text the alert should show, and what
// errorHasMessage should return.
struct PlainErrorCase {
    const char* name;
    Error (*make)();
    QString (*expectedMessage)();
    bool hasMessage;
};

class PlainErrorTest : public ErrorHandlerTest, public testing::WithParamInterface<PlainErrorCase> {};

TEST_P(PlainErrorTest, ShowsTheErrorsTextWithCloseWhichRunsTheCloseBlock) {
    const PlainErrorCase& c = GetParam();
    const Error error = c.make();
    // Only the "replyWithMessage" case expects true.
    EXPECT_EQ(ErrorHandler::errorHasMessage(error), c.hasMessage);

    ErrorHandler::handleError(error, [this] { ++closeBlockRuns; });
    AlertView* alert = shownAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->title().isEmpty());
    EXPECT_EQ(alert->message(), c.expectedMessage());
    EXPECT_FALSE(alert->message().isEmpty());
    EXPECT_EQ(buttonTitles(alert), QStringList{Strings::localized("Close")});
    // This keeps the button check from passing merely because both sides are empty strings.
    EXPECT_FALSE(Strings::localized("Close").isEmpty());

    alert->tapButton(0);
    EXPECT_EQ(closeBlockRuns, 1);
    EXPECT_TRUE(opener.opened().isEmpty());
}

// Each case's name field becomes the suffix of its test's name.
INSTANTIATE_TEST_SUITE_P(
    Errors, PlainErrorTest,
    testing::Values(
        PlainErrorCase{"timeout", &ErrorFactory::connectionError,
                       [] { return Strings::localized("ErrorConnectionTimedOutKey"); }, false},
        PlainErrorCase{"httpStatus", [] { return Error::withDescription(kHttp, 503, "Tjenesten er nede"); },
                       [] { return QStringLiteral("Tjenesten er nede"); }, false},
        // Only the forced upgrade's code in the HTTP domain leads to the store.
        PlainErrorCase{"upgradeCodeInOtherDomain",
                       [] { return Error::withDescription(kMarshaling, 1002, "results.none"); },
                       [] { return QStringLiteral("results.none"); }, false},
        PlainErrorCase{"replyWithMessage",
                       [] {
                           // Result code 2 with a non-empty text counts as a message and shows
                           // that text. In the empty and null text cases below, the code string
                           // "server.error" is shown instead.
                           return ErrorFactory::marshalingErrorWithResultCode(2, "results.none",
                                                                              "Ingen treff på søket");
                       },
                       [] { return QStringLiteral("Ingen treff på søket"); }, true},
        PlainErrorCase{"replyWithEmptyMessage",
                       [] { return ErrorFactory::marshalingErrorWithResultCode(2, "server.error", ""); },
                       [] { return QStringLiteral("server.error"); }, false},
        PlainErrorCase{
            "replyWithoutMessage",
            [] { return ErrorFactory::marshalingErrorWithResultCode(2, "server.error", QString()); },
            [] { return QStringLiteral("server.error"); }, false},
        // An underlying error object rather than the reply's text is no message to show.
        PlainErrorCase{"underlyingErrorObject",
                       [] {
                           // The description key supplies the shown text, while the underlying key
                           // carries a nested map with its own code.
                           return Error(kHttp, 1001,
                                        {{foundation::kLocalizedDescriptionKey, "Tidsavbrudd"},
                                         {foundation::kUnderlyingErrorKey, QVariantMap{{"code", -1001}}}});
                       },
                       [] { return QStringLiteral("Tidsavbrudd"); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a close block, tapping the alert's only button just dismisses it.
TEST_F(ErrorHandlerTest, ClosingAnAlertShownWithoutCloseBlockDoesNothingFurther) {
    ErrorHandler::handleError(ErrorFactory::connectionError());
    AlertView* alert = shownAlert();
    ASSERT_NE(alert, nullptr);
    alert->tapButton(0);
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    EXPECT_TRUE(opener.opened().isEmpty());
}

TEST_F(ErrorHandlerTest, ForcedUpgradeOffersOnlyUpdateWhichOpensTheStorePage) {
    ErrorHandler::handleError(ErrorFactory::forcedUpgradeError(), [this] { ++closeBlockRuns; });
    AlertView* alert = shownAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->title().isEmpty());
    EXPECT_EQ(alert->message(), forcedUpgradeText());
    EXPECT_TRUE(alert->message().contains(foundation::Bundle::displayName()));
    EXPECT_FALSE(Strings::localized("Update").isEmpty());
    EXPECT_EQ(buttonTitles(alert), QStringList{Strings::localized("Update")});
    // A cancel index of -1 means the alert has no cancel button, only "Update".
    EXPECT_EQ(alert->cancelButtonIndex(), -1);

    alert->tapButton(0);
    EXPECT_EQ(opener.opened(), QList<QUrl>{QUrl(Constants::appStoreUrl())});
    // Update opens the store page without running the close block.
    EXPECT_EQ(closeBlockRuns, 0);
}

// closes tells whether Escape should dismiss the alert and run the close block.
struct EscapeCase {
    const char* name;
    Error (*make)();
    bool closes;
};

class ErrorAlertEscapeTest : public ErrorHandlerTest, public testing::WithParamInterface<EscapeCase> {};

// Escape taps the button that only closes: "Close" on an error's alert. The forced upgrade has none
// (its one button, "Update", opens the store page), so Escape taps nothing and it stays.
TEST_P(ErrorAlertEscapeTest, EscapeClosesAnErrorButNeverOpensTheStorePage) {
    const EscapeCase& c = GetParam();
    // A key window is made visible so that the key press has a place to arrive.
    ui::Window window;
    window.makeKeyAndVisible();
    ErrorHandler::handleError(c.make(), [this] { ++closeBlockRuns; });

    pressIn(window, Qt::Key_Escape);
    EXPECT_EQ(ui::DialogView::shownDialogs().isEmpty(), c.closes);
    // The close block runs once exactly when the alert closed.
    EXPECT_EQ(closeBlockRuns, c.closes ? 1 : 0);
    EXPECT_TRUE(opener.opened().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Errors, ErrorAlertEscapeTest,
                         testing::Values(EscapeCase{"timeout", &ErrorFactory::connectionError, true},
                                         EscapeCase{"forcedUpgrade", &ErrorFactory::forcedUpgradeError,
                                                    false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ErrorHandlerTest, ForcedUpgradeShowsItsOwnTextWhateverTheErrorCarries) {
    // The HTTP domain with code 1002 is enough, so even an underlying entry holding other text
    // still shows the forced upgrade text.
    ErrorHandler::handleError(Error(kHttp, 1002, {{foundation::kUnderlyingErrorKey, "Oppdater nå"}}));
    AlertView* alert = shownAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), forcedUpgradeText());
}

} // namespace
