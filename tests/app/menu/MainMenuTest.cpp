/*
 * Runs the whole application, through RunningApp, to test its main menu: the grid and its layout
 * per idiom, the ad below the grid, screens pushed from the menu, ad logging, the search field and
 * its keyboard keys, history suggestions, location alerts and the pasteboard offer. Some state
 * outlives one RunningApp: the shared search history, the shared client logger and its event
 * queue, logging filter rules, the current device idiom and the pasteboard. Tests therefore set or
 * clear what they depend on first. After a tap, key or ad answer, tests call settle before
 * checking, so that queued work has run.
 */
#include <gtest/gtest.h>

#include <QJsonObject>
#include <QLoggingCategory>

#include "../RunningApp.h"
#include "app/ads/WidespaceAdSupport.h"
#include "app/alerts/AlertView.h"
#include "app/menu/BaseMainMenuController.h"
#include "app/menu/DismisserView.h"
#include "app/menu/MainMenuGridCell.h"
#include "app/menu/MainMenuGridView.h"
#include "app/menu/MainMenuPhoneController.h"
#include "app/menu/MainMenuTabletController.h"
#include "app/search/SearchPhoneController.h"
#include "app/style/DesignElements.h"
#include "app/views/Tooltip.h"
#include "client/history/SearchHistoryFacade.h"
#include "client/logging/EventFileCache.h"
#include "client/logging/SharedClientLogger.h"
#include "lib/QVSuggestionsView.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Device.h"
#include "platform/ui/NavigationBar.h"
#include "support/MessageCapture.h"

namespace {

// Only MainMenuGridCell subviews are kept, in subview order; tests use that order to pick cells by
// position, such as [2] for nearby and [3] for the housing-price cell.
QList<MainMenuGridCell*> gridCells(const BaseMainMenuController* menu) {
    QList<MainMenuGridCell*> cells;
    for (ui::View* view : menu->gridView()->subviews()) {
        if (auto* cell = qobject_cast<MainMenuGridCell*>(view))
            cells.append(cell);
    }
    return cells;
}

struct GridCase {
    const char* name;
    ui::Idiom idiom;
    const char* menuClass;
    qsizetype cellCount;
};

class MainMenuGridTest : public testing::TestWithParam<GridCase> {};

// A phone grid has four cells and a tablet grid has five.
const GridCase kGrids[] = {
    {"phone", ui::Idiom::Phone, "MainMenuPhoneController", 4},
    {"tablet", ui::Idiom::Pad, "MainMenuTabletController", 5},
};

class MainMenuTest : public testing::Test {
protected:
    // The front controller is looked up on each call, so once another screen is in front this no
    // longer gives the menu.
    BaseMainMenuController* menu() const { return app.frontAs<BaseMainMenuController>(); }
    ui::TextField* field() const { return menu()->inputField(); }

    RunningApp app;
};

} // namespace

TEST_P(MainMenuGridTest, TheRootScreenIsTheMenuOfTheIdiomWithItsGrid) {
    RunningApp app(GetParam().idiom);

    auto* menu = app.frontAs<BaseMainMenuController>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->inherits(GetParam().menuClass));
    // The menu is the only controller on the stack at launch.
    EXPECT_EQ(app.delegate.controllerStack().size(), 1);
    EXPECT_TRUE(app.delegate.navCon()->isNavigationBarHidden());
    const QList<MainMenuGridCell*> cells = gridCells(menu);
    EXPECT_EQ(cells.size(), GetParam().cellCount);
    if (GetParam().idiom == ui::Idiom::Phone) {
        for (const MainMenuGridCell* cell : cells)
            EXPECT_EQ(cell->frame().width(), 130);
        // Two cells of a row, centred in the grid.
        EXPECT_EQ(cells[0]->frame().top(), cells[1]->frame().top());
        EXPECT_GT(cells[2]->frame().top(), cells[0]->frame().bottom());
        // Equal margins: the left edge of the first cell matches the space to the right of the
        // second.
        EXPECT_DOUBLE_EQ(cells[0]->frame().left(),
                         menu->gridView()->frame().width() - cells[1]->frame().right());
    }
}

