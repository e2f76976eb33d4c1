/*
 * Drives a search bar inside a shown, active window and checks what its delegate hears and how the
 * bar lays out. The fixture gives the bar a recording delegate and three scope titles, then lays
 * it out so frames are set before any test reads them. Key presses go straight to the bar's line
 * edit, while taps go through the shared touch router in window coordinates, so hit-testing,
 * enabled state and hidden subviews all take part. Each test compares the delegate's log, kept in
 * call order, with an expected sequence.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/ui/Button.h"
#include "platform/ui/SearchBar.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TouchRouter.h"
#include "platform/ui/Window.h"

using namespace ui;

namespace {

// Writes down every question and report of the bar.
class RecordingSearchBarDelegate : public QObject, public SearchBarDelegate {
public:
    // Answers the bar's question before editing begins; nothing is logged here, so a refused start
    // leaves the log empty.
    bool searchBarShouldBeginEditing(SearchBar*) override { return allowEditing; }
    void searchBarTextDidBeginEditing(SearchBar*) override { log.append(QStringLiteral("begin")); }
    void searchBarTextDidEndEditing(SearchBar*) override { log.append(QStringLiteral("end")); }
    void searchBarTextDidChange(SearchBar* bar, const QString& text) override {
        // Logs both the reported text and the bar's own text, so each entry shows whether the bar
        // already holds the new text when it reports, as in "change 'Ka' 'Ka'".
        log.append(QStringLiteral("change '%1' '%2'").arg(text, bar->text()));
    }
    void searchBarSearchButtonClicked(SearchBar*) override { log.append(QStringLiteral("search")); }
    void searchBarCancelButtonClicked(SearchBar*) override { log.append(QStringLiteral("cancel")); }
    void searchBarSelectedScopeButtonIndexDidChange(SearchBar*, int scope) override {
        log.append(QStringLiteral("scope %1").arg(scope));
    }

    bool allowEditing = true;
    QStringList log;
};

class SearchBarTest : public testing::Test {
protected:
    // The window is shown and made active before layoutIfNeeded places the subviews, so the frames
    // the tests read are final.
    SearchBarTest() {
        bar->setDelegate(&delegate);
        bar->setScopeButtonTitles(
            {QStringLiteral("Alle"), QStringLiteral("Uten navn"), QStringLiteral("Uten nummer")});
        window.addSubview(bar);
        window.show();
        QApplication::setActiveWindow(&window);
        bar->layoutIfNeeded();
    }
    // Sends the key press straight to the line edit, whatever has focus; text is the typed
    // character and stays empty for keys such as Backspace.
    void type(int key, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(bar->searchField()->lineEdit(), &press);
    }
    // Adds the bar's top-left (0, 20) to a point in bar coordinates, so tapAt(QPointF(300, 22))
    // taps the window at (300, 42).
    void tapAt(const QPointF& pointInBar) {
        TouchRouter::shared().tap(&window, bar->frame().topLeft() + pointInBar);
    }
    // Converting the bounds to window coordinates (nullptr target) and tapping their centre hits
    // the view wherever it sits in the bar.
    void tap(View* view) {
        TouchRouter::shared().tap(&window, view->convertRect(view->bounds(), nullptr).center());
    }

    RecordingSearchBarDelegate delegate;
    Window window;
    SearchBar* bar = new SearchBar(QRectF(0, 20, 320, 88));
};

TEST_F(SearchBarTest, TypingClearingReturnAndCancelReachTheDelegate) {
    tap(bar->searchField());
    ASSERT_TRUE(bar->isFirstResponder());
    type(Qt::Key_K, QStringLiteral("K"));
    type(Qt::Key_A, QStringLiteral("a"));
    type(Qt::Key_Backspace);
    type(Qt::Key_Return, QStringLiteral("\r"));
    bar->searchField()->clearButtonTapped();
    bar->setText(QStringLiteral("set in code"));
    bar->setShowsCancelButton(true);
    tap(bar->cancelButton());
    bar->resignFirstResponder();

    // The clear button reports "change '' ''", but setText in code adds no entry; the cancel tap
    // logs "cancel" before resigning logs "end".
    EXPECT_EQ(delegate.log, (QStringList{"begin", "change 'K' 'K'", "change 'Ka' 'Ka'", "change 'K' 'K'",
                                         "search", "change '' ''", "cancel", "end"}));
}

TEST_F(SearchBarTest, TheCancelButtonTakesRoomFromTheFieldOnlyWhileShown) {
    const qreal fullWidth = bar->searchField()->frame().width();
    EXPECT_TRUE(bar->cancelButton()->isHidden());

    bar->setShowsCancelButton(true);
    EXPECT_TRUE(bar->showsCancelButton());
    EXPECT_FALSE(bar->cancelButton()->isHidden());
    EXPECT_LE(bar->searchField()->frame().right(), bar->cancelButton()->frame().left());
    // Shown, the button sits to the right of the field and takes width from it.
    EXPECT_LT(bar->searchField()->frame().width(), fullWidth);

    bar->setShowsCancelButton(false);
    EXPECT_TRUE(bar->cancelButton()->isHidden());
    EXPECT_EQ(bar->searchField()->frame().width(), fullWidth);
    tapAt(QPointF(300, 22)); // where the button stood
    // A hidden button takes no taps, so no "cancel" reaches the log.
    EXPECT_FALSE(delegate.log.contains(QStringLiteral("cancel")));
}

TEST_F(SearchBarTest, ScopeButtonsShowOnAskAndReportOnlyTheUsersChoice) {
    EXPECT_TRUE(bar->scopeBar()->isHidden());
    EXPECT_EQ(bar->sizeThatFits(QSizeF(320, 0)).height(), SearchBar::kRowHeight);
    EXPECT_EQ(bar->selectedScopeButtonIndex(), 0);

    bar->setShowsScopeBar(true);
    bar->layoutIfNeeded();
    EXPECT_FALSE(bar->scopeBar()->isHidden());
    // The scope bar adds a second row of kRowHeight, and its top lies at or below the first row.
    EXPECT_EQ(bar->sizeThatFits(QSizeF(320, 0)).height(), 2 * SearchBar::kRowHeight);
    EXPECT_GE(bar->scopeBar()->frame().top(), SearchBar::kRowHeight);
    EXPECT_EQ(bar->scopeButtonTitles(), (QStringList{"Alle", "Uten navn", "Uten nummer"}));

    // Selecting in code reports nothing; only the tap that follows logs, so the log holds just
    // "scope 2".
    bar->setSelectedScopeButtonIndex(1);
    tapAt(QPointF(290, 66)); // the third button
    EXPECT_EQ(bar->selectedScopeButtonIndex(), 2);
    EXPECT_EQ(delegate.log, QStringList{"scope 2"});
}

TEST_F(SearchBarTest, ADisabledBarTakesNoInputAndEndsTheEditing) {
    bar->setShowsScopeBar(true);
    bar->layoutIfNeeded();
    ASSERT_TRUE(bar->becomeFirstResponder());

    // Disabling ends the editing, which logs "end"; later taps on the field and on the third scope
    // button change neither focus nor the scope index.
    bar->setEnabled(false);
    EXPECT_FALSE(bar->isFirstResponder());
    EXPECT_FALSE(bar->becomeFirstResponder());
    tap(bar->searchField());
    tapAt(QPointF(290, 66));
    EXPECT_FALSE(bar->isFirstResponder());
    EXPECT_EQ(bar->selectedScopeButtonIndex(), 0);

    bar->setEnabled(true);
    tap(bar->searchField());
    EXPECT_TRUE(bar->isFirstResponder());
    EXPECT_EQ(delegate.log, (QStringList{"begin", "end", "begin"}));
}

TEST_F(SearchBarTest, TheDelegateMayRefuseEditing) {
    delegate.allowEditing = false;
    // A refused start stops becoming first responder both in code and by tap; since the refusal
    // itself logs nothing, the log stays empty.
    EXPECT_FALSE(bar->becomeFirstResponder());
    tap(bar->searchField());
    EXPECT_FALSE(bar->isFirstResponder());
    EXPECT_TRUE(delegate.log.isEmpty());
}

} // namespace
