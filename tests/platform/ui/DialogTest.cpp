/*
 * Drives alerts, action sheets and popovers shown in a key, visible Window. Taps go through
 * TouchRouter at button centres converted into window coordinates, and key presses are sent to the
 * window's handle or through pressIn. Every callback index lands in taps. An alert numbers its
 * cancel button first and the others after it, while an action sheet puts a destructive button
 * first and cancel last. The clock is moved by hand, so cases advance it before checking a closed
 * dialog's deletion or a shown dialog's pixels.
 */
#include <gtest/gtest.h>

#include <optional>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QWindow>

#include "platform/foundation/ManualClock.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/PopoverController.h"
#include "platform/ui/TouchRouter.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/KeyPress.h"

using namespace ui;

namespace {

class DialogTest : public testing::Test {
protected:
    DialogTest() { window.makeKeyAndVisible(); }

    foundation::ManualClockScope clock;
    Window window;
    QList<int> taps;
};

// An empty cancel title means no cancel button, so the other buttons then start at index 0, as in
// "only proceed".
struct AlertCase {
    const char* name;
    QString cancel;
    QStringList others;
    int tapped;
    QString tappedTitle;
};

class AlertTapTest : public DialogTest, public testing::WithParamInterface<AlertCase> {};

TEST_P(AlertTapTest, TheTappedIndexReachesTheCallbackAndTheAlertCloses) {
    const AlertCase& c = GetParam();
    // Held by QPointer so the test can see the alert delete itself after it closes.
    QPointer<AlertView> alert =
        new AlertView(QStringLiteral("Tittel"), QStringLiteral("Melding"), c.cancel, c.others);
    alert->setCallback([this](int index) { taps.append(index); });
    alert->show();
    EXPECT_EQ(DialogView::shownDialogs(), QList<DialogView*>{alert.data()});
    EXPECT_EQ(alert->buttonTitleAtIndex(c.tapped), c.tappedTitle);

    Button* button = alert->buttonAtIndex(c.tapped);
    // Converting to nullptr gives window coordinates, which is what a tap on &window expects.
    TouchRouter::shared().tap(&window, button->convertRect(button->bounds(), nullptr).center());
    EXPECT_EQ(taps, QList<int>{c.tapped});
    EXPECT_TRUE(DialogView::shownDialogs().isEmpty());
    // The tap removes the alert from shownDialogs at once. It is deleted only after the clock has
    // moved on and the deferred delete has been delivered.
    clock.clock.advance(200);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alert.isNull());
}

INSTANTIATE_TEST_SUITE_P(Buttons, AlertTapTest,
                         testing::Values(AlertCase{"cancel first", "Avbryt", {"OK"}, 0, "Avbryt"},
                                         AlertCase{"proceed after cancel", "Avbryt", {"OK"}, 1, "OK"},
                                         AlertCase{"only proceed", "", {"OK"}, 0, "OK"},
                                         AlertCase{"three stacked", "Avbryt", {"En", "To"}, 2, "To"}));

struct AlertKeyCase {
    const char* name;
    QString cancel;
    QStringList others;
    Qt::Key key;
    QList<int> tapped;
    // The button set for Escape, for alerts whose cancel button does more than close them.
    std::optional<int> escapeButton = std::nullopt;
};

class AlertKeyTest : public DialogTest, public testing::WithParamInterface<AlertKeyCase> {};

TEST_P(AlertKeyTest, ReturnTapsTheFirstOtherButtonAndEscapeTheCancelOrTheButtonSetForIt) {
    const AlertKeyCase& c = GetParam();
    auto* alert = new AlertView(QString(), QStringLiteral("Melding"), c.cancel, c.others);
    alert->setCallback([this](int index) { taps.append(index); });
    if (c.escapeButton)
        alert->setEscapeKeyButtonIndex(*c.escapeButton);
    alert->show();

    QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
    QCoreApplication::sendEvent(window.windowHandle(), &press);

    EXPECT_EQ(taps, c.tapped);
    // Any key that taps a button also closes the alert; a key that taps none leaves it shown.
    EXPECT_EQ(alert->isShown(), c.tapped.isEmpty());
}