TEST_P(MainMenuGridTest, AGridNarrowerThanItsCellsStartsEveryRowAtItsLeftEdge) {
    RunningApp app(GetParam().idiom);
    MainMenuGridView* grid = app.menu()->gridView();
    const QList<MainMenuGridCell*> cells = gridCells(app.menu());

    // The grid is made 10 points narrower than one cell, so no row fits even one cell with a
    // margin.
    grid->setFrame(QRectF(grid->frame().topLeft(), QSizeF(cells.first()->frame().width() - 10, 400)));

    for (const MainMenuGridCell* cell : cells)
        EXPECT_EQ(cell->frame().left(), 0);
    // With one cell per row, the last cell lies below the first.
    EXPECT_GT(cells.last()->frame().top(), cells.first()->frame().bottom());
}

TEST_P(MainMenuGridTest, TheSearchFieldGivesItsTextTheWholeField) {
    RunningApp app(GetParam().idiom);
    const ui::TextField* field = app.menu()->inputField();
    const QLineEdit* text = field->lineEdit();

    EXPECT_EQ(text->geometry(), QRect(QPoint(0, 0), field->size()));
    // The placeholder's pixel width must be less than the line edit's width, so none of it is
    // clipped.
    EXPECT_LT(text->fontMetrics().horizontalAdvance(text->placeholderText()), text->width());
}

// Black rows from the top at the window's left edge.
int blackRowsOnTop(const QImage& shot) {
    int rows = 0;
    // The scan walks down column x = 2 from the top and stops at the first non-black pixel; an
    // image with no rows gives 0.
    while (rows < shot.height() && shot.pixelColor(2, rows) == QColor(Qt::black))
        ++rows;
    return rows;
}

TEST_P(MainMenuGridTest, TheStatusBarIsTheOnlyBlackBandAboveTheMenu) {
    RunningApp app(GetParam().idiom);

    const QImage shot = app.window()->grab().toImage();

    // The black band is exactly the status bar's height.
    EXPECT_EQ(blackRowsOnTop(shot), int(ui::Window::kStatusBarHeight));
    // The first row under the status bar is already the menu's blue background, so no second black
    // band follows.
    EXPECT_EQ(shot.pixelColor(2, int(ui::Window::kStatusBarHeight)), DesignElements::backgroundBlueColor());
}

INSTANTIATE_TEST_SUITE_P(Idioms, MainMenuGridTest, testing::ValuesIn(kGrids),
                         [](const auto& info) { return std::string(info.param.name); });

struct MenuAdCase {
    const char* name;
    ui::Idiom idiom;
    // Width and height are those the ad declares in its layout info; shownSize is the size the
    // menu is expected to give it.
    int layoutWidth;
    int layoutHeight;
    QSizeF shownSize;
};

class MainMenuAdTest : public testing::TestWithParam<MenuAdCase> {};

// The whole ad shows on the window's bottom, below the menu's reserved top, and the grid ends
// where the ad begins.
TEST_P(MainMenuAdTest, TheWholeAdShowsBelowTheGrid) {
    RunningApp app(GetParam().idiom);
    BaseMainMenuController* menu = app.menu();
    kits::Ad ad;
    ad.info = {
        {QStringLiteral("adLayout"), QVariantMap{{QStringLiteral("width"), GetParam().layoutWidth},
                                                 {QStringLiteral("height"), GetParam().layoutHeight}}}};

    // The answer must be taken, or there is no ad to check.
    ASSERT_TRUE(app.ads.answer(kits::AdReply::loaded(ad)));
    app.settle();

    ui::View* adView = menu->adManager()->widespaceAdSupport()->adSpace();
    // Converting to nullptr gives window coordinates, which the checks below compare against the
    // window's bounds.
    const QRectF shown = adView->convertRect(adView->bounds(), nullptr);
    EXPECT_EQ(shown.size(), GetParam().shownSize);
    EXPECT_EQ(shown.bottom(), app.window()->bounds().bottom());
    // The ad must not reach into the status bar or the height the menu keeps for itself at the
    // top.
    EXPECT_GE(shown.top(), ui::Window::kStatusBarHeight + WidespaceAdSupport::kMainMenuReservedHeight);
    ui::View* grid = menu->gridView();
    EXPECT_LE(grid->convertRect(grid->bounds(), nullptr).bottom(), shown.top());
}

