/*
 * Tests how the ui Window sizes itself per device idiom and puts screens below the status bar, and
 * how its status bar follows the application's network activity. They also cover appearance
 * callbacks of child view controllers, how a hidden navigation bar's space is given back,
 * minimising as background and foreground, and how editing ends. Keys reach controls through key
 * equivalents and fields through Tab order, including rows of a table scrolled out of sight.
 * Helper classes record events into lists, so each expectation compares a whole sequence. The key
 * tests make the window key and visible before pressIn sends keys into it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QWheelEvent>

#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Application.h"
#include "platform/ui/Device.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"
#include "support/DeviceScope.h"
#include "support/KeyPress.h"

using namespace ui;

namespace {

// A view controller that logs "<name> appeared" and "<name> disappeared" as its appearance
// callbacks run.
class Appearances : public ViewController {
public:
    Appearances(QString name, QStringList& log)
        : m_name(std::move(name))
        , m_log(log) {}
    void viewDidAppear(bool) override { m_log.append(m_name + QStringLiteral(" appeared")); }
    void viewDidDisappear(bool) override { m_log.append(m_name + QStringLiteral(" disappeared")); }

private:
    QString m_name;
    // Held by reference, so the log must outlive the controller.
    QStringList& m_log;
};

// One case of WindowShapeTest: the idiom to set and the window size expected for it.
struct IdiomCase {
    Idiom idiom;
    QSize size;
};

class WindowShapeTest : public testing::TestWithParam<IdiomCase> {};

TEST_P(WindowShapeTest, TheWindowTakesTheScreenAndScreensStartBelowTheStatusBar) {
    // Restores the device and status bar when the case ends, so setting the idiom here does not
    // carry into other tests.
    const DeviceScope device;
    Device::current().setIdiom(GetParam().idiom);
    Window window;
    window.setRootViewController(new NavigationController(new ViewController));
    // Layout must run before frames are read, or the root view's frame would not yet be placed.
    window.layoutIfNeeded();
    EXPECT_EQ(window.size(), GetParam().size);
    // The root view starts 20 below the top and is 20 shorter, for example (0, 20, 320, 548) for
    // the phone case.
    EXPECT_EQ(window.rootViewController()->view()->frame(),
              QRectF(0, 20, GetParam().size.width(), GetParam().size.height() - 20));
}

INSTANTIATE_TEST_SUITE_P(Idioms, WindowShapeTest,
                         testing::Values(IdiomCase{Idiom::Phone, {320, 568}},
                                         IdiomCase{Idiom::Pad, {1024, 768}}));

TEST(WindowTest, TheStatusBarSpinsWhileTheApplicationShowsNetworkActivity) {
    Window window;
    ActivityIndicator* indicator = window.statusBar()->networkActivityIndicator();
    // The setting belongs to the shared application, so the test turns it off again before it
    // ends.
    Application::shared().setNetworkActivityIndicatorVisible(true);
    EXPECT_TRUE(indicator->isAnimating());
    EXPECT_FALSE(indicator->isHidden());
    Application::shared().setNetworkActivityIndicatorVisible(false);
    EXPECT_TRUE(indicator->isHidden());
}

TEST(WindowTest, ChildScreensAppearAsTheirViewsEnterAndLeaveAVisibleParent) {
    QStringList log;
    Window window;
    auto* parent = new Appearances(QStringLiteral("parent"), log);
    window.setRootViewController(parent);
    // Making the window visible makes the root controller appear, which writes the log's first
    // entry.
    window.makeKeyAndVisible();
    auto* child = new Appearances(QStringLiteral("child"), log);
    parent->addChildViewController(child);
    // Adding the child controller alone calls none of its callbacks; they follow only its view
    // entering and leaving the visible parent's view.
    EXPECT_EQ(log, QStringList{"parent appeared"});

    parent->view()->addSubview(child->view());
    child->view()->removeFromSuperview();
    EXPECT_EQ(log, (QStringList{"parent appeared", "child appeared", "child disappeared"}));
}

TEST(WindowTest, HidingTheNavigationBarGivesItsSpaceToTheScreen) {
    auto* screen = new ViewController;
    NavigationController navigation(screen);
    navigation.view()->setFrame(QRectF(0, 0, 320, 548));
    // With the bar hidden the screen takes the whole 320 × 548; shown again, the bar's 44 come off
    // the top: y 44 and 548 − 44 = 504.
    navigation.setNavigationBarHidden(true, false);
    EXPECT_EQ(screen->view()->frame(), QRectF(0, 0, 320, 548));
    EXPECT_TRUE(navigation.navigationBar()->isHidden());
    navigation.setNavigationBarHidden(false, false);
    EXPECT_EQ(screen->view()->frame(), QRectF(0, 44, 320, 504));
}

} // namespace

namespace {

// Minimising and restoring the desktop window is leaving and re-entering the foreground; editing
// ends wherever the window is told to end it.
TEST(WindowLifecycleTest, MinimisingAndRestoringTheWindowIsBackgroundAndForeground) {
    QObject observer;
    QStringList heard;
    for (const QString& name :
         {ui::kApplicationDidEnterBackgroundNotification, ui::kApplicationWillEnterForegroundNotification}) {
        // The lambda captures the list by reference and the name by value, so each handler appends
        // the notification it was registered for.
        foundation::NotificationCenter::defaultCenter().addObserver(
            &observer, name, [&heard, name](const QVariantMap&) { heard.append(name); });
    }
    ui::Window window;
    window.show();

    window.setWindowState(Qt::WindowMinimized);
    // Minimising a window that is already minimised must not post a second background
    // notification; the expected list holds each name once.
    window.setWindowState(Qt::WindowMinimized);
    window.setWindowState(Qt::WindowNoState);

    EXPECT_EQ(heard, (QStringList{ui::kApplicationDidEnterBackgroundNotification,
                                  ui::kApplicationWillEnterForegroundNotification}));
}

TEST(WindowLifecycleTest, EndEditingResignsTheFieldThatEditsInsideTheView) {
    ui::Window window;
    auto* inside = new ui::View(QRectF(0, 40, 320, 100));
    auto* first = new ui::TextField(QRectF(10, 10, 200, 30));
    auto* second = new ui::TextField(QRectF(10, 50, 200, 30));
    inside->addSubview(first);
    window.addSubview(inside);
    window.addSubview(second);

    ASSERT_TRUE(first->becomeFirstResponder());
    // The second field ends only editing inside its own view, and the first field sits in another
    // branch, so nothing resigns and it returns false.
    EXPECT_FALSE(second->endEditing(true));
    EXPECT_TRUE(first->isEditing());
    ASSERT_TRUE(second->becomeFirstResponder());
    // Only one field edits at a time: the second becoming first responder ends the first's
    // editing.
    EXPECT_FALSE(first->isEditing());
    EXPECT_EQ(ui::TextField::firstResponder(), second);

    // The window contains every field, so its endEditing resigns whichever one edits.
    EXPECT_TRUE(window.endEditing(true));
    EXPECT_FALSE(second->isEditing());
    EXPECT_EQ(ui::TextField::firstResponder(), nullptr);
}

TEST(WindowKeyTest, AKeyTapsTheControlItIsTheKeyEquivalentOfOnlyWhereATouchReachesIt) {
    Window window;
    window.makeKeyAndVisible();
    auto* button = new Button(QRectF(10, 40, 80, 40));
    button->setKeyEquivalent(Qt::Key_Escape);
    int taps = 0;
    button->addTarget(Control::Event::TouchUpInside, &window, [&taps] { ++taps; });
    window.addSubview(button);

    // Return is not the button's key equivalent, so it taps nothing.
    pressIn(window, Qt::Key_Return);
    EXPECT_EQ(taps, 0);
    pressIn(window, Qt::Key_Escape);
    EXPECT_EQ(taps, 1);
    // Added after the button, the cover lies in front of it over the whole window, so no touch
    // reaches the button and Escape does nothing.
    auto* cover = new View(window.bounds());
    window.addSubview(cover);
    pressIn(window, Qt::Key_Escape);
    EXPECT_EQ(taps, 1) << "covered";
    cover->setHidden(true);
    // Hiding the cover alone would let Escape through; the button is hidden too, and a hidden
    // control takes no key either.
    button->setHidden(true);
    pressIn(window, Qt::Key_Escape);
    EXPECT_EQ(taps, 1) << "hidden";
    button->setHidden(false);
    pressIn(window, Qt::Key_Escape);
    EXPECT_EQ(taps, 2);
}

// As a pane's close button that takes Escape only while its panel shows, in front of the back button.
TEST(WindowKeyTest, WhereTwoControlsTakeAKeyTheFrontOneGetsItWhileItsConditionHolds) {
    Window window;
    window.makeKeyAndVisible();
    QStringList tapped;
    bool panelShows = false;
    auto* back = new Button(QRectF(10, 40, 80, 40));
    back->setKeyEquivalent(Qt::Key_Escape);
    auto* close = new Button(QRectF(100, 40, 80, 40));
    // The condition is asked at each key press, so the close button takes Escape only while
    // panelShows is true.
    close->setKeyEquivalent(Qt::Key_Escape, [&panelShows] { return panelShows; });
    for (const auto& [button, name] : {std::pair{back, "back"}, {close, "close"}}) {
        button->addTarget(Control::Event::TouchUpInside, &window,
                          [&tapped, label = name] { tapped.append(label); });
        window.addSubview(button);
    }

    // The first Escape goes to back, because close's condition fails; the second goes only to
    // close, which lies in front, so each name appears once.
    pressIn(window, Qt::Key_Escape);
    panelShows = true;
    pressIn(window, Qt::Key_Escape);
    EXPECT_EQ(tapped, (QStringList{"back", "close"}));
}

// Fields under another view are passed over; what is typed after Tab goes on after the text.
TEST(WindowKeyTest, TabAndShiftTabGoRoundTheFieldsATouchReaches) {
    Window window;
    window.makeKeyAndVisible();
    QList<TextField*> fields;
    for (const QString& text :
         {QStringLiteral("Oslo"), QStringLiteral("Bergen"), QStringLiteral("Covered")}) {
        // The fields stack at y 40, 80 and 120, placed by how many were already added.
        auto* field = new TextField(QRectF(10, 40 + 40 * fields.size(), 200, 30));
        field->setText(text);
        window.addSubview(field);
        fields.append(field);
    }
    // A view over the third field, added after it, hides it from touch, so Tab never reaches
    // "Covered".
    window.addSubview(new View(fields.last()->frame()));

    const QList<std::pair<Qt::Key, qsizetype>> steps = {
        {Qt::Key_Tab, 0}, {Qt::Key_Tab, 1}, {Qt::Key_Tab, 0}, {Qt::Key_Backtab, 1}};
    for (const auto& [key, editing] : steps) {
        pressIn(window, key);
        EXPECT_TRUE(fields.at(editing)->isEditing()) << "field " << editing;
        // Qt's focus must also be on the field's line edit, so typed keys reach it.
        EXPECT_EQ(window.focusWidget(), fields.at(editing)->lineEdit());
    }
    pressIn(window, Qt::Key_S, QStringLiteral("s"));
    // The typed "s" lands after "Bergen", so Tab leaves the cursor at the end of the text.
    EXPECT_EQ(fields.at(1)->text(), QStringLiteral("Bergens"));
}

// The text of the field that edits, "" when none does.
QString editingText() {
    // Null when nothing edits or the responder is not a TextField, which gives the empty string.
    const auto* field = qobject_cast<TextField*>(TextInput::firstResponder());
    return field ? field->text() : QString();
}

// Fields added bottom row first, the right one of a row before the left.
TEST(WindowKeyTest, TabGoesRoundTheFieldsAsTheyStandTopToBottomThenLeftToRight) {
    Window window;
    window.makeKeyAndVisible();
    // Tab order by position: "top" at y 40, then the y 100 row with x 10 before x 170, then
    // "bottom" at y 160; after the last it wraps to "top", and Shift+Tab from "top" goes to
    // "bottom".
    const QList<std::pair<QString, QPointF>> fields = {
        {QStringLiteral("bottom"), {10, 160}},
        {QStringLiteral("right"), {170, 100}},
        {QStringLiteral("left"), {10, 100}},
        {QStringLiteral("top"), {60, 40}},
    };
    for (const auto& [text, place] : fields) {
        auto* field = new TextField(QRectF(place, QSizeF(140, 30)));
        field->setText(text);
        window.addSubview(field);
    }

    const QList<std::pair<Qt::Key, QString>> steps = {
        {Qt::Key_Tab, "top"},       {Qt::Key_Tab, "left"}, {Qt::Key_Tab, "right"},
        {Qt::Key_Tab, "bottom"},    {Qt::Key_Tab, "top"},  {Qt::Key_Backtab, "bottom"},
        {Qt::Key_Backtab, "right"},
    };
    for (const auto& [key, editing] : steps) {
        pressIn(window, key);
        EXPECT_EQ(editingText(), editing);
    }
}

// Rows 0 to 4 and 39 of a table hold a field each, the rows between none; only the rows in sight
// are made. Writes down the text of each field as it begins editing.
class FieldRows : public QObject, public TableViewDataSource {
public:
    static constexpr int kRows = 40;
    // Rows 0 to 4 and row kRows − 1 = 39 hold a field.
    static bool holdsField(int row) { return row <= 4 || row == kRows - 1; }

    int tableViewNumberOfRowsInSection(TableView*, int) override { return kRows; }
    TableViewCell* tableViewCellForRowAtIndexPath(TableView* table, const IndexPath& path) override {
        // Each kind has its own reuse identifier, so a cell with a field is never reused for a
        // plain row, nor the reverse.
        const QString kind = holdsField(path.row) ? QStringLiteral("field") : QStringLiteral("plain");
        TableViewCell* cell = table->dequeueReusableCell(kind);
        if (!cell) {
            cell = new TableViewCell(TableViewCellStyle::Default, kind);
            if (holdsField(path.row)) {
                auto* field = new TextField(QRectF(100, 7, 200, 30));
                // Connected once, when the cell is made; the lambda reads the field's text when
                // editing begins, so a reused cell logs the row it shows then.
                field->addTarget(Control::Event::EditingDidBegin, this,
                                 [this, field] { begun.append(field->text()); });
                cell->contentView()->addSubview(field);
            }
        }
        // Runs for new and reused cells alike, so the field's text always names the row it now
        // shows.
        if (auto* field = cell->findChild<TextField*>())
            field->setText(QStringLiteral("row %1").arg(path.row));
        return cell;
    }

    QStringList begun;
};

// A table of FieldRows in a window. The window is active, so that Qt hands the keyboard on from a
// row that hides with it, as on a desktop.
class WindowTableKeyTest : public testing::Test {
protected:
    WindowTableKeyTest() {
        window.makeKeyAndVisible();
        table->setDataSource(&rows);
        window.addSubview(table);
        QApplication::setActiveWindow(&window);
    }

    Window window;
    FieldRows rows;
    TableView* table = new TableView(QRectF(0, 20, 320, 200));
};

// Another field stands below the table.
TEST_F(WindowTableKeyTest, TabReachesTheRowsOfATableOutOfSightScrollingEachIntoSight) {
    auto* below = new TextField(QRectF(10, 240, 300, 30));
    below->setText(QStringLiteral("below"));
    window.addSubview(below);
    window.layoutIfNeeded();

    // The table scrolls the least that shows the row, and round to the first row shows its start.
    struct Step {
        Qt::Key key;
        QString editing;
        qreal tableOffset;
    };
    // The largest offset: content height minus visible height. With the expected 20 for row 4,
    // rows are 44 high (5 × 44 − 200), so end is 40 × 44 − 200 = 1560.
    const qreal end = FieldRows::kRows * TableView::kDefaultRowHeight - table->bounds().height();
    const Step steps[] = {
        {Qt::Key_Tab, "row 0", 0},        {Qt::Key_Tab, "row 1", 0},       {Qt::Key_Tab, "row 2", 0},
        {Qt::Key_Tab, "row 3", 0},        {Qt::Key_Tab, "row 4", 20},      {Qt::Key_Tab, "row 39", end},
        {Qt::Key_Tab, "below", end},      {Qt::Key_Tab, "row 0", 0},       {Qt::Key_Backtab, "below", 0},
        {Qt::Key_Backtab, "row 39", end}, {Qt::Key_Backtab, "row 4", 176},
    };
    for (const Step& step : steps) {
        pressIn(window, step.key);
        ASSERT_EQ(editingText(), step.editing);
        EXPECT_EQ(table->contentOffset().y(), step.tableOffset) << step.editing.toStdString();
        // After each step the editing field must be in sight and uncovered, not merely first
        // responder.
        EXPECT_TRUE(window.reachesByTouch(TextInput::firstResponder())) << step.editing.toStdString();
    }
    // No row began editing on the way.
    EXPECT_EQ(rows.begun, (QStringList{"row 0", "row 1", "row 2", "row 3", "row 4", "row 39", "row 0",
                                       "row 39", "row 4"}));
}

// The wheel turns the table until the row whose field edits has left its sight. The table keeps the
// row: the keys typed before and after reach the field, which comes back into sight as it is typed
// into, no other field begins editing, and Shift+Tab goes on to the row before.
TEST_F(WindowTableKeyTest, TypingIntoAFieldWhoseRowTheWheelTurnedOutOfSightReachesItAndBringsItBack) {
    window.layoutIfNeeded();
    // Three Tabs edit rows 0, 1 and 2.
    for (int tab = 0; tab < 3; ++tab)
        pressIn(window, Qt::Key_Tab);
    auto* field = qobject_cast<TextField*>(TextInput::firstResponder());
    ASSERT_NE(field, nullptr);
    pressIn(window, Qt::Key_A, QStringLiteral("a"));

    // The table's centre in window coordinates, where the wheel event points.
    const QPointF middle = table->convertRect(table->bounds(), nullptr).center();
    // Five wheel notches of 120 each, negative so the content moves up past row 2.
    QWheelEvent turn(middle, window.mapToGlobal(middle), QPoint(), QPoint(0, -5 * 120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(table, &turn);
    EXPECT_FALSE(table->rectForRowAtIndexPath({0, 2}).intersects(table->bounds()));
    pressIn(window, Qt::Key_B, QStringLiteral("b"));

    // Both typed letters reached the same field: "row 2" + "a" + "b".
    EXPECT_EQ(field->text(), QStringLiteral("row 2ab"));
    EXPECT_EQ(TextInput::firstResponder(), field);
    EXPECT_TRUE(window.reachesByTouch(field));
    pressIn(window, Qt::Key_Backtab);
    EXPECT_EQ(editingText(), QStringLiteral("row 1"));
    // Rows 0 to 2 from the Tabs and row 1 from Shift+Tab; row 2 coming back into sight adds
    // nothing.
    EXPECT_EQ(rows.begun, (QStringList{"row 0", "row 1", "row 2", "row 1"}));
}

} // namespace