// Return and Enter tap the first button after cancel, Escape taps cancel, and a lone button takes
// both keys whether or not it is cancel. Escape without a cancel button taps none, and Space taps
// none while no button is ringed. A set escape button, or kNoButton, changes only what Escape
// does.
INSTANTIATE_TEST_SUITE_P(
    Keys, AlertKeyTest,
    testing::Values(
        AlertKeyCase{"returnProceeds", "Avbryt", {"OK"}, Qt::Key_Return, {1}},
        AlertKeyCase{"enterProceeds", "Avbryt", {"OK"}, Qt::Key_Enter, {1}},
        AlertKeyCase{"escapeCancels", "Avbryt", {"OK"}, Qt::Key_Escape, {0}},
        AlertKeyCase{"returnTapsTheOnlyButton", "", {"OK"}, Qt::Key_Return, {0}},
        AlertKeyCase{"escapeTapsTheOnlyButton", "", {"OK"}, Qt::Key_Escape, {0}},
        AlertKeyCase{"returnTapsTheOnlyCancelButton", "Lukk", {}, Qt::Key_Return, {0}},
        AlertKeyCase{"escapeWithoutCancelTapsNone", "", {"En", "To"}, Qt::Key_Escape, {}},
        AlertKeyCase{"noButtonsTakeNoKey", "", {}, Qt::Key_Escape, {}},
        AlertKeyCase{"otherKeysTapNone", "Avbryt", {"OK"}, Qt::Key_Space, {}},
        AlertKeyCase{"escapeTapsTheButtonSetForIt", "Innstillinger", {"OK"}, Qt::Key_Escape, {1}, 1},
        AlertKeyCase{
            "escapeSetToNoButtonTapsNone", "", {"Oppdater"}, Qt::Key_Escape, {}, AlertView::kNoButton},
        AlertKeyCase{
            "returnKeepsItsButtonWhateverEscapeTaps", "Innstillinger", {"OK"}, Qt::Key_Return, {1}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct RingKeyCase {
    const char* name;
    QList<QKeyCombination> keys;
    QList<int> tapped;
};

// Lets gtest print a case by its name rather than its key list.
void PrintTo(const RingKeyCase& ringCase, std::ostream* os) {
    *os << ringCase.name;
}

class RingKeyTest : public DialogTest, public testing::WithParamInterface<RingKeyCase> {};

// The refusal's two buttons: "Innstillinger", which opens a page, and "OK", which only closes.
TEST_P(RingKeyTest, TabRingsTheButtonsInTurnAndReturnOrSpaceTapsTheRingedOne) {
    // Cancel "Innstillinger" is index 0 and "OK" is index 1. The first Tab rings 0, a third Tab
    // wraps back to 0, and Shift+Backtab with nothing ringed starts at the last button.
    const RingKeyCase& c = GetParam();
    auto* alert = new AlertView(QString(), QStringLiteral("Melding"), QStringLiteral("Innstillinger"),
                                {QStringLiteral("OK")});
    alert->setCallback([this](int index) { taps.append(index); });
    alert->show();

    for (const QKeyCombination keys : c.keys)
        pressIn(window, keys);

    EXPECT_EQ(taps, c.tapped);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RingKeyTest,
    testing::Values(
        RingKeyCase{"tabRingsTheFirstButton", {Qt::Key_Tab, Qt::Key_Return}, {0}},
        RingKeyCase{"spaceTapsTheRingedButton", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}, {1}},
        RingKeyCase{"tabGoesRoundPastTheLast", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Enter}, {0}},
        RingKeyCase{"shiftTabRingsTheLastFirst", {Qt::SHIFT | Qt::Key_Backtab, Qt::Key_Space}, {1}},
        RingKeyCase{"shiftTabGoesBack",
                    {Qt::Key_Tab, Qt::Key_Tab, Qt::SHIFT | Qt::Key_Backtab, Qt::Key_Return},
                    {0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, TabRingsAnActionSheetsButtonsTopToBottom) {
    auto* sheet = new ActionSheet(QStringLiteral("Velg"), QStringLiteral("Avbryt"), QString(),
                                  {QStringLiteral("Ny"), QStringLiteral("Eksisterende")});
    sheet->setCallback([this](int index) { taps.append(index); });
    sheet->show();
    // With no destructive button, the sheet's buttons are Ny at 0, Eksisterende at 1 and Avbryt at
    // 2, so two Tabs ring Eksisterende and Return taps 1.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return})
        pressIn(window, key);
    EXPECT_EQ(taps, QList<int>{1});
}

// The smallest rectangle holding the blue of the button's title and of a ring, in the window.
QRect blueInk(const QImage& window, const Button* button) {
    // This is the button's bounds in window pixels. QRect's right and bottom are inclusive, hence
    // <= in both loops.
    const QRect area = button->convertRect(button->bounds(), nullptr).toRect();
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = window.pixelColor(x, y);
            // Strong blue with little red counts as ink. Each such pixel widens the union, which
            // stays an empty rectangle if none is found.
            if (c.blue() > 200 && c.red() < 100)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// A ring shows round the ringed button, and moves on with it; the others show only their titles.
TEST_F(DialogTest, TheRingedButtonShowsARingRoundIt) {
    auto* alert = new AlertView(QString(), QStringLiteral("Melding"), QStringLiteral("Innstillinger"),
                                {QStringLiteral("OK")});
    alert->show();
    clock.clock.advance(200);
    const auto inkOf = [this, alert](int index) {
        return blueInk(window.grab().toImage(), alert->buttonAtIndex(index));
    };
    const QSize button = alert->buttonAtIndex(0)->bounds().size().toSize();
    // Ink reaching to within 8 pixels of the button's size in both directions means a ring, while
    // a title alone stays smaller. Button 0's size serves for both buttons.
    const auto ringed = [button](const QRect& ink) {
        return ink.width() >= button.width() - 8 && ink.height() >= button.height() - 8;
    };
    EXPECT_FALSE(ringed(inkOf(0)));

    // The first Tab rings button 0, and the second moves the ring to 1 and off 0.
    for (const int index : {0, 1}) {
        pressIn(window, Qt::Key_Tab);
        EXPECT_TRUE(ringed(inkOf(index))) << index;
        EXPECT_FALSE(ringed(inkOf(1 - index))) << index;
    }
}

TEST_F(DialogTest, AnActionSheetTakesEscapeAsItsCancelAndReturnAsNothing) {
    auto* sheet = new ActionSheet(QStringLiteral("Velg"), QStringLiteral("Avbryt"), QString(),
                                  {QStringLiteral("Ny"), QStringLiteral("Eksisterende")});
    sheet->setCallback([this](int index) { taps.append(index); });
    sheet->show();
    // Return comes first and taps nothing on a sheet, so the only index recorded is Escape's
    // cancel, which is 2 here.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(window.windowHandle(), &press);
    }
    EXPECT_EQ(taps, QList<int>{sheet->cancelButtonIndex()});
}

TEST_F(DialogTest, DismissFromCodeRunsNoCallback) {
    auto* alert = new AlertView(QString(), QStringLiteral("Henter"), QString(), {});
    alert->setSpinning(true);
    alert->setCallback([this](int index) { taps.append(index); });
    alert->show();
    EXPECT_TRUE(alert->isSpinning());
    // After dismiss from code, neither the dismissal nor a later tapButton adds anything to taps.
    alert->dismiss();
    alert->tapButton(0);
    EXPECT_TRUE(taps.isEmpty());
    EXPECT_FALSE(alert->isShown());
}

TEST_F(DialogTest, ActionSheetPutsDestructiveFirstAndCancelLast) {
    auto* sheet = new ActionSheet(QStringLiteral("Velg"), QStringLiteral("Avbryt"), QStringLiteral("Slett"),
                                  {QStringLiteral("Ny"), QStringLiteral("Eksisterende")});
    sheet->setCallback([this](int index) { taps.append(index); });
    sheet->show();
    // Slett comes first at 0, the others follow at 1 and 2, and Avbryt ends at 3. The cancel
    // button sits 8 points above the window's bottom, within half a point.
    EXPECT_EQ(sheet->destructiveButtonIndex(), 0);
    EXPECT_EQ(sheet->cancelButtonIndex(), 3);
    EXPECT_EQ(sheet->buttonTitleAtIndex(2), QStringLiteral("Eksisterende"));
    const QRectF cancel = sheet->buttonAtIndex(3)->convertRect(sheet->buttonAtIndex(3)->bounds(), nullptr);
    EXPECT_NEAR(cancel.bottom(), window.bounds().bottom() - 8, 0.5);
    sheet->tapButton(1);
    EXPECT_EQ(taps, QList<int>{1});
}

// Counts how often the popover tells its delegate that it was dismissed.
class DismissRecorder : public QObject, public PopoverControllerDelegate {
public:
    void popoverControllerDidDismissPopover(PopoverController*) override { ++dismissed; }
    int dismissed = 0;
};

TEST_F(DialogTest, PopoverClosesOnATapOutsideAndTellsOnlyThen) {
    DismissRecorder recorder;
    PopoverController popover(new ViewController);
    popover.setDelegate(&recorder);
    popover.setPopoverContentSize(QSizeF(200, 150));
    popover.presentFromRect(QRectF(0, 0, 100, 100), &window, false);
    // Content of 200 by 150, presented from a 100-point square at the origin, is placed at x 10, y
    // 100, just below the rect.
    EXPECT_EQ(popover.contentViewController()->view()->frame(), QRectF(10, 100, 200, 150));

    // A tap inside the content keeps the popover open; only the tap outside at (300, 400) closes
    // it and tells the delegate.
    TouchRouter::shared().tap(&window, QPointF(50, 150));
    EXPECT_TRUE(popover.isPopoverVisible());
    TouchRouter::shared().tap(&window, QPointF(300, 400));
    EXPECT_FALSE(popover.isPopoverVisible());
    EXPECT_EQ(recorder.dismissed, 1);

    popover.presentFromRect(QRectF(0, 0, 100, 100), &window, false);
    // Dismissing from code closes the popover without telling the delegate, so the count stays at
    // 1.
    popover.dismiss(false);
    EXPECT_FALSE(popover.isPopoverVisible());
    EXPECT_EQ(recorder.dismissed, 1);
}

} // namespace

namespace {

// With no Window made, the alert still appears in shownDialogs and takes a tap by index through
// that list.
TEST(WindowlessDialogTest, AnAlertWorksWithoutAWindow) {
    QList<int> taps;
    QPointer<AlertView> alert =
        new AlertView(QString(), QStringLiteral("Melding"), QString(), {QStringLiteral("OK")});
    alert->setCallback([&taps](int index) { taps.append(index); });
    alert->show();
    ASSERT_EQ(DialogView::shownDialogs(), QList<DialogView*>{alert.data()});
    DialogView::shownDialogs().first()->tapButton(0);
    EXPECT_EQ(taps, QList<int>{0});
    EXPECT_TRUE(DialogView::shownDialogs().isEmpty());
}

} // namespace
