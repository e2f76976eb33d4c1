/*
 * Exercises AlertView as built by its factory functions. The tests check which button titles
 * appear and in what order, which callback a tapped index runs, that dismissal closes without
 * running callbacks, and when a spinner alert spins. Buttons list the cancel title first, then
 * proceed, and an empty title leaves its button out. Tests that show an alert hold a
 * ManualClockScope while they run.
 */
#include <gtest/gtest.h>

#include "app/alerts/AlertView.h"
#include "platform/foundation/ManualClock.h"
#include "support/DeviceScope.h"

namespace {

// cancel and proceed are the titles passed in (empty means no such button), buttons is the
// expected title order, tapped is the index tapped, and ran is the expected callback log.
struct TapCase {
    const char* name;
    QString cancel;
    QString proceed;
    QStringList buttons;
    int tapped;
    QStringList ran;
};

class AlertViewTapTest : public testing::TestWithParam<TapCase> {
protected:
    foundation::ManualClockScope clock;
    // Callback log; being a fixture member, the lambdas reach it through this.
    QStringList ran;
};

TEST_P(AlertViewTapTest, TheTappedTitleChoosesTheCallback) {
    const TapCase& c = GetParam();
    // The title is left empty, and the test later checks that it stays so; only the message
    // carries text.
    QPointer<AlertView> alert = AlertView::alertViewWithTitle(
        QString(), QStringLiteral("Melding"), c.cancel, c.proceed,
        [this] { ran.append(QStringLiteral("cancel")); }, [this] { ran.append(QStringLiteral("proceed")); });
    // Building an alert does not show it; show() below does.
    EXPECT_FALSE(alert->isShown()) << "the caller shows it";
    alert->show();
    QStringList titles;
    for (int i = 0; i < alert->numberOfButtons(); ++i)
        titles.append(alert->buttonTitleAtIndex(i));
    EXPECT_EQ(titles, c.buttons);
    EXPECT_TRUE(alert->title().isEmpty());

    // In "onlyCancel" index 0 runs cancel, because the lone button carries the cancel title.
    alert->tapButton(c.tapped);
    EXPECT_EQ(ran, c.ran);
    EXPECT_FALSE(alert->isShown());
}

// "equalTitlesCancelWins": both titles are "OK", yet tapping index 1 runs cancel, so the callback
// follows the title and cancel is matched first.
INSTANTIATE_TEST_SUITE_P(
    Buttons, AlertViewTapTest,
    testing::Values(TapCase{"onlyProceed", {}, "OK", {"OK"}, 0, {"proceed"}},
                    TapCase{"onlyCancel", "Lukk", {}, {"Lukk"}, 0, {"cancel"}},
                    TapCase{"cancelOfTwo", "Avbryt", "OK", {"Avbryt", "OK"}, 0, {"cancel"}},
                    TapCase{"proceedOfTwo", "Avbryt", "OK", {"Avbryt", "OK"}, 1, {"proceed"}},
                    TapCase{"equalTitlesCancelWins", "OK", "OK", {"OK", "OK"}, 1, {"cancel"}}),
    [](const auto& info) { return std::string(info.param.name); });

// No callbacks are passed; tapping "OK" must still close the alert.
TEST(AlertViewTest, MissingCallbacksAreSkipped) {
    foundation::ManualClockScope clock;
    QPointer<AlertView> alert = AlertView::alertViewWithTitle(QStringLiteral("Tittel"), QString(),
                                                              QStringLiteral("Avbryt"), QStringLiteral("OK"));
    alert->show();
    alert->tapButton(1);
    EXPECT_FALSE(alert->isShown());
}

TEST(AlertViewTest, DismissClosesWithoutCallbacks) {
    foundation::ManualClockScope clock;
    QStringList ran;
    QPointer<AlertView> alert = AlertView::alertViewWithTitle(
        QString(), QStringLiteral("Melding"), QStringLiteral("Avbryt"), QStringLiteral("OK"),
        [&ran] { ran.append(QStringLiteral("cancel")); }, [&ran] { ran.append(QStringLiteral("proceed")); });
    alert->show();
    alert->dismiss();
    EXPECT_FALSE(alert->isShown());
    EXPECT_FALSE(ui::DialogView::shownDialogs().contains(alert.data()));
    // After dismiss, a tap on the former cancel button runs nothing.
    alert->tapButton(0);
    EXPECT_TRUE(ran.isEmpty());
}

// spinnerKind picks alertViewSpinnerWithTitle over alertViewWithTitle; spins is the expected
// isSpinning.
struct SpinnerCase {
    const char* name;
    const char* version;
    bool spinnerKind;
    QString cancel;
    QString proceed;
    bool spins;
};

class AlertViewSpinnerTest : public testing::TestWithParam<SpinnerCase> {};

TEST_P(AlertViewSpinnerTest, OnlyAButtonlessSpinnerBeforeIos7Spins) {
    const SpinnerCase& c = GetParam();
    DeviceScope device(QString::fromLatin1(c.version));
    const QString message = QStringLiteral("Henter");
    // The alert is never shown, so unique_ptr owns and deletes it.
    std::unique_ptr<AlertView> alert(
        c.spinnerKind ? AlertView::alertViewSpinnerWithTitle(QString(), message, c.cancel, c.proceed)
                      : AlertView::alertViewWithTitle(QString(), message, c.cancel, c.proceed));
    EXPECT_EQ(alert->isSpinning(), c.spins);
}

// Only the buttonless spinner under 6.1 spins. Either button, a plain alert or version 7.0 stops
// it.
INSTANTIATE_TEST_SUITE_P(Cases, AlertViewSpinnerTest,
                         testing::Values(SpinnerCase{"ios6Spinner", "6.1", true, {}, {}, true},
                                         SpinnerCase{
                                             "ios6SpinnerWithCancel", "6.1", true, "Avbryt", {}, false},
                                         SpinnerCase{"ios6SpinnerWithProceed", "6.1", true, {}, "OK", false},
                                         SpinnerCase{"ios6PlainAlert", "6.1", false, {}, {}, false},
                                         SpinnerCase{"ios7Spinner", "7.0", true, {}, {}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
