/*
 * Tests the history list view in phone and tablet idioms against 60 stored texts, and the phone
 * history screen's layout, picking and clearing. A listener records the texts the view reports as
 * picked and how often it asks for removal. The shared history is filled before each view test and
 * cleared afterwards.
 */
#include <gtest/gtest.h>

#include "../RunningApp.h"
#include "app/alerts/AlertView.h"
#include "app/history/SearchHistoryCell.h"
#include "app/history/SearchHistoryPhoneController.h"
#include "app/history/SearchHistoryView.h"
#include "app/lists/BaseCellScrollView.h"
#include "app/search/SearchPhoneController.h"
#include "client/history/SearchHistoryFacade.h"
#include "platform/ui/Button.h"
#include "support/DeviceScope.h"
#include "support/TestEnvironment.h"

namespace {

// Hears what the history list reports.
class HistoryListener : public QObject, public SearchHistoryViewDelegate {
    Q_OBJECT

public:
    // Picked texts are appended in the order the view reports them.
    void onHistoryTextSelected(const QString& text) override { picked.append(text); }
    void removeSearchHistory() override { ++removals; }

    QStringList picked;
    int removals = 0;
};

struct HistoryCase {
    const char* name;
    ui::Idiom idiom;
    int rows;
    bool deleteRow;
};

// The tablet lists one row more than the phone (51), and that last row is the delete row.
const HistoryCase kHistories[] = {
    {"phone", ui::Idiom::Phone, 50, false},
    {"tablet", ui::Idiom::Pad, 51, true},
};

class SearchHistoryViewTest : public testing::TestWithParam<HistoryCase> {
protected:
    SearchHistoryViewTest() {
        // Texts are added from 1 to 60, so "søk 60" is the newest. The destructor empties the
        // shared history for the tests that follow.
        for (int n = 1; n <= 60; ++n)
            SearchHistoryFacade::sharedHistory().add(QStringLiteral("søk %1").arg(n));
    }
    ~SearchHistoryViewTest() override { SearchHistoryFacade::sharedHistory().clear(); }

    TestEnvironment environment;
    // The scope sets the system version and the case's idiom for the fixture's lifetime.
    DeviceScope device{QStringLiteral("8.0"), GetParam().idiom};
};

} // namespace

TEST_P(SearchHistoryViewTest, ShowsTheNewestFiftyTextsOneCellPerRow) {
    SearchHistoryView view(QRectF(0, 0, 320, 400));
    HistoryListener listener;
    view.setDelegate(&listener);

    ASSERT_EQ(view.entryViewCount(), GetParam().rows);
    // Newest first: row 0 is "søk 60" and row 49 is "søk 11", since 60 − 49 = 11.
    EXPECT_EQ(qobject_cast<SearchHistoryCell*>(view.entryViewAtIndex(0))->text(), QStringLiteral("søk 60"));
    EXPECT_EQ(qobject_cast<SearchHistoryCell*>(view.entryViewAtIndex(49))->text(), QStringLiteral("søk 11"));
    // Asking twice for the same index yields the same cell.
    EXPECT_EQ(view.entryViewAtIndex(3), view.entryViewAtIndex(3));
    // One past the last row gives null.
    EXPECT_EQ(view.entryViewAtIndex(GetParam().rows), nullptr);

    BaseCell* last = view.entryViewAtIndex(GetParam().rows - 1);
    // The last row's disclosure is tapped first, then row 0. On a tablet the last row is the
    // delete row, which asks for one removal. On a phone it is "søk 11", so both taps pick a text.
    view.baseCellScrollViewDidTapDisclosureForCell(view.listView(), last);
    view.baseCellScrollViewDidTapCell(view.listView(), view.entryViewAtIndex(0));
    if (GetParam().deleteRow) {
        EXPECT_EQ(last->tag(), SearchHistoryView::kDeleteRowTag);
        EXPECT_EQ(listener.removals, 1);
        EXPECT_EQ(listener.picked, QStringList{QStringLiteral("søk 60")});
    } else {
        EXPECT_EQ(listener.removals, 0);
        EXPECT_EQ(listener.picked, (QStringList{QStringLiteral("søk 11"), QStringLiteral("søk 60")}));
    }
}

INSTANTIATE_TEST_SUITE_P(Idioms, SearchHistoryViewTest, testing::ValuesIn(kHistories),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SearchHistoryPhoneControllerTest, CoversTheScreenOpensAPickedTextAndClearsOnlyWhenConfirmed) {
    RunningApp app;
    SearchHistoryFacade::sharedHistory().add(QStringLiteral("pizza"));
    auto* screen = new SearchHistoryPhoneController;
    app.delegate.pushNewController(screen);
    app.settle();

    // The history view fills the controller's view, which must not be empty.
    EXPECT_EQ(screen->historyView()->frame(), screen->view()->bounds());
    EXPECT_FALSE(screen->view()->bounds().isEmpty());

    screen->removeHistoryInvoked();
    auto* alert = qobject_cast<AlertView*>(ui::DialogView::shownDialogs().value(0));
    ASSERT_NE(alert, nullptr);
    // Button 0 leaves the history as it is; button 1 below clears it.
    alert->tapButton(0);
    app.settle();
    EXPECT_EQ(SearchHistoryFacade::sharedHistory().mostRecentItems(), QStringList{QStringLiteral("pizza")});
    EXPECT_EQ(app.front(), screen);

    // Tapping "pizza" opens a search screen with "pizza" as its query.
    app.tap(screen->historyView()->entryViewAtIndex(0));
    auto* search = app.frontAs<SearchPhoneController>();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->query(), QStringLiteral("pizza"));
    search->popViewController();
    app.settle();

    screen->removeHistoryInvoked();
    alert = qobject_cast<AlertView*>(ui::DialogView::shownDialogs().value(0));
    ASSERT_NE(alert, nullptr);
    alert->tapButton(1);
    app.settle();
    EXPECT_TRUE(SearchHistoryFacade::sharedHistory().mostRecentItems().isEmpty());
    // After the confirmed clear the history is empty and one controller remains on the stack.
    EXPECT_EQ(app.delegate.controllerStack().size(), 1);
}

#include "SearchHistoryTest.moc"
