/*
 * Tests the contacts-update screen against a local dev server and a temporary address book.
 * Parameterised cases check which search texts a contact yields. The fixture drives the phone
 * screen through loading its three scope lists, filtering, choosing a search text, and merging a
 * server result into a contact through an editor that is then cancelled or saved. A subclass
 * repeats this on the tablet host, where the search stacks in a pane and the editor sits in a
 * popover. Loading, pushing and dismissing happen on the event loop, so the tests poll with
 * processEventsUntil instead of checking at once.
 */
#include <gtest/gtest.h>

#include "../LaunchedApp.h"
#include "app/tablet/TabletView.h"
#include "details/SpecialBarButtonItem.h"
#include "details/contacts/UpdateContactsController.h"
#include "details/contacts/UpdateContactsDataSource.h"
#include "details/contacts/UpdateContactsTabletController.h"
#include "devserver/DevServer.h"
#include "platform/addressbook/NewPersonViewController.h"
#include "platform/addressbook/TemporaryStore.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/SegmentedControl.h"
#include "support/DeviceScope.h"
#include "support/EventLoop.h"
#include "support/SqliteFiles.h"
#include "support/UnprivilegedUser.h"

#include "ContactFixtures.h"

using foundation::Strings;

namespace {

// Result id handed to the search screen; the tests expect the merged contact to get organisation
// "Advokat Hansen" and work number "+4723723989" from it.
const QString kAdvokatHansenId = QStringLiteral("5200008");

// ---- The search texts a contact offers ----

struct SearchTextCase {
    // Also serves as the generated test name and as the printed form of the case.
    const char* name;
    ContactFields contact;
    // Expected texts, in the order the controller returns them.
    QStringList texts;
};

// Lets gtest print a failing parameter by its name instead of as raw bytes.
void PrintTo(const SearchTextCase& searchTextCase, std::ostream* os) {
    *os << searchTextCase.name;
}

class SearchTextTest : public testing::TestWithParam<SearchTextCase> {};

TEST_P(SearchTextTest, OffersNameOrganisationNumbersAndAddressEachWhenPresent) {
    // Runs on an in-memory contact, so no address book is touched.
    EXPECT_EQ(UpdateContactsController::searchTextsForContact(memoryContact(GetParam().contact)),
              GetParam().texts);
}

// The cases show the rules: first and last name are joined by a space, spaces are removed from
// numbers ("+47 998 87 766" becomes "+4799887766"), street and city are joined, and empty fields
// are left out. The order is name, organisation, home, work, mobile, then address.
INSTANTIATE_TEST_SUITE_P(
    Contacts, SearchTextTest,
    testing::Values(SearchTextCase{"everything",
                                   {.firstName = "Kari",
                                    .lastName = "Nordmann",
                                    .organization = "Rema Bygg",
                                    .homeNumbers = {"22 33 44 55"},
                                    .workNumbers = {"23456789"},
                                    .mobileNumbers = {"+47 998 87 766"},
                                    .street = "Storgata 1",
                                    .city = "Oslo"},
                                   {"Kari Nordmann", "Rema Bygg", "22334455", "23456789", "+4799887766",
                                    "Storgata 1 Oslo"}},
                    SearchTextCase{"organisationThatIsTheName", {.organization = "Rema Bygg"}, {"Rema Bygg"}},
                    SearchTextCase{"onlyAMobileNumber", {.mobileNumbers = {"99887766"}}, {"99887766"}},
                    SearchTextCase{
                        "addressWithoutStreet", {.lastName = "Moe", .city = "Oslo"}, {"Moe", "Oslo"}},
                    SearchTextCase{"addressWithoutCity", {.street = "Storgata 1"}, {"Storgata 1"}},
                    SearchTextCase{"nothing", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The screen ----

class UpdateContactsControllerTest : public testing::Test {
protected:
    // Phone by default; the tablet fixture passes Pad. The device scope is the first member, so it
    // is in force before the server, the app and the store are built.
    explicit UpdateContactsControllerTest(ui::Idiom idiom = ui::Idiom::Phone)
        : device(QStringLiteral("7.1"), idiom) {}
    ~UpdateContactsControllerTest() override {
        // Dismisses any dialog a test left open so it cannot show up in the next test's
        // shownDialogs().
        for (ui::DialogView* dialog : ui::DialogView::shownDialogs())
            dialog->dismiss(false);
        // Flushes deferred deletions queued by the dismissals and by closed screens before the
        // fixture's members go away.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void open() {
        // Keeps the pointer in screen, which the other helpers read, so open() must come before
        // them.
        screen = new UpdateContactsController;
        app.delegate.pushNewController(screen);
    }
    bool waitForLists() {
        // The search field is enabled only once all three scope lists have loaded, as the first
        // screen test checks.
        return processEventsUntil([this] { return screen->searchField()->isEnabled(); });
    }
    QStringList shownRows() const {
        // The table has no data source until loading ends, so the cast yields null and this
        // returns an empty list.
        auto* list = dynamic_cast<UpdateContactsDataSource*>(screen->table()->dataSource());
        return list ? rowsOf(list->tableSections()) : QStringList();
    }
    bool waitForRows(const QStringList& rows) {
        // Captures rows by reference; the wait returns before the caller's list goes away.
        return processEventsUntil([&] { return shownRows() == rows; });
    }
    ui::ViewController* front() const { return app.delegate.frontMostController(); }
    addressbook::NewPersonViewController* editor() const {
        // The editor is the top controller of a navigation controller presented over the app's
        // main one; this is null when nothing is presented or the top is something else.
        auto* presented =
            qobject_cast<ui::NavigationController*>(app.delegate.navCon()->presentedViewController());
        return presented ? qobject_cast<addressbook::NewPersonViewController*>(presented->topViewController())
                         : nullptr;
    }
    // Chooses the row's contact and the only search text it offers; the search screen comes up.
    SearchPhoneController* searchFromRow(const ui::IndexPath& row) {
        screen->tableViewDidSelectRowAtIndexPath(screen->table(), row);
        // A contact with one text must open the search directly; an action sheet here would mean
        // it offered several.
        for (ui::DialogView* dialog : ui::DialogView::shownDialogs())
            EXPECT_EQ(qobject_cast<ui::ActionSheet*>(dialog), nullptr);
        // The screen is pushed on the event loop, so the wait is needed before the front
        // controller changes.
        EXPECT_TRUE(processEventsUntil([this] { return front() == screen->searchController(); }));
        return screen->searchController();
    }
    // The user opens the company among the results.
    void openAdvokatHansen(SearchPhoneController* search) {
        search->retrieveDetailsWithResultId(kAdvokatHansenId);
        // The editor opens once the details arrive from the server.
        EXPECT_TRUE(processEventsUntil([this] { return editor() != nullptr; }));
    }
    // The screen opens, the user searches the first contact's text and opens the company among the
    // results: the editor shows the merge, over the search screen, which this returns.
    SearchPhoneController* mergeAdvokatHansenIntoTheFirstContact() {
        open();
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_TRUE(waitForLists());
        SearchPhoneController* search = searchFromRow({0, 0});
        // A null search means the earlier step failed; it is returned as is so the caller's ASSERT
        // reports it.
        if (search)
            openAdvokatHansen(search);
        return search;
    }
    // The user cancels the editor, with its bar's button.
    void cancelEditor() {
        auto* cancel =
            qobject_cast<SpecialBarButtonItem*>(editor()->navigationItem()->leftBarButtonItems().value(0));
        ASSERT_NE(cancel, nullptr);
        cancel->wasInvoked();
        ASSERT_TRUE(processEventsUntil([this] { return editor() == nullptr; }));
    }
    // Reads the store anew each time, so it shows what was really saved, not what a screen holds.
    static QList<QVAddressBookContact> storedContacts() { return QVAddressBookHelper().contacts(); }

    DeviceScope device;
    devserver::DevServer server;
    // Initialised after server and before app, so the server listens before its base URL is read
    // into the app's settings.
    bool listening = server.listen(0);
    LaunchedApp app{{{QStringLiteral("BaseURL"), server.baseUrl().toString()}}};
    // Declared after app, so each test's address book is a fresh temporary one.
    addressbook::TemporaryStore store;
    UpdateContactsController* screen = nullptr;
};

TEST_F(UpdateContactsControllerTest, ShowsNothingUntilTheThreeListsHaveLoadedThenAllContacts) {
    storeContact({.firstName = "Kari", .mobileNumbers = {"99887766"}});
    storeContact({.homeNumbers = {"22334455"}});
    open();
    // Before loading: the title is set, the field is disabled, the spinner runs and there are no
    // rows.
    EXPECT_EQ(screen->title(), Strings::localized("NavTitleUpdateContacts"));
    EXPECT_FALSE(screen->searchField()->isEnabled());
    EXPECT_TRUE(screen->spinner()->isAnimating());
    EXPECT_EQ(screen->table()->dataSource(), nullptr);
    EXPECT_EQ(screen->searchField()->scopeButtonTitles(),
              (QStringList{Strings::localized("UpdateContactsScopeAll"),
                           Strings::localized("UpdateContactsScopeUnnamed"),
                           Strings::localized("UpdateContactsScopeUnnumbered")}));

    // After loading, every scope's source is loaded and the "all" scope is the current one.
    ASSERT_TRUE(waitForLists());
    for (int scope : {0, 1, 2})
        EXPECT_TRUE(screen->dataSourceForScope(scope)->isLoaded());
    EXPECT_FALSE(screen->spinner()->isAnimating());
    EXPECT_EQ(screen->currentDataSource(),
              screen->dataSourceForScope(UpdateContactsController::kAllContactsScope));
    // A contact without a name is shown as "Ukjent" followed by its number.
    EXPECT_EQ(shownRows(), (QStringList{"Kari 99887766", "Ukjent 22334455"}));
}

TEST_F(UpdateContactsControllerTest, TypingFiltersAndSwitchingTheScopeClearsTheText) {
    storeContact({.firstName = "Kari", .mobileNumbers = {"99887766"}});
    storeContact({.homeNumbers = {"22334455"}});
    storeContact({.firstName = "Ola"});
    open();
    ASSERT_TRUE(waitForLists());
    ui::SearchBar* bar = screen->searchField();
    ASSERT_TRUE(bar->becomeFirstResponder());
    EXPECT_TRUE(bar->showsCancelButton());
    // Each keystroke is reported, but only the last query, "kar", decides the rows.
    for (const QString& typed : {QStringLiteral("k"), QStringLiteral("ka"), QStringLiteral("kar")}) {
        bar->setText(typed);
        screen->searchBarTextDidChange(bar, typed);
    }
    EXPECT_TRUE(waitForRows({"Kari 99887766"}));
    EXPECT_EQ(screen->currentQuery(), "kar");

    bar->setSelectedScopeButtonIndex(UpdateContactsController::kUnnamedContactsScope);
    // Changing the scope clears the text and query, ends editing, hides the cancel button and
    // swaps the table's data source.
    screen->searchBarSelectedScopeButtonIndexDidChange(bar, UpdateContactsController::kUnnamedContactsScope);
    EXPECT_EQ(bar->text(), QString());
    EXPECT_EQ(screen->currentQuery(), QString());
    EXPECT_FALSE(bar->isFirstResponder());
    EXPECT_FALSE(bar->showsCancelButton());
    EXPECT_EQ(screen->table()->dataSource(),
              screen->dataSourceForScope(UpdateContactsController::kUnnamedContactsScope));
    EXPECT_TRUE(waitForRows({"Ukjent 22334455"}));

    bar->setText(QStringLiteral("ola"));
    screen->searchBarSearchButtonClicked(bar); // names are not searched in the list without names
    EXPECT_TRUE(waitForRows({}));
    // The text was cleared by the earlier scope change, so the unnumbered list shows its only
    // contact, the one without a number.
    screen->searchBarSelectedScopeButtonIndexDidChange(bar,
                                                       UpdateContactsController::kUnnumberedContactsScope);
    EXPECT_TRUE(waitForRows({"Ola"}));
}

TEST_F(UpdateContactsControllerTest, AContactWithSeveralTextsOffersThemOnASheet) {
    storeContact({.organization = "Advokat Hansen", .mobileNumbers = {"99887766"}});
    open();
    ASSERT_TRUE(waitForLists());
    // An organisation plus a number gives two texts, so a sheet is shown instead of the search.
    screen->tableViewDidSelectRowAtIndexPath(screen->table(), {0, 0});
    const QList<ui::DialogView*> shown = ui::DialogView::shownDialogs();
    ASSERT_EQ(shown.size(), 1);
    auto* sheet = qobject_cast<ui::ActionSheet*>(shown.first());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->title(), Strings::localized("SearchOptionsTitle"));
    QStringList titles;
    for (int index = 0; index < sheet->numberOfButtons(); ++index)
        titles.append(sheet->buttonTitleAtIndex(index));
    // The sheet lists the texts in the controller's order, then the close button.
    EXPECT_EQ(titles, (QStringList{"Advokat Hansen", "99887766", Strings::localized("Close")}));

    // Closing the sheet opens no search and leaves the screen in front.
    sheet->tapButton(sheet->cancelButtonIndex());
    EXPECT_EQ(screen->searchController(), nullptr);
    EXPECT_EQ(front(), screen);

    screen->tableViewDidSelectRowAtIndexPath(screen->table(), {0, 0});
    // Button 0 is the first text, the organisation, which becomes the search query.
    ui::DialogView::shownDialogs().first()->tapButton(0);
    ASSERT_TRUE(processEventsUntil([this] { return front() == screen->searchController(); }));
    EXPECT_EQ(screen->searchController()->query(), "Advokat Hansen");
}

TEST_F(UpdateContactsControllerTest, CancellingTheEditorLeavesTheStoreAsItWasAndKeepsTheSearch) {
    storeContact({.lastName = "Hansen"});
    SearchPhoneController* search = mergeAdvokatHansenIntoTheFirstContact();
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->title(), Strings::localized("EditContact"));
    // Wraps the editor's displayed person, so the checks after cancelling see what happened to
    // that record.
    const QVAddressBookContact merged(editor()->displayedPerson());
    EXPECT_EQ(merged.organization(), "Advokat Hansen");
    EXPECT_EQ(merged.workNumber(), "+4723723989");

    ASSERT_NO_FATAL_FAILURE(cancelEditor());
    EXPECT_EQ(front(), search);
    // Cancelling rolls the merge back on the displayed record itself, not just leaves it unsaved.
    EXPECT_EQ(merged.organization(), QString());
    const QList<QVAddressBookContact> stored = storedContacts();
    // The store still holds the single original contact, unchanged.
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(rowText(stored.first()), "Hansen");
    EXPECT_EQ(stored.first().organization(), QString());
}

// The address book was read-only when the editor opened and is writable again when it is cancelled:
// no alert shows, and the next merge saves.
TEST_F(UpdateContactsControllerTest, CancellingTheEditorShowsNoAlertAndTheNextMergeSaves) {
    storeContact({.lastName = "Hansen"});
    const QString path = store.databasePath();
    // Runs the test as a user bound by file permissions; without one the read-only database could
    // still be written, so the test is skipped.
    const UnprivilegedUser user(QFileInfo(path).absolutePath());
    if (!user.inForce())
        GTEST_SKIP() << "needs a user whom file permissions bind";
    // Saved so write access can be restored after the editor opens.
    const QFile::Permissions writable = QFile::permissions(path);
    // Makes the database read-only for everyone before the merge opens the editor.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    SearchPhoneController* search = mergeAdvokatHansenIntoTheFirstContact();
    ASSERT_NE(editor(), nullptr);
    // Write access is back before cancelling, so the cancel and the second merge meet a writable
    // store.
    ASSERT_TRUE(QFile::setPermissions(path, writable));

    ASSERT_NO_FATAL_FAILURE(cancelEditor());
    openAdvokatHansen(search);
    ASSERT_NE(editor(), nullptr);
    // done() saves the merge; the wait below needs both the editor gone and the screen in front.
    editor()->done();

    ASSERT_TRUE(processEventsUntil([this] { return editor() == nullptr && front() == screen; }));
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    EXPECT_EQ(storedContacts().first().organization(), "Advokat Hansen");
}

TEST_F(UpdateContactsControllerTest, SavingTheEditorClosesTheSearchAndTheListsShowTheSavedContact) {
    // The contact has a number but no name, so it starts in the list without names.
    storeContact({.mobileNumbers = {"99887766"}});
    ASSERT_NE(mergeAdvokatHansenIntoTheFirstContact(), nullptr);
    ASSERT_NE(editor(), nullptr);

    editor()->done();
    ASSERT_TRUE(processEventsUntil([this] { return editor() == nullptr && front() == screen; }));
    // After the merge the row shows the organisation and both numbers, comma-separated.
    EXPECT_TRUE(waitForRows({"Advokat Hansen 99887766,+4723723989"}));
    // Now named, the contact has left the list without names.
    UpdateContactsDataSource* unnamed =
        screen->dataSourceForScope(UpdateContactsController::kUnnamedContactsScope);
    // The unnamed list updates on the event loop, hence the wait.
    EXPECT_TRUE(processEventsUntil([unnamed] { return unnamed->tableSections().isEmpty(); }));
    EXPECT_EQ(rowText(storedContacts().first()), "Advokat Hansen 99887766,+4723723989");
}

TEST_F(UpdateContactsControllerTest, RefusedAccessShowsTheDenialAndLeavesTheScreen) {
    // A second store with access denied, kept alive for the whole test; the screen opened
    // afterwards reads through it.
    addressbook::TemporaryStore denied(addressbook::TemporaryStore::Access::Denied);
    open();
    ASSERT_TRUE(processEventsUntil([] { return ui::DialogView::shownDialogs().size() == 1; }));
    // The denial dialog has one button; tapping it takes the screen off the front.
    ui::DialogView::shownDialogs().first()->tapButton(0);
    EXPECT_TRUE(processEventsUntil([this] { return front() != screen; }));
}

// The three lists read the address book at once, each with a handle of its own: the damage shows once.
TEST_F(UpdateContactsControllerTest, AContactThatCannotBeReadIsReportedOnce) {
    storeContact({.firstName = "Kari", .mobileNumbers = {"99887766"}});
    storeContact({.firstName = "Ola", .mobileNumbers = {"22334455"}});
    // Corrupts Ola's stored vCard so that one contact cannot be read.
    runSql(store.databasePath(), "UPDATE contacts SET vcard = 'damaged' WHERE vcard LIKE '%Ola%'");
    open();
    // The lists are ready once all three have read the address book, each reporting what it found.
    ASSERT_TRUE(waitForLists());
    const QList<ui::DialogView*> shown = ui::DialogView::shownDialogs();
    // Three lists meet the same damaged row, yet only one alert shows.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first()->title(), Strings::localized("ContactsNotOpenedTitle"));
    EXPECT_EQ(shown.first()->message(), Strings::localized("ContactsNotOpenedDamaged"));
    // The readable contact is still listed.
    EXPECT_EQ(shownRows(), QStringList{"Kari 99887766"});
}

// ---- The tablet host ----

class UpdateContactsTabletControllerTest : public UpdateContactsControllerTest {
protected:
    UpdateContactsTabletControllerTest()
        : UpdateContactsControllerTest(ui::Idiom::Pad) {}
    void openOnTablet() {
        host = new UpdateContactsTabletController;
        app.delegate.pushNewController(host);
        // The host builds its contacts screen on the event loop, so the wait comes before screen
        // is set.
        ASSERT_TRUE(processEventsUntil([this] { return host->contactsController() != nullptr; }));
        screen = host->contactsController();
    }
    // How many screens the host's tablet view holds side by side.
    int paneScreens() const { return host->tabletView()->numberOfControllers(); }

    UpdateContactsTabletController* host = nullptr;
};

TEST_F(UpdateContactsTabletControllerTest, StacksTheSearchInThePaneAndTappingOutsideTheEditorDropsTheMerge) {
    storeContact({.lastName = "Hansen", .mobileNumbers = {"99887766"}});
    openOnTablet();
    ASSERT_TRUE(waitForLists());
    EXPECT_EQ(paneScreens(), 1);

    screen->tableViewDidSelectRowAtIndexPath(screen->table(), {0, 0});
    ui::DialogView::shownDialogs().first()->tapButton(1); // the number
    ASSERT_NE(screen->searchController(), nullptr);
    // On the tablet the search is added to the pane instead of being pushed, so the host stays in
    // front.
    EXPECT_EQ(paneScreens(), 2);
    EXPECT_EQ(front(), host);

    screen->searchController()->retrieveDetailsWithResultId(kAdvokatHansenId);
    // The editor opens in the host's popover instead of being presented modally.
    ASSERT_TRUE(
        processEventsUntil([this] { return host->popover() && host->popover()->isPopoverVisible(); }));
    auto* editorNavigation =
        qobject_cast<ui::NavigationController*>(host->popover()->contentViewController());
    ASSERT_NE(editorNavigation, nullptr);
    auto* popoverEditor =
        qobject_cast<addressbook::NewPersonViewController*>(editorNavigation->topViewController());
    ASSERT_NE(popoverEditor, nullptr);
    const QVAddressBookContact merged(popoverEditor->displayedPerson());
    EXPECT_EQ(merged.organization(), "Advokat Hansen");

    // Tapping outside the popover drops the merge from the record and from the store, and the
    // search stays in the pane.
    host->popover()->tapOutside();
    EXPECT_EQ(merged.organization(), QString());
    EXPECT_EQ(storedContacts().first().organization(), QString());
    EXPECT_EQ(paneScreens(), 2);

    // The first back removes the search from the pane; the second leaves the host.
    host->onBackButton();
    EXPECT_TRUE(processEventsUntil([this] { return paneScreens() == 1; }));
    host->onBackButton();
    EXPECT_TRUE(processEventsUntil([this] { return front() != host; }));
}

} // namespace
