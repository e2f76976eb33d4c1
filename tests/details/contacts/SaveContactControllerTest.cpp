/*
 * Checks the screen that saves an entry into the address book. It covers the scoring of stored
 * contacts against the entry, and the two-segment list of best matches and all contacts. It covers
 * the editor that merges the entry into a tapped contact or a new one, the choice of source for
 * that contact, and the alerts for a refused, damaged, foreign, unreadable or read-only store.
 * Each test saves contacts into a temporary store through its own helper, then pushes a
 * SaveContactController. It drives the screen through its table and control methods, the editor's
 * buttons and the alerts.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QSet>

#include "../../app/AlertTest.h"
#include "app/BaseController.h"
#include "client/model/CompanyEntry.h"
#include "client/model/PersonEntry.h"
#include "details/SpecialBarButtonItem.h"
#include "details/contacts/AddressBookFilteredContact.h"
#include "details/contacts/ContactTableCell.h"
#include "details/contacts/SaveContactController.h"
#include "lib/QVAddressBookHelper.h"
#include "platform/addressbook/AddressBookStore.h"
#include "platform/addressbook/NewPersonViewController.h"
#include "platform/addressbook/TemporaryStore.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "support/DeviceScope.h"
#include "support/EventLoop.h"
#include "support/SqliteFiles.h"
#include "support/TestFiles.h"
#include "support/TestEnvironment.h"
#include "support/UnprivilegedUser.h"

using foundation::Strings;

using addressbook::TemporaryStore;

namespace {

struct SavedContactFields {
    SavedContactFields(const QString& first = {}, const QString& last = {}, const QString& org = {},
                       const QStringList& numbers = {})
        : firstName(first)
        , lastName(last)
        , organization(org)
        , homeNumbers(numbers) {}

    QString firstName;
    QString lastName;
    QString organization;
    QStringList homeNumbers;
};

// Saved through a helper of its own, so a screen opened afterwards finds the contact in the store.
QVAddressBookContact addContact(const SavedContactFields& fields) {
    QVAddressBookHelper helper;
    QVAddressBookContact contact = *helper.createContact();
    contact.setFirstName(fields.firstName);
    contact.setLastName(fields.lastName);
    contact.setOrganization(fields.organization);
    for (const QString& number : fields.homeNumbers)
        contact.addHomeNumber(number);
    EXPECT_FALSE(helper.saveChanges());
    return contact;
}

// Each extra value becomes a mobile-phone contact point alongside the entry's main phone number.
std::shared_ptr<PersonEntry> person(const QString& name, const QString& phoneNumber,
                                    const QStringList& contactPointValues = {}) {
    auto entry = std::make_shared<PersonEntry>();
    entry->name = name;
    entry->phoneNumber = phoneNumber;
    for (const QString& value : contactPointValues) {
        ContactPoint point;
        point.type = ContactPointTypeMobilePhone;
        point.value = value;
        entry->contactPoints.append(point);
    }
    return entry;
}

// Contacts are compared by their titles, using the same sort key that the table cells show.
QStringList namesOf(const QList<QVAddressBookContact>& contacts) {
    QStringList names;
    for (const QVAddressBookContact& contact : contacts)
        names.append(ContactTableCell::sortKeyFromContact(contact));
    return names;
}

// ---- The similarity score ----

struct ScoreCase {
    const char* name;
    SavedContactFields contact;
    std::shared_ptr<Entry> entry;
    qint64 hits;
};

void PrintTo(const ScoreCase& scoreCase, std::ostream* os) {
    *os << scoreCase.name;
}

// Each case saves its contact into the temporary store that the fixture holds for that test.
class ScoreTest : public testing::TestWithParam<ScoreCase> {
protected:
    TemporaryStore store;
};

TEST_P(ScoreTest, CountsNameWordsAndNumbersFoundInTheContact) {
    const ScoreCase& c = GetParam();
    AddressBookFilteredContact scored(addContact(c.contact));
    // The count returned by the call and the count kept on the object must agree.
    EXPECT_EQ(scored.getHitsForEntry(c.entry.get()), c.hits);
    EXPECT_EQ(scored.hits(), c.hits);
}

std::shared_ptr<Entry> company(const QString& name, const QString& phoneNumber) {
    auto entry = std::make_shared<CompanyEntry>();
    entry->name = name;
    entry->phoneNumber = phoneNumber;
    return entry;
}

// Words split at spaces, hyphens, commas and points and are compared ignoring case; words shorter
// than three letters count nothing, and an organisation counts as a name. Numbers match despite
// spaces and a prefix. Every matching number counts: the main number 22334455 and the points
// 99887766 and 22334455 match but 11111111 does not, giving 3. A plain Entry scores 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreTest,
    testing::Values(
        ScoreCase{"sameNameWordsIgnoringCase", {"Kari", "Nordmann"}, person("kari NORDMANN", ""), 2},
        ScoreCase{
            "wordsSplitAtHyphenCommaAndPoint", {"Kari", "Berg-Olsen"}, person("Olsen,Berg.Kari", ""), 3},
        ScoreCase{"wordsShorterThanThreeCountNothing", {"Li", "Bo"}, person("Li Bo", ""), 0},
        ScoreCase{"organisationCountsAsName", {"Per", "", "Rema Bygg"}, company("Bygg AS", ""), 1},
        ScoreCase{"samePhoneNumber", {"Per", "", "", {"+47 22 33 44 55"}}, person("Ola", "22334455"), 1},
        ScoreCase{"everyMatchingContactPointCounts",
                  {"", "", "", {"22334455", "99887766"}},
                  person("", "22334455", {"99887766", "22334455", "11111111"}),
                  3},
        ScoreCase{"emptyNumbersCountNothing", {"Per", "", "", {"12345678"}}, person("Ola", "", {""}), 0},
        ScoreCase{
            "nothingInCommon", {"Per", "Hansen", "", {"12345678"}}, person("Kari Nordmann", "87654321"), 0},
        ScoreCase{"aPlaceScoresNothing", {"Per"}, std::make_shared<Entry>(), 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The screen ----

class SaveContactControllerTest : public AlertTest {
protected:
    // The navigation controller goes through an appearance transition so that screens pushed onto
    // it appear.
    SaveContactControllerTest() {
        navigation.beginAppearanceTransition(true, false);
        navigation.endAppearanceTransition();
    }

    // Makes a new screen for the entry, pushes it without animation, and then processes events so
    // the screen's start-up work is done before the checks.
    void open(std::shared_ptr<Entry> entry) {
        screen = new SaveContactController(std::move(entry));
        navigation.pushViewController(screen, false);
        processEventsFor(20);
    }
    bool isOpen() const { return navigation.topViewController() == screen; }
    // Reads the rows through the screen's own data source methods, section by section, so rows
    // outside the visible area count too.
    QStringList shownRows() {
        QStringList rows;
        for (int section = 0; section < screen->numberOfSectionsInTableView(screen->table()); ++section) {
            for (int row = 0; row < screen->tableViewNumberOfRowsInSection(screen->table(), section); ++row)
                rows.append(ContactTableCell::sortKeyFromContact(rowContact(section, row)));
        }
        return rows;
    }
    // The cell made for the row is deleted once its title is read, and the contact is found by
    // matching that title against the screen's contacts. If nothing matches, a failure is recorded
    // and the first contact is returned so the caller can go on.
    QVAddressBookContact rowContact(int section, int row) {
        auto* cell = screen->tableViewCellForRowAtIndexPath(screen->table(), {section, row});
        const QString title = cell->textLabel()->text();
        delete cell;
        for (const QVAddressBookContact& contact : screen->contacts()) {
            if (ContactTableCell::sortKeyFromContact(contact) == title)
                return contact;
        }
        ADD_FAILURE() << "no contact " << title.toStdString();
        return screen->contacts().first();
    }
    addressbook::NewPersonViewController* editor() const {
        // The editor is shown inside a navigation controller that the screen presents; with
        // anything else presented, this gives null.
        auto* presented = qobject_cast<ui::NavigationController*>(screen->presentedViewController());
        return presented ? qobject_cast<addressbook::NewPersonViewController*>(presented->topViewController())
                         : nullptr;
    }
    void cancelEditor() {
        // The editor's first left bar button serves as its cancel button.
        auto* cancel =
            qobject_cast<SpecialBarButtonItem*>(editor()->navigationItem()->leftBarButtonItems().value(0));
        ASSERT_NE(cancel, nullptr);
        cancel->wasInvoked();
        // Waits until the editor is dismissed, so the screen is on top again for the following
        // steps.
        EXPECT_TRUE(processEventsUntil([&] { return screen->presentedViewController() == nullptr; }));
    }
    // Pops the screen and deletes it, and with it its handle on the address book.
    void leave() {
        // The QPointer becomes null once the screen is deleted, which is how the check below sees
        // that popping really destroyed it.
        const QPointer<SaveContactController> left = screen;
        navigation.popViewController(false);
        // Deferred deletions happen only when their events are delivered, so they are sent here
        // instead of waiting for an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(left.isNull());
    }
    // A fresh helper reads the store as it is now, not through the screen's handle.
    static QList<QVAddressBookContact> storedContacts() { return QVAddressBookHelper().contacts(); }

    // Members are destroyed in reverse order, so the navigation controller goes before the store,
    // and the device scope goes last.
    DeviceScope device{QStringLiteral("7.1")};
    TestEnvironment environment;
    // Held by pointer so that a test can replace it with a store of different access before
    // opening the screen.
    std::unique_ptr<TemporaryStore> store = std::make_unique<TemporaryStore>();
    BaseController* root = new BaseController;
    ui::NavigationController navigation{root};
    // Set by open() to the screen pushed most recently.
    SaveContactController* screen = nullptr;
};

TEST_F(SaveContactControllerTest, ListsBestMatchesFirstAndAllContactsAlphabetically) {
    addContact({"Åse", "Berg"});
    addContact({"Øystein", "Moe"});
    addContact({"Ola", "Olsen", "", {"22334455"}});
    addContact({"Ærle", "Dahl"});
    addContact({"Kari", "Nordmann", "", {"99887766"}});
    addContact({"", "", "", {"12121212"}});
    // The entry shares both name words and the phone number with one stored contact (3 hits). Its
    // contact point matches another contact's number (1 hit), and it shares nothing with the rest.
    open(person("Kari Nordmann", "99887766", {"22334455"}));

    // Filtered contacts come highest score first.
    EXPECT_EQ(namesOf(screen->filteredContacts()), (QStringList{"Kari Nordmann", "Ola Olsen"}));
    // The full list puts the nameless contact first, then the rest by name, with Æ, Ø and Å last.
    EXPECT_EQ(namesOf(screen->contacts()),
              (QStringList{"Ukjent", "Kari Nordmann", "Ola Olsen", "Ærle Dahl", "Øystein Moe", "Åse Berg"}));
    ui::SegmentedControl* segments = screen->segmentedControl();
    // The filtered segment's title carries the number of matches in parentheses.
    EXPECT_EQ(segments->titleForSegmentAtIndex(0), Strings::localized("FilteredSegmentTitle") + " (2)");
    EXPECT_EQ(segments->titleForSegmentAtIndex(1), Strings::localized("AllContactsSegmentTitle"));
    EXPECT_EQ(segments->selectedSegmentIndex(), SaveContactController::kFilteredSegment);
    EXPECT_EQ(shownRows(), (QStringList{"Kari Nordmann", "Ola Olsen"}));
    // The filtered list has no section index.
    EXPECT_TRUE(screen->sectionIndexTitlesForTableView(screen->table()).isEmpty());

    segments->setSelectedSegmentIndex(SaveContactController::kAllContactsSegment);
    // The test calls the change handler itself after setting the index from code.
    screen->segmentedValueChanged();
    EXPECT_EQ(shownRows(),
              (QStringList{"Kari Nordmann", "Ola Olsen", "Ukjent", "Ærle Dahl", "Øystein Moe", "Åse Berg"}));
    // In the all-contacts list each row sits in a section under its title's first letter, so the
    // nameless contact falls under U, the third of six sections.
    EXPECT_EQ(screen->sectionIndexTitlesForTableView(screen->table()),
              (QStringList{"K", "O", "U", "Æ", "Ø", "Å"}));
    EXPECT_EQ(screen->tableViewTitleForHeaderInSection(screen->table(), 2), "U");
}

TEST_F(SaveContactControllerTest, TheSegmentNotChosenStandsOutFromTheBarBehindIt) {
    addContact({"Per", "Hansen"});
    open(person("Per Hansen", ""));
    ui::SegmentedControl* segments = screen->segmentedControl();
    ASSERT_EQ(segments->selectedSegmentIndex(), SaveContactController::kFilteredSegment);
    const QRectF notChosen = segments->segmentRects().at(SaveContactController::kAllContactsSegment);
    // The unchosen segment's rectangle is inset by 3 pixels on each side so its border is not
    // sampled, then mapped into the screen's view and grabbed.
    const QRect inside = segments->convertRect(notChosen, screen->view()).toRect().adjusted(3, 3, -3, -3);
    const QImage picture = screen->view()->grab(inside).toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y));
    }
    // A single colour would mean the segment's title is drawn in the same colour as the bar.
    EXPECT_GT(colours.size(), 1) << "its title is lost in the bar";
}

// A name too long for its row is drawn smaller, down to four fifths of its size, before it is cut.
TEST_F(SaveContactControllerTest, ANameTooLongForItsRowShrinksBeforeItIsCut) {
    addContact({"Kristoffer Alexander Sebastian", "Berg"});
    addContact({"Kristoffer Alexander Sebastian", "Bjørnstad-Johannessen"});
    open(person("Kristoffer Berg", ""));
    // Laying out the table first makes its visible cells and their labels exist before they are
    // read.
    screen->table()->layoutIfNeeded();
    QHash<QString, ui::Label*> titles;
    for (ui::TableViewCell* cell : screen->table()->visibleCells())
        titles.insert(cell->textLabel()->text(), cell->textLabel());
    ui::Label* shrunk = titles.value(QStringLiteral("Kristoffer Alexander Sebastian Berg"));
    ui::Label* cut = titles.value(QStringLiteral("Kristoffer Alexander Sebastian Bjørnstad-Johannessen"));
    ASSERT_TRUE(shrunk && cut);

    // A title at full size is 16 pixels; the shorter name fits once shrunk below that and is drawn
    // whole on one line.
    EXPECT_LT(shrunk->drawnFont().pixelSize(), 16);
    EXPECT_EQ(shrunk->drawnLines(), QStringList{shrunk->text()});
    // The longer name stops shrinking at 13 pixels, four fifths of 16 (12.8) rounded, and is cut
    // to one line ending in an ellipsis.
    EXPECT_EQ(cut->drawnFont().pixelSize(), 13);
    ASSERT_EQ(cut->drawnLines().size(), 1);
    EXPECT_TRUE(cut->drawnLines().first().endsWith(QChar(0x2026)));
}

TEST_F(SaveContactControllerTest, WithoutAResemblingContactOpensOnAllContacts) {
    addContact({"Per", "Hansen"});
    // The entry shares no word of three letters or more and no number with the stored contact.
    open(person("Li Bo", "12345678"));
    EXPECT_EQ(screen->segmentedControl()->titleForSegmentAtIndex(0),
              Strings::localized("FilteredSegmentTitle") + " (0)");
    // With no matches the screen opens on all contacts, while the filtered title still shows (0).
    EXPECT_EQ(screen->segmentedControl()->selectedSegmentIndex(), SaveContactController::kAllContactsSegment);
    EXPECT_EQ(shownRows(), QStringList{"Per Hansen"});
}

TEST_F(SaveContactControllerTest, TappingAContactMergesIntoItAndCancellingLeavesItAsItWas) {
    const QVAddressBookContact kari = addContact({"Kari", "", "", {"99887766"}});
    auto entry = person("Kari Nordmann", "99887766");
    // The entry's last name is missing from the stored contact; the merge must add it and the
    // cancel must take it back.
    entry->lastName = QStringLiteral("Nordmann");
    open(entry);

    // Row 0 of section 0 is the only match: the stored contact, found by its number.
    screen->tableViewDidSelectRowAtIndexPath(screen->table(), {0, 0});
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->title(), Strings::localized("EditContact"));
    const QVAddressBookContact merged(editor()->displayedPerson());
    // The editor already shows the merged last name before anything is saved.
    EXPECT_EQ(merged.lastName(), "Nordmann");

    cancelEditor();
    EXPECT_EQ(merged.lastName(), QString()); // the screen's own handle was reverted
    EXPECT_TRUE(isOpen());
    // The store still holds one contact without a last name, and the screen's list is unchanged.
    const QList<QVAddressBookContact> stored = storedContacts();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().lastName(), QString());
    EXPECT_EQ(namesOf(screen->contacts()), QStringList{"Kari"});
}

TEST_F(SaveContactControllerTest, SavingTheEditorKeepsTheMergeAndClosesTheScreen) {
    addContact({"Kari", "", "", {"99887766"}});
    auto entry = person("Kari Nordmann", "99887766");
    entry->lastName = QStringLiteral("Nordmann");
    open(entry);

    screen->tableViewDidSelectRowAtIndexPath(screen->table(), {0, 0});
    ASSERT_NE(editor(), nullptr);
    // done() keeps the merge, and the screen then closes itself through the event loop.
    editor()->done();
    EXPECT_TRUE(processEventsUntil([&] { return !isOpen(); }));
    const QList<QVAddressBookContact> stored = storedContacts();
    ASSERT_EQ(stored.size(), 1);
    // The composite name joins the stored first name with the merged last name.
    EXPECT_EQ(stored.first().compositeName(), "Kari Nordmann");
}

TEST_F(SaveContactControllerTest, TheSaveButtonOpensTheEditorOnANewMergedContactThatCancelRemoves) {
    auto entry = person("Kari Nordmann", "99887766");
    entry->firstName = QStringLiteral("Kari");
    open(entry);

    // With only the local source, the save button goes straight to the editor, with no chooser.
    screen->newContactTouched();
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->title(), Strings::localized("NewContact"));
    const QVAddressBookContact created(editor()->displayedPerson());
    EXPECT_EQ(created.firstName(), "Kari");
    // The entry's phone number becomes the contact's mobile number, in the prefixed form the
    // expectation shows.
    EXPECT_EQ(created.mobileNumber(), "+4799887766");

    cancelEditor();
    EXPECT_TRUE(isOpen());
    // Cancelling a new contact removes it from the store, not just the editor from the screen.
    EXPECT_TRUE(storedContacts().isEmpty());
}

TEST_F(SaveContactControllerTest, WithSeveralSourcesTheNewContactGoesToTheChosenOne) {
    // A second source makes saving a new contact ask first where it should go.
    ASSERT_TRUE(
        addressbook::AddressBookStore::addSource(QStringLiteral("Jobb"), addressbook::kSourceTypeExchange));
    auto entry = person("Kari Nordmann", "99887766");
    entry->firstName = QStringLiteral("Kari");
    open(entry);

    screen->newContactTouched();
    const QList<ui::DialogView*> shown = ui::DialogView::shownDialogs();
    ASSERT_EQ(shown.size(), 1);
    auto* chooser = qobject_cast<ui::ActionSheet*>(shown.first());
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->title(), Strings::localized("MarketingContactControllerChooseSource"));
    QStringList titles;
    for (int index = 0; index < chooser->numberOfButtons(); ++index)
        titles.append(chooser->buttonTitleAtIndex(index));
    // Sources come in store order with the local one first, followed by the cancel button.
    EXPECT_EQ(titles, (QStringList{"Lokal", "Jobb", Strings::localized("Cancel")}));

    chooser->tapButton(1);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->title(), Strings::localized("NewContact"));
    editor()->done();
    EXPECT_TRUE(processEventsUntil([&] { return !isOpen(); }));
    const QVAddressBookHelper helper;
    // The source at index 1 is the added one, matching the button tapped, and the new person must
    // be in it.
    const addressbook::Source work = helper.sources().at(1).recordRef();
    ASSERT_EQ(helper.addressBook()->peopleInSource(work).size(), 1);
    EXPECT_EQ(QVAddressBookContact(helper.addressBook()->peopleInSource(work).first()).firstName(), "Kari");
}

TEST_F(SaveContactControllerTest, CancellingTheSourceChooserCreatesNothing) {
    ASSERT_TRUE(
        addressbook::AddressBookStore::addSource(QStringLiteral("Jobb"), addressbook::kSourceTypeExchange));
    open(person("Kari Nordmann", "99887766"));
    screen->newContactTouched();
    ASSERT_EQ(ui::DialogView::shownDialogs().size(), 1);
    // Index 2 is the cancel button, after the two sources.
    ui::DialogView::shownDialogs().first()->tapButton(2);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_TRUE(storedContacts().isEmpty());
}

TEST_F(SaveContactControllerTest, RefusedAccessShowsTheDenialAndLeavesTheScreen) {
    store.reset(); // the store puts back the one it replaced, so the old one goes first
    store = std::make_unique<TemporaryStore>(TemporaryStore::Access::Denied);
    open(person("Kari Nordmann", "99887766"));
    // The denial appears through the event loop, so the test waits for it instead of checking
    // right after open.
    ASSERT_TRUE(processEventsUntil([] { return ui::DialogView::shownDialogs().size() == 1; }));
    AlertView* denial = shownAlert();
    ASSERT_NE(denial, nullptr);
    EXPECT_EQ(denial->message(), Strings::localized("ErrorAddressBookAccessNotGranted"));
    screen->newContactTouched(); // no address book yet: nothing happens
    EXPECT_EQ(editor(), nullptr);
    // Dismissing the alert also takes the screen off the navigation stack.
    denial->tapButton(0);
    EXPECT_TRUE(processEventsUntil([&] { return !isOpen(); }));
}

// make puts the store's file into a state the screen cannot use; reason names the key of the
// expected message.
struct UnreadableFile {
    const char* name;
    void (*make)(const QString& path);
    const char* reason; // the alert's message, by its key
};

class UnreadableStoreTest : public SaveContactControllerTest,
                            public testing::WithParamInterface<UnreadableFile> {};

// A damaged or foreign file is no refusal by the user: the screen tells that the address book could
// not be opened and why, and goes; the file stays as it is.
TEST_P(UnreadableStoreTest, ShowsWhyTheAddressBookCouldNotBeOpenedAndLeavesTheScreen) {
    store.reset();
    // Access is not refused here, so the failure must come from the file itself.
    store = std::make_unique<TemporaryStore>(TemporaryStore::Access::NotDetermined);
    GetParam().make(store->databasePath());
    // The bytes are kept so the test can show afterwards that the screen neither repaired nor
    // replaced the file.
    const QByteArray before = fileBytes(store->databasePath());
    open(person("Kari Nordmann", "99887766"));
    ASSERT_TRUE(processEventsUntil([] { return ui::DialogView::shownDialogs().size() == 1; }));
    AlertView* alert = shownAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), Strings::localized("AddressBookNotOpenedTitle"));
    EXPECT_EQ(alert->message(), Strings::localized(GetParam().reason));
    alert->tapButton(0);
    EXPECT_TRUE(processEventsUntil([&] { return !isOpen(); }));
    EXPECT_EQ(fileBytes(store->databasePath()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableStoreTest,
    testing::Values(UnreadableFile{"Damaged",
                                   [](const QString& path) {
                                       // Text in place of a database file.
                                       writeFileBytes(path, "BEGIN:VCARD\r\nEND:VCARD\r\n");
                                   },
                                   "AddressBookNotOpenedDamaged"},
                    UnreadableFile{"Foreign",
                                   [](const QString& path) {
                                       // A real SQLite database whose contacts table has columns
                                       // other than the vcard column the store keeps its cards in.
                                       runSql(path, "CREATE TABLE contacts(id INTEGER, name TEXT)");
                                   },
                                   "AddressBookNotOpenedForeign"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file the app may not open is no damage: the screen says that the app may not read it, and goes;
// the file stays as it is.
TEST_F(SaveContactControllerTest, AFileTheAppMayNotOpenIsToldAsSuchAndLeftAlone) {
    const QString path = store->databasePath();
    addContact({"Kari", "Nordmann"});
    const QByteArray before = fileBytes(path);
    // Clearing every permission bit leaves the file unreadable to any user whom these bits bind.
    ASSERT_TRUE(QFile::setPermissions(path, {}));
    {
        // The unprivileged user is in force only within this block, and the check of the file's
        // bytes comes after the block ends.
        const UnprivilegedUser user(QFileInfo(path).absolutePath());
        // A process that permission bits do not bind, such as a superuser, would open the file
        // anyway, so the test cannot run.
        if (!user.inForce())
            GTEST_SKIP() << "needs a user whom file permissions bind";
        open(person("Kari Nordmann", "99887766"));
        ASSERT_TRUE(processEventsUntil([] { return ui::DialogView::shownDialogs().size() == 1; }));
        AlertView* alert = shownAlert();
        ASSERT_NE(alert, nullptr);
        // Title and message are checked as literal text, not through localized keys.
        EXPECT_EQ(alert->title(), "Kunne ikke åpne adresseboken");
        EXPECT_EQ(alert->message(),
                  "Appen har ikke lov til å lese filen med adresseboken, så den kan ikke åpnes.");
        alert->tapButton(0);
        EXPECT_TRUE(processEventsUntil([&] { return !isOpen(); }));
    }
    EXPECT_EQ(fileBytes(path), before);
}

// The address book was read-only while the screen last showed and is writable again when it opens
// anew: the contacts show, with no alert, and a new contact saves.
TEST_F(SaveContactControllerTest, AnAddressBookWritableAgainListsAndSavesOnTheNextVisit) {
    const QString path = store->databasePath();
    const UnprivilegedUser user(QFileInfo(path).absolutePath());
    if (!user.inForce())
        GTEST_SKIP() << "needs a user whom file permissions bind";
    addContact({"Kari", "Nordmann"});
    const QFile::Permissions writable = QFile::permissions(path);
    // Read-only for everyone, which still lets the screen list contacts from the file.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    open(person("Kari Nordmann", "99887766"));
    EXPECT_EQ(shownRows(), QStringList{"Kari Nordmann"});
    // The screen must be destroyed, not just popped, so that the next open makes a new handle and
    // sees the file as writable.
    leave();
    ASSERT_TRUE(QFile::setPermissions(path, writable));

    open(person("Kari Nordmann", "99887766"));

    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    EXPECT_EQ(shownRows(), QStringList{"Kari Nordmann"});
    screen->newContactTouched();
    ASSERT_NE(editor(), nullptr);
    editor()->done();
    EXPECT_TRUE(processEventsUntil([&] { return !isOpen(); }));
    // The contact added earlier plus the new one.
    EXPECT_EQ(storedContacts().size(), 2);
}

// The address book was read-only when the editor opened and is writable again when it is
// cancelled: cancelling saves nothing, so no alert shows, and the screen, back with the address book
// opened anew, saves the next contact.
TEST_F(SaveContactControllerTest, CancellingTheEditorShowsNoAlert) {
    const QString path = store->databasePath();
    const UnprivilegedUser user(QFileInfo(path).absolutePath());
    if (!user.inForce())
        GTEST_SKIP() << "needs a user whom file permissions bind";
    const QFile::Permissions writable = QFile::permissions(path);
    // Read-only when the editor opens.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    open(person("Kari Nordmann", "99887766"));
    screen->newContactTouched();
    ASSERT_NE(editor(), nullptr);
    // Writable again before the cancel.
    ASSERT_TRUE(QFile::setPermissions(path, writable));

    // Cancelling writes nothing, so no alert about the earlier read-only state may appear.
    cancelEditor();
    screen->newContactTouched();
    ASSERT_NE(editor(), nullptr);
    editor()->done();

    EXPECT_TRUE(processEventsUntil([&] { return !isOpen(); }));
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    // Only the contact saved after the cancel is stored.
    EXPECT_EQ(storedContacts().size(), 1);
}

TEST_F(SaveContactControllerTest, AContactThatCannotBeReadIsReportedOnceAndTheOthersListed) {
    addContact({"Kari", "Nordmann"});
    addContact({"Ola", "Olsen"});
    // Replaces one of the two stored cards with text that is not a card.
    runSql(store->databasePath(), "UPDATE contacts SET vcard = 'damaged' WHERE vcard LIKE '%Olsen%'");
    open(person("Kari Nordmann", "99887766"));
    // The alert is already shown when open returns, with no waiting.
    AlertView* alert = shownAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), Strings::localized("ContactsNotOpenedTitle"));
    EXPECT_EQ(alert->message(), Strings::localized("ContactsNotOpenedDamaged"));
    alert->tapButton(0);
    // The unreadable contact is left out and the other is listed.
    EXPECT_EQ(namesOf(screen->contacts()), QStringList{"Kari Nordmann"});

    // The screen is popped, and a new one is opened on the same store.
    navigation.popViewController(false);
    open(person("Kari Nordmann", "99887766"));
    // The same damaged contact raises no alert the second time.
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    EXPECT_EQ(namesOf(screen->contacts()), QStringList{"Kari Nordmann"});
}

} // namespace
