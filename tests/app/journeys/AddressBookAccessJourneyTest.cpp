#include <gtest/gtest.h>

#include <QPointer>

#include "../../details/contacts/ContactFixtures.h"
#include "ContactScreens.h"
#include "app/alerts/AlertView.h"
#include "platform/addressbook/AccessPromptDialog.h"
#include "platform/addressbook/AddressBookStore.h"
#include "platform/addressbook/NewPersonViewController.h"
#include "platform/addressbook/TemporaryStore.h"
#include "platform/foundation/Strings.h"
#include "platform/settings/AppSettingsPage.h"
#include "platform/ui/Button.h"
#include "platform/ui/SearchBar.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Switch.h"
#include "support/SqliteDisk.h"

using foundation::Strings;

namespace {

using addressbook::AccessPromptDialog;
using addressbook::AddressBookStore;
using addressbook::AuthorizationStatus;

// A person on a fresh installation meets the question for the contacts the first time a screen
// needs them and answers it once; a refusal is undone in the app's settings page or by a start with
// the reset switch. Every step a tap or a key on the screens.
class AddressBookAccessJourneyTest : public testing::TestWithParam<ui::Idiom> {
protected:
    AddressBookAccessJourneyTest() { app.emplace(GetParam()); }

    // The app quits and starts again with the command line given.
    void restartApp(const QStringList& arguments) {
        app.reset();
        AddressBookStore::configureFromArguments(arguments);
        app.emplace(GetParam());
    }

    // The question, when it is the one dialog on screen.
    static ui::DialogView* question() {
        const QList<ui::DialogView*> shown = ui::DialogView::shownDialogs();
        return shown.size() == 1 && shown.first()->title() == AccessPromptDialog::title() ? shown.first()
                                                                                          : nullptr;
    }
    // The refusal, when it is the one dialog on screen.
    static AlertView* refusal() {
        AlertView* alert = RunningApp::shownAlert();
        return alert && alert->message() == Strings::localized("ErrorAddressBookAccessNotGranted") ? alert
                                                                                                   : nullptr;
    }

    // Answers "Ikke tillat" to the question on screen; the refusal that follows.
    AlertView* refuseAccess() {
        ui::DialogView* asked = question();
        if (!asked)
            return nullptr;
        app->tap(asked->buttonAtIndex(AccessPromptDialog::kDenyButton));
        return refusal();
    }
    // Contacts that are in the address book before the app first asks for it; their rows.
    static QStringList storeContactsBeforeTheFirstUse() {
        AddressBookStore::setAuthorizationStatus(AuthorizationStatus::Authorized);
        const QStringList rows = rowsOf(QList<QVAddressBookContact>{
            storeContact({.firstName = "Kari", .lastName = "Nordmann", .mobileNumbers = {"99887766"}}),
            storeContact({.organization = "Bakeri Berg", .workNumbers = {"22334455"}})});
        AddressBookStore::setAuthorizationStatus(AuthorizationStatus::NotDetermined);
        return rows;
    }
    // Taps the refusal's "Settings" and switches the contacts on in the settings page it opens;
    // whether the switch went on.
    bool giveAccessBackFrom(AlertView* refused) {
        return app->switchOnFromRefusal(refused, app->settingsPage.contactsSwitch());
    }
    void takeAccessAway() {
        app->tapInSettingsPage(app->settingsPage.contactsSwitch());
        app->backToMenu();
    }
    ContactScreens screens() { return ContactScreens(*app); }

    addressbook::TemporaryStore addressBook{addressbook::TemporaryStore::Access::NotDetermined};
    std::optional<RunningApp> app;
};

TEST_P(AddressBookAccessJourneyTest, AskedAtTheFirstUseAndNotAgainOnceAllowed) {
    SaveContactController* save = screens().openSaveContact();
    ASSERT_NE(save, nullptr);
    ui::DialogView* asked = question();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->buttonTitleAtIndex(AccessPromptDialog::kDenyButton), "Ikke tillat");
    app->tap(asked->buttonAtIndex(AccessPromptDialog::kAllowButton));
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    EXPECT_EQ(app->front(), save);
    EXPECT_EQ(addressbook::AddressBookStore::authorizationStatus(),
              addressbook::AuthorizationStatus::Authorized);
    app->backToMenu();

    MarketingContactController* warning = screens().openTelemarketingWarning();
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    EXPECT_FALSE(warning->addButton()->isHidden());
    app->backToMenu();

    UpdateContactsController* contacts = screens().openContactUpdates();
    ASSERT_NE(contacts, nullptr);
    EXPECT_TRUE(app->waitFor([contacts] { return contacts->searchField()->isEnabled(); }));
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
}