// The stand-in's main-menu banner is 320 x 100.
INSTANTIATE_TEST_SUITE_P(Ads, MainMenuAdTest,
                         testing::Values(MenuAdCase{"phoneBanner", ui::Idiom::Phone, 320, 50, {320, 50}},
                                         MenuAdCase{"phoneStandIn", ui::Idiom::Phone, 320, 100, {320, 100}},
                                         MenuAdCase{
                                             "phoneSquareReduced", ui::Idiom::Phone, 320, 320, {300, 300}},
                                         MenuAdCase{"tabletBanner", ui::Idiom::Pad, 320, 50, {1024, 160}},
                                         MenuAdCase{"tabletStandIn", ui::Idiom::Pad, 320, 100, {1024, 320}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PushCase {
    const char* name;
    ui::Idiom idiom;
    // A function and not a view, since the view to tap only exists once the test's app is running.
    ui::View* (*button)(const RunningApp&);
    const char* titleKey;
};

ui::View* gridCellTitled(const RunningApp& app, const char* titleKey) {
    return app.gridCellTitled(foundation::Strings::localized(QString::fromLatin1(titleKey)));
}
ui::View* historyIcon(const RunningApp& app) {
    return app.menu()->searchHistoryIcon();
}
ui::View* routeCell(const RunningApp& app) {
    return gridCellTitled(app, "DirectionsFromHereTitle");
}
ui::View* settingsIcon(const RunningApp& app) {
    return app.menu()->settingsIcon();
}
ui::View* updateContactsCell(const RunningApp& app) {
    return gridCellTitled(app, "MainMenuButtonUpdateContacts");
}

// The contact-update cell is only checked on a tablet.
const PushCase kPushes[] = {
    {"phoneHistory", ui::Idiom::Phone, historyIcon, "NavTitleHistory"},
    {"phoneRoute", ui::Idiom::Phone, routeCell, "StartDirectionsTitle"},
    {"phoneMoreChoices", ui::Idiom::Phone, settingsIcon, "NavTitleMoreChoices"},
    {"tabletHistory", ui::Idiom::Pad, historyIcon, "NavTitleHistory"},
    {"tabletRoute", ui::Idiom::Pad, routeCell, "StartDirectionsTitle"},
    {"tabletMoreChoices", ui::Idiom::Pad, settingsIcon, "NavTitleMoreChoices"},
    {"tabletUpdateContacts", ui::Idiom::Pad, updateContactsCell, "NavTitleUpdateContacts"},
};

class MainMenuPushTest : public testing::TestWithParam<PushCase> {};

// The menu reports its own page only; the screens it opens show their titles in the bar.
TEST_P(MainMenuPushTest, TheOpenedScreenShowsItsTitleAndNoOtherPageIsReported) {
    RunningApp app(GetParam().idiom);
    // One history entry makes the history button open a screen; with an empty history it shows an
    // alert instead, as a later test checks.
    SearchHistoryFacade::sharedHistory().add(QStringLiteral("pizza"));
    // The count is taken before the tap, so only the reports made after it are checked.
    const qsizetype reportsBefore = app.measurement.reports.size();

    app.tap(GetParam().button(app));

    ASSERT_EQ(app.delegate.controllerStack().size(), 2);
    const ui::Label* title = app.delegate.navCon()->navigationBar()->titleLabel();
    EXPECT_EQ(title->text(), foundation::Strings::localized(QString::fromLatin1(GetParam().titleKey)));
    EXPECT_TRUE(title->isVisible());
    for (qsizetype report = reportsBefore; report < app.measurement.reports.size(); ++report) {
        // Tns files these screens under other, and the loop checks that the tap sends no such
        // report.
        EXPECT_NE(app.measurement.reports[report].values.value(kits::AudienceMeasurement::kContentKey),
                  QStringLiteral("other"));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MainMenuPushTest, testing::ValuesIn(kPushes),
                         [](const auto& info) { return std::string(info.param.name); });

struct AdLogCase {
    const char* name;
    const char* rules;
    bool written;
};

class AdLogTest : public testing::TestWithParam<AdLogCase> {};

// The lines about each ad shown go to the verbose debug category, which is off unless turned on.
TEST_P(AdLogTest, AdLinesGoToTheVerboseCategoryOnlyWhenItIsOn) {
    // The rules go in before the app is built, so the ad lines are filtered from the first one.
    QLoggingCategory::setFilterRules(QString::fromLatin1(GetParam().rules));
    RunningApp app;
    kits::Ad ad;
    ad.info = {{QStringLiteral("adLayout"),
                QVariantMap{{QStringLiteral("width"), 320}, {QStringLiteral("height"), 50}}}};
    QStringList adLines;
    {
        MessageCapture capture;
        ASSERT_TRUE(app.ads.answer(kits::AdReply::loaded(ad)));
        app.settle();
        adLines = capture.linesContaining(QStringLiteral("adSpaceWillPresentAd")) +
                  capture.linesContaining(QStringLiteral("Valid size for ad"));
    }
    // An empty rule string clears the filter rules set above, so later tests log with the
    // defaults.
    QLoggingCategory::setFilterRules(QString());

    // Each expected line is the category name, then a colon and the message.
    const QStringList expected = GetParam().written
                                     ? QStringList{QStringLiteral("5775.verbose: adSpaceWillPresentAd"),
                                                   QStringLiteral("5775.verbose: Valid size for ad: 320, 50")}
                                     : QStringList();
    EXPECT_EQ(adLines, expected);
}

INSTANTIATE_TEST_SUITE_P(Rules, AdLogTest,
                         testing::Values(AdLogCase{"byDefault", "", false},
                                         AdLogCase{"verboseOn", "5775.verbose=true", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuTest, AGridCellRunsItsActionOnlyWhenTheTouchEndsOnIt) {
    MainMenuGridCell* homes = gridCells(menu())[3];
    const QRectF area = homes->convertRect(homes->bounds(), nullptr);

    // The drag starts on the cell and ends 400 points below it. Ending off the cell opens nothing
    // and takes the highlight off the cell.
    ui::TouchRouter::shared().drag(app.window(), area.center(), area.center() + QPointF(0, 400));
    app.settle();
    EXPECT_TRUE(app.opener.opened().isEmpty());
    EXPECT_EQ(homes->backgroundColor(), homes->normalBackgroundColor());

    app.tap(homes);
    // The tap logs exactly one event of the cell's type.
    EXPECT_EQ(app.eventsOfType(QStringLiteral("main-boligpriser")),
              QStringList{QStringLiteral("main-boligpriser")});
    ASSERT_EQ(app.opener.opened().size(), 1);
    // The cell opens one page, with a fixed path and tracking query.
    EXPECT_EQ(app.opener.opened().first().path(), QStringLiteral("/pages/boligpriser"));
    EXPECT_EQ(app.opener.opened().first().query(), QStringLiteral("utm_source=app_ios&utm_medium=link"));
}

TEST_F(MainMenuTest, AsksForAnAdAtMostOnceInFiveSecondsAndOnlyOnTop) {
    const qsizetype atStart = app.ads.fetchedSlotIds.size();
    // Launching has already asked for at least one ad.
    ASSERT_GE(atStart, 1);

    // Only 3000 have passed since the first request, so this request is dropped.
    app.clock.advance(3000);
    menu()->requestNewAd();
    EXPECT_EQ(app.ads.fetchedSlotIds.size(), atStart);

    // Now 5100 have passed in total, past the five-second spacing, so the request goes out.
    app.clock.advance(2100);
    menu()->requestNewAd();
    EXPECT_EQ(app.ads.fetchedSlotIds.size(), atStart + 1);

    // The pointer is kept because menu() looks up the front controller, and after the push below
    // that is no longer the menu.
    BaseMainMenuController* covered = menu();
    app.delegate.pushNewController(new SearchPhoneController(QString()));
    app.settle();
    app.clock.advance(6000);
    const qsizetype whileCovered = app.ads.fetchedSlotIds.size();
    covered->requestNewAd();
    // The covered menu makes no request, even though 6000 more have passed.
    EXPECT_EQ(app.ads.fetchedSlotIds.size(), whileCovered);
}

// The event goes up with the next upload, here the one of a return to the foreground. The shared
// logger outlives each app, so what earlier tests queued leaves the queue first, and only what
// this app's service receives from then on counts.
TEST_F(MainMenuTest, NoAdIsUploadedAsAnEventWithEmptyData) {
    // Uploads from earlier tests finish first, so none of them is still in flight when the queue
    // is emptied.
    ASSERT_TRUE(RunningApp::waitForExchangesAndUploadToEnd());
    EventFileCache& queue = SharedClientLogger::sharedLogger().eventCache();
    for (const ClientEvent& earlier : queue.events())
        queue.removeEventById(earlier.eventId);
    // Events the server already holds are counted, so only this test's uploads are searched below.
    const qsizetype earlierUploads = app.server.uploadedEvents().size();
    ASSERT_TRUE(app.ads.answer(kits::AdReply::noAd()));
    app.settle();
    ASSERT_TRUE(RunningApp::waitForExchangesAndUploadToEnd());

    // Minimising and restoring the window is the return to the foreground that sends the queued
    // event.
    app.window()->setWindowState(Qt::WindowMinimized);
    app.window()->setWindowState(Qt::WindowNoState);
    app.settle();
    ASSERT_TRUE(RunningApp::waitForExchangesAndUploadToEnd());

    int noAds = 0;
    for (const QJsonObject& event : app.server.uploadedEvents().mid(earlierUploads)) {
        if (event.value(QStringLiteral("type")) != QStringLiteral("noAd"))
            continue;
        ++noAds;
        // The data field is present as an empty string, not missing.
        EXPECT_EQ(event.value(QStringLiteral("data")), QJsonValue(QStringLiteral("")));
    }
    EXPECT_EQ(noAds, 1);
    // With no ad, the ad display stays hidden.
    EXPECT_TRUE(menu()->adDisplay()->isHidden());
}

TEST_F(MainMenuTest, ReturnOnABlankFieldDoesNothingAndSearchesTrimmedText) {
    app.tap(field());
    ASSERT_TRUE(field()->isEditing());
    // The dismisser is shown while the field is being edited.
    EXPECT_FALSE(menu()->dismisserView()->isHidden());

    app.type(field(), QStringLiteral("   "));
    app.pressReturn(field());
    // Blank text keeps the field in editing, with no search and no event.
    EXPECT_TRUE(field()->isEditing());
    EXPECT_TRUE(app.eventsOfType(QStringLiteral("main-search")).isEmpty());

    // The blanks are cleared first, so the typed text is the whole query.
    field()->setText(QString());
    app.type(field(), QStringLiteral("  hansen "));
    app.pressReturn(field());
    auto* search = app.frontAs<SearchPhoneController>();
    ASSERT_NE(search, nullptr);
    // Return searches the text without its leading and trailing spaces.
    EXPECT_EQ(search->query(), QStringLiteral("hansen"));
    EXPECT_EQ(app.eventsOfType(QStringLiteral("main-search")), QStringList{QStringLiteral("main-search")});
}

TEST_F(MainMenuTest, ATouchOnTheDismisserEndsEditing) {
    app.tap(field());
    ASSERT_FALSE(menu()->dismisserView()->isHidden());

    app.tap(menu()->dismisserView());

    EXPECT_FALSE(field()->isEditing());
    EXPECT_TRUE(menu()->dismisserView()->isHidden());
}

TEST_F(MainMenuTest, SuggestionsComeFromTheHistoryAndNeverGetANegativeHeight) {
    SearchHistoryFacade::sharedHistory().add(QStringLiteral("pizza"));
    app.tap(field());
    app.type(field(), QStringLiteral("pi"));

    ASSERT_EQ(menu()->suggestionsView()->items().size(), 1);
    EXPECT_EQ(menu()->suggestionsView()->items().first()->suggestionText(), QStringLiteral("pizza"));
    // The idiom changes after the menu was built, and the frame computed for the suggestions must
    // still not have a negative height.
    ui::Device::current().setIdiom(ui::Idiom::Pad);
    EXPECT_GE(menu()->targetFrameForSuggestionsView(menu()->suggestionsView()).height(), 0);
}

class SuggestionFrameTest : public testing::TestWithParam<ui::Idiom> {};

// A long list reaches down to the phone's keyboard, also on a device that tells no idiom.
TEST_P(SuggestionFrameTest, ALongSuggestionListEndsAtThePhonesKeyboard) {
    RunningApp app(GetParam());
    // The history is shared across tests, so it is cleared first to get exactly eight matches.
    SearchHistoryFacade::sharedHistory().clear();
    for (int number = 1; number <= 8; ++number)
        SearchHistoryFacade::sharedHistory().add(QStringLiteral("pizza %1").arg(number));
    BaseMainMenuController* menu = app.menu();

    app.tap(menu->inputField());
    app.type(menu->inputField(), QStringLiteral("pi"));

    QVSuggestionsView* list = menu->suggestionsView();
    ASSERT_EQ(list->items().size(), 8);
    // In menu view coordinates, the list ends where the phone keyboard's height begins above the
    // view's bottom edge.
    EXPECT_EQ(list->convertRect(list->bounds(), menu->view()).bottom(),
              menu->view()->bounds().height() - BaseMainMenuController::kPhoneKeyboardHeight);
}

INSTANTIATE_TEST_SUITE_P(Idioms, SuggestionFrameTest,
                         testing::Values(ui::Idiom::Phone, ui::Idiom::Unspecified), [](const auto& info) {
                             return std::string(info.param == ui::Idiom::Phone ? "phone" : "unspecified");
                         });

namespace {

class MainMenuKeyboardTest : public testing::TestWithParam<ui::Idiom> {};

} // namespace

// From the start and after coming back, typing goes into the search field, replacing what it kept.
TEST_P(MainMenuKeyboardTest, TheSearchFieldHasTheKeyboardWheneverTheMenuShows) {
    RunningApp app(GetParam());
    // The field does not start in editing, yet the keys typed below still reach it.
    EXPECT_FALSE(app.menu()->inputField()->isEditing()) << "the grid still takes the first tap";

    // Each round searches, returns and types again, so the second query must replace the first one
    // and not be added after it.
    for (const QString& query : {QStringLiteral("hansen"), QStringLiteral("pizza")}) {
        app.typeKeys(query);
        app.press(Qt::Key_Return);
        auto* search = app.frontAs<BaseSearchController>();
        ASSERT_NE(search, nullptr);
        EXPECT_EQ(search->query(), query);
        // Going back must leave the menu in front, with the field ready for the next round's keys.
        search->onBackButton();
        app.settle();
        ASSERT_EQ(app.front(), app.menu());
    }
}

// Tab closes the history's suggestions and moves on to the next field, here the field itself: what
// is typed next goes on after the text, after a second Tab too.
TEST_P(MainMenuKeyboardTest, TypingGoesOnInTheSearchFieldAfterTab) {
    RunningApp app(GetParam());
    SearchHistoryFacade::sharedHistory().add(QStringLiteral("pizza"));
    ui::TextField* field = app.menu()->inputField();
    app.typeKeys(QStringLiteral("pi"));
    ASSERT_EQ(app.menu()->suggestionsView()->items().size(), 1);

    // Tab closes the one suggestion without taking its text, so the field still holds pi.
    app.press(Qt::Key_Tab);
    EXPECT_TRUE(app.menu()->suggestionsView()->items().isEmpty());
    app.typeKeys(QStringLiteral("zz"));
    app.press(Qt::Key_Tab);
    app.typeKeys(QStringLiteral("a"));
    // pi plus zz plus a gives pizza: the text was kept and the typing went on at its end, across
    // both Tabs.
    EXPECT_EQ(field->text(), QStringLiteral("pizza"));
    EXPECT_TRUE(field->isEditing());
    EXPECT_TRUE(field->lineEdit()->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Idioms, MainMenuKeyboardTest, testing::Values(ui::Idiom::Phone, ui::Idiom::Pad),
                         [](const auto& info) {
                             return std::string(info.param == ui::Idiom::Phone ? "phone" : "tablet");
                         });

namespace {

struct SuggestionKeysCase {
    const char* name;
    // The keys are pressed in order before Return; searched is the query expected in the search
    // screen.
    QList<Qt::Key> arrows;
    const char* searched;
};

class SuggestionKeysTest : public testing::TestWithParam<SuggestionKeysCase> {
protected:
    // The app member is built before this body runs, so the entries are added to the running app's
    // history before any typing.
    SuggestionKeysTest() {
        for (int number = 1; number <= 8; ++number)
            SearchHistoryFacade::sharedHistory().add(QStringLiteral("pizza %1").arg(number));
    }

    RunningApp app;
};

} // namespace

// Down and Up move the highlight over the history's suggestions, keeping it in sight; Return
// searches the highlighted one, or the typed text once Up has left the list.
TEST_P(SuggestionKeysTest, TheArrowsChooseTheSuggestionThatReturnSearches) {
    QVSuggestionsView* list = app.menu()->suggestionsView();
    app.typeKeys(QStringLiteral("piz"));
    ASSERT_EQ(list->items().size(), 8);

    for (const Qt::Key key : GetParam().arrows)
        app.press(key);
    // A highlighted row must lie fully inside the table's visible bounds; with no highlight, there
    // is nothing to check.
    if (const std::optional<ui::IndexPath> highlighted = list->table()->indexPathForSelectedRow()) {
        const QRectF row = list->table()->rectForRowAtIndexPath(*highlighted);
        EXPECT_TRUE(list->table()->bounds().contains(row)) << row.top();
    }
    app.press(Qt::Key_Return);

    auto* search = app.frontAs<BaseSearchController>();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->query(), QString::fromLatin1(GetParam().searched));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SuggestionKeysTest,
    testing::Values(SuggestionKeysCase{"downHighlightsTheFirst", {Qt::Key_Down}, "pizza 1"},
                    SuggestionKeysCase{"downStopsAtTheLast", QList<Qt::Key>(9, Qt::Key_Down) << Qt::Key_Up,
                                       "pizza 7"},
                    SuggestionKeysCase{"upFromTheFirstLeavesTheList", {Qt::Key_Down, Qt::Key_Up}, "piz"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuTest, EscapeAndTabCloseTheHistorySuggestions) {
    SearchHistoryFacade::sharedHistory().add(QStringLiteral("pizza"));
    QVSuggestionsView* list = menu()->suggestionsView();
    app.typeKeys(QStringLiteral("p"));
    ASSERT_EQ(list->items().size(), 1);

    app.press(Qt::Key_Escape);
    // Escape closes the suggestions and keeps the field in editing, so the next key reopens them.
    EXPECT_TRUE(list->items().isEmpty());
    EXPECT_TRUE(field()->isEditing());
    app.typeKeys(QStringLiteral("i"));
    ASSERT_EQ(list->items().size(), 1);
    app.press(Qt::Key_Tab);
    EXPECT_TRUE(list->items().isEmpty());
}

TEST_F(MainMenuTest, TheHistoryButtonWithAnEmptyHistoryShowsAnAlertAndLogsNothing) {
    SearchHistoryFacade::sharedHistory().clear();

    app.tap(menu()->searchHistoryIcon());

    AlertView* alert = RunningApp::shownAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), foundation::Strings::localized(QStringLiteral("SearchHistoryEmpty")));
    EXPECT_TRUE(app.eventsOfType(QStringLiteral("main-history")).isEmpty());
    // No screen is pushed for an empty history; the menu stays alone on the stack.
    EXPECT_EQ(app.delegate.controllerStack().size(), 1);
}

struct NoPositionCase {
    const char* name;
    // The authorisation status chooses which alert text is expected when there is no position.
    location::AuthorizationStatus status;
    const char* messageKey;
};

class NoPositionTest : public testing::TestWithParam<NoPositionCase> {};

const NoPositionCase kNoPositions[] = {
    {"authorised", location::AuthorizedWhenInUse, "ErrorMissingLocationTryLater"},
    {"denied", location::Denied, "ErrorLocationAccessNotGranted"},
};

TEST_P(NoPositionTest, TheNearbyButtonOpensNothingWithoutAPosition) {
    RunningApp app(ui::Idiom::Phone, false);
    // The app is built with false and launched here by hand, and the status is then set after
    // launch, before the tap.
    app.delegate.didFinishLaunching();
    app.settle();
    location::Authorization::setStatus(GetParam().status);

    // Cell 2 is the nearby cell; with no position it pushes nothing and logs no main-nearby event.
    app.tap(gridCells(app.frontAs<BaseMainMenuController>())[2]);

    EXPECT_EQ(app.delegate.controllerStack().size(), 1);
    AlertView* alert = RunningApp::shownAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), foundation::Strings::localized(QString::fromLatin1(GetParam().messageKey)));
    EXPECT_TRUE(app.eventsOfType(QStringLiteral("main-nearby")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Authorisations, NoPositionTest, testing::ValuesIn(kNoPositions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MainMenuPasteboardTest, ACopiedNumberIsOfferedOnceAndSearchedInFull) {
    RunningApp app(ui::Idiom::Phone, false);
    // The pasteboard is filled before launch, so the check made at launch finds the number.
    ui::Application::shared().setPasteboardString(QStringLiteral("23 72 39 89"));
    app.launch();
    auto* menu = app.frontAs<BaseMainMenuController>();

    ASSERT_NE(menu->tooltip(), nullptr);
    EXPECT_TRUE(menu->tooltip()->currentTitle().contains(QStringLiteral("23 72 39 89")));
    EXPECT_TRUE(menu->inputField()->isEditing());

    app.tap(menu->tooltip());

    auto* search = app.frontAs<SearchPhoneController>();
    ASSERT_NE(search, nullptr);
    // The search gets the number without its spaces and with +47 in front, while the pasteboard
    // keeps its text as copied.
    EXPECT_EQ(search->query(), QStringLiteral("+4723723989"));
    EXPECT_EQ(ui::Application::shared().pasteboardString(), QStringLiteral("23 72 39 89"));
    // The results arrive asynchronously, so the test waits for them before counting rows.
    ASSERT_TRUE(app.waitFor([&] { return RunningApp::showsResults(search); }));
    EXPECT_GT(search->currentResultList()->scrollContentView()->subviews().size(), 0);

    // Back on the menu the same number is not offered again; another one is.
    search->searchButtonTapped();
    app.settle();
    // Back on the menu, the number already offered is not offered a second time.
    EXPECT_EQ(menu->tooltip(), nullptr);
    ui::Application::shared().setPasteboardString(QStringLiteral("ingen nummer"));
    // Text that is not a number gives no offer.
    menu->checkPasteBoard();
    EXPECT_EQ(menu->tooltip(), nullptr);
    ui::Application::shared().setPasteboardString(QStringLiteral("24 20 48 99"));
    menu->checkPasteBoard();
    // A different number is offered.
    EXPECT_NE(menu->tooltip(), nullptr);
}

TEST(MainMenuPasteboardTest, TypingRemovesTheOfferAndKeepsThePasteboard) {
    RunningApp app(ui::Idiom::Phone, false);
    ui::Application::shared().setPasteboardString(QStringLiteral("23 72 39 89"));
    app.launch();
    auto* menu = app.frontAs<BaseMainMenuController>();
    ASSERT_NE(menu->tooltip(), nullptr);

    // The first typed key removes the offer; the pasteboard text stays as it was.
    app.type(menu->inputField(), QStringLiteral("a"));
    app.settle();

    EXPECT_EQ(menu->tooltip(), nullptr);
    EXPECT_EQ(ui::Application::shared().pasteboardString(), QStringLiteral("23 72 39 89"));
    menu->checkPasteBoard();
    // Checking again after typing does not bring back the offer for the same number.
    EXPECT_EQ(menu->tooltip(), nullptr);
}