TEST_P(AddressBookAccessJourneyTest, TheRefusalShowsOnlyAfterTheAnswerDontAllow) {
    UpdateContactsController* contacts = screens().openContactUpdates();
    ASSERT_NE(contacts, nullptr);
    AlertView* refused = refuseAccess();
    ASSERT_NE(refused, nullptr);
    app->tap(refused->buttonAtIndex(refused->numberOfButtons() - 1));
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    EXPECT_TRUE(app->waitFor([this, contacts] { return app->front() != contacts; }));
    app->backToMenu();

    // Remembered: the next screen that needs the contacts tells at once.
    ASSERT_NE(screens().openTelemarketingWarning(), nullptr);
    EXPECT_NE(refusal(), nullptr);
}

TEST_P(AddressBookAccessJourneyTest, TheSettingsPageGivesAccessBackAndTheContactsStay) {
    // The system version the app runs as when main() starts it.
    ui::Device::current().setSystemVersion(ui::Device().systemVersion());
    const QStringList before = storeContactsBeforeTheFirstUse();
    ASSERT_NE(screens().openSaveContact(), nullptr);
    AlertView* refused = refuseAccess();
    ASSERT_NE(refused, nullptr);
    ASSERT_EQ(refused->buttonTitleAtIndex(0), Strings::localized("Settings"));
    app->tap(refused->buttonAtIndex(0));
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());

    settings::AppSettingsPage& page = app->settingsPage;
    ASSERT_TRUE(page.isVisible());
    EXPECT_EQ(page.contactsLabel()->text(), "Kontakter");
    EXPECT_FALSE(page.contactsSwitch()->isOn());
    app->tapInSettingsPage(page.contactsSwitch());
    EXPECT_TRUE(page.contactsSwitch()->isOn());
    page.close();
    app->backToMenu();

    SaveContactController* save = screens().openSaveContact();
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    EXPECT_EQ(save->contacts().size(), before.size());
    app->tap(save->saveButton());
    ui::NavigationController* editing = screens().waitForEditor(save);
    ASSERT_NE(editing, nullptr);
    const QString created = rowText(QVAddressBookContact(editorOf(editing)->displayedPerson()));
    ASSERT_NO_FATAL_FAILURE(screens().tapDone(editing));
    EXPECT_EQ(storedContacts(), before + QStringList{created});
}

// The screen behind the refusal catches up as soon as the settings page gives access back: the
// telemarketing warning offers its button, the contact update its search, and the save-contact
// screen lists the contacts and makes new ones.
TEST_P(AddressBookAccessJourneyTest, TheScreenBehindTheRefusalCatchesUpOnceAccessIsGivenBack) {
    const QStringList before = storeContactsBeforeTheFirstUse();
    MarketingContactController* warning = screens().openTelemarketingWarning();
    ASSERT_NE(warning, nullptr);
    ASSERT_TRUE(giveAccessBackFrom(refuseAccess()));
    EXPECT_FALSE(warning->addButton()->isHidden());
    takeAccessAway();

    UpdateContactsController* contacts = screens().openContactUpdates();
    ASSERT_NE(contacts, nullptr);
    ASSERT_TRUE(giveAccessBackFrom(refusal()));
    EXPECT_TRUE(app->waitFor([contacts] { return contacts->searchField()->isEnabled(); }));
    takeAccessAway();

    SaveContactController* save = screens().openSaveContact();
    ASSERT_NE(save, nullptr);
    ASSERT_TRUE(giveAccessBackFrom(refusal()));
    EXPECT_EQ(app->front(), save);
    EXPECT_EQ(save->segmentedControl()->selectedSegmentIndex(), SaveContactController::kAllContactsSegment);
    EXPECT_EQ(save->table()->visibleCells().size(), before.size());
    app->tap(save->saveButton());
    EXPECT_NE(screens().waitForEditor(save), nullptr);
}

// Escape closes the refusal as its "Ok" does, so the contact updates leave too; it never taps the
// cancel button "Settings", which would open the settings page.
TEST_P(AddressBookAccessJourneyTest, EscapeClosesTheRefusalAsOkDoesAndOpensNoSettingsPage) {
    ASSERT_NE(screens().openContactUpdates(), nullptr);
    const QPointer<ui::ViewController> contactUpdates = app->front();
    ASSERT_NE(refuseAccess(), nullptr);
    app->press(Qt::Key_Escape);
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    EXPECT_FALSE(app->settingsPage.isVisible());
    EXPECT_TRUE(app->waitFor([this, contactUpdates] { return app->front() != contactUpdates; }));
}

// In the settings page the refusal's "Settings" opens, Space flips the switch that has the keyboard
// (Tab goes round the page's switches) and Escape closes the page.
TEST_P(AddressBookAccessJourneyTest, TheSettingsPageAnswersTheKeyboard) {
    ASSERT_NE(screens().openSaveContact(), nullptr);
    AlertView* refused = refuseAccess();
    ASSERT_NE(refused, nullptr);
    app->tap(refused->buttonAtIndex(0));
    settings::AppSettingsPage& page = app->settingsPage;
    ASSERT_TRUE(page.isVisible());

    const qsizetype switches = page.findChildren<ui::Switch*>().size();
    for (qsizetype tabs = 0; tabs < switches && page.focusWidget() != page.contactsSwitch(); ++tabs)
        app->pressInSettingsPage(Qt::Key_Tab);
    ASSERT_EQ(page.focusWidget(), page.contactsSwitch());
    app->pressInSettingsPage(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_TRUE(page.contactsSwitch()->isOn());
    EXPECT_EQ(AddressBookStore::authorizationStatus(), AuthorizationStatus::Authorized);
    app->pressInSettingsPage(Qt::Key_Escape);
    EXPECT_FALSE(page.isVisible());
}

// While the disk is full the address book can be neither read nor written. The settings page cannot
// change the contacts' answer and goes on showing the one kept; "Lagre kontakt" tells that the
// address book could not be opened, and neither asks nor refuses as if the person had never been
// asked. The kept answer is there once there is room again.
TEST_P(AddressBookAccessJourneyTest, OnAFullDiskTheKeptAnswerShowsAndSavingAContactSaysWhy) {
    SqliteDisk disk;
    settings::AppSettingsPage& page = app->settingsPage;
    for (const AuthorizationStatus kept :
         {AuthorizationStatus::NotDetermined, AuthorizationStatus::Denied, AuthorizationStatus::Authorized}) {
        SCOPED_TRACE(testing::Message() << "kept answer " << int(kept));
        ASSERT_TRUE(AddressBookStore::setAuthorizationStatus(kept));
        page.open();
        const bool keptOn = kept == AuthorizationStatus::Authorized;
        ASSERT_EQ(page.contactsSwitch()->isOn(), keptOn);
        disk.setFull(true);

        app->click(page.contactsSwitch());

        ui::DialogView* notChanged = RunningApp::shownAlert<ui::DialogView>();
        ASSERT_NE(notChanged, nullptr);
        EXPECT_EQ(notChanged->title(), "Kunne ikke endre tilgangen til kontaktene");
        EXPECT_EQ(page.contactsSwitch()->isOn(), keptOn);
        app->tapInSettingsPage(notChanged->buttonAtIndex(0));
        page.close();

        ASSERT_NE(screens().openSaveContact(), nullptr);
        ASSERT_TRUE(app->waitFor([] { return !ui::DialogView::shownDialogs().isEmpty(); }));
        AlertView* notOpened = RunningApp::shownAlert();
        ASSERT_NE(notOpened, nullptr);
        EXPECT_EQ(notOpened->title(), Strings::localized("AddressBookNotOpenedTitle"));
        EXPECT_EQ(notOpened->message(), Strings::localized("AddressBookNotOpenedDiskFull"));
        disk.setFull(false);
        EXPECT_EQ(AddressBookStore::authorizationStatus(), kept);
        app->backToMenu();
    }
}

// Escape leaves the new contact's editor as its "Avbryt" does: nothing is saved, the screen stays.
TEST_P(AddressBookAccessJourneyTest, EscapeCancelsTheNewContactsEditor) {
    SaveContactController* save = screens().openSaveContact();
    ASSERT_NE(save, nullptr);
    ui::DialogView* asked = question();
    ASSERT_NE(asked, nullptr);
    app->tap(asked->buttonAtIndex(AccessPromptDialog::kAllowButton));
    app->tap(save->saveButton());
    ASSERT_NE(screens().waitForEditor(save), nullptr);

    app->press(Qt::Key_Escape);
    EXPECT_EQ(save->presentedViewController(), nullptr);
    EXPECT_EQ(app->front(), save);
    EXPECT_TRUE(storedContacts().isEmpty());
}

TEST_P(AddressBookAccessJourneyTest, AStartWithTheResetSwitchAsksAgainAndTheContactsStay) {
    const QStringList before = storeContactsBeforeTheFirstUse();
    ASSERT_NE(screens().openSaveContact(), nullptr);
    AlertView* refused = refuseAccess();
    ASSERT_NE(refused, nullptr);
    app->tap(refused->buttonAtIndex(refused->numberOfButtons() - 1));

    restartApp({QStringLiteral("5775"), AddressBookStore::kResetAccessArgument});
    SaveContactController* save = screens().openSaveContact();
    ASSERT_NE(save, nullptr);
    ui::DialogView* asked = question();
    ASSERT_NE(asked, nullptr);
    app->tap(asked->buttonAtIndex(AccessPromptDialog::kAllowButton));
    EXPECT_TRUE(app->waitFor([&] { return save->contacts().size() == before.size(); }));
    EXPECT_EQ(storedContacts(), before);
}

TEST_P(AddressBookAccessJourneyTest, WithoutASettingsPageTheRefusalOffersOnlyOk) {
    ui::Application::shared().setSettingsPage(nullptr);
    ASSERT_NE(screens().openContactUpdates(), nullptr);
    AlertView* refused = refuseAccess();
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->numberOfButtons(), 1);
    EXPECT_EQ(refused->buttonTitleAtIndex(0), Strings::localized("Ok"));
}

INSTANTIATE_TEST_SUITE_P(Idioms, AddressBookAccessJourneyTest,
                         testing::Values(ui::Idiom::Phone, ui::Idiom::Pad), idiomName);

} // namespace
