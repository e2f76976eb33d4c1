#include <gtest/gtest.h>

#include "../../details/DetailsPageRows.h"
#include "../../details/contacts/ContactFixtures.h"
#include "../RunningApp.h"
#include "app/alerts/AlertView.h"
#include "app/more/ChoiceHelper.h"
#include "app/more/MoreChoicesPhoneController.h"
#include "app/more/MoreChoicesTabletController.h"
#include "app/more/MoreChoicesView.h"
#include "app/results/CompanyEntryCell.h"
#include "app/search/ResultTypeSelectionView.h"
#include "app/search/SearchTabletController.h"
#include "details/contacts/SaveContactController.h"
#include "details/contacts/UpdateContactsController.h"
#include "details/contacts/UpdateContactsTabletController.h"
#include "details/telemarketing/MarketingContactController.h"
#include "details/views/CompanyDetailsPhoneController.h"
#include "details/views/CompanyDetailsView.h"
#include "platform/addressbook/AccessPromptDialog.h"
#include "platform/addressbook/AddressBookStore.h"
#include "platform/addressbook/ContactsSettingsPage.h"
#include "platform/addressbook/NewPersonViewController.h"
#include "platform/addressbook/TemporaryStore.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/SearchBar.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Switch.h"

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
        const QList<ui::DialogView*> shown = ui::DialogView::shownDialogs();
        auto* alert = shown.size() == 1 ? qobject_cast<AlertView*>(shown.first()) : nullptr;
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
    // The rows of every contact in the address book, read once the app has access.
    static QStringList storedContacts() { return rowsOf(QVAddressBookHelper().contacts()); }
    // A tap on the settings page, a window of its own.
    void tapInSettingsPage(ui::View* view) {
        ui::TouchRouter::shared().tap(&app->settingsPage,
                                      view->convertRect(view->bounds(), nullptr).center());
        app->settle();
    }
    // A key pressed in the settings page, a window of its own.
    void pressInSettingsPage(Qt::Key key, const QString& text = QString()) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(app->settingsPage.windowHandle(), &event);
        app->settle();
    }
    // The contact editor's navigation that the save-contact screen shows over itself, once there.
    ui::NavigationController* waitForEditor(SaveContactController* save) {
        ui::NavigationController* shown = nullptr;
        app->waitFor([&] {
            shown = qobject_cast<ui::NavigationController*>(save->presentedViewController());
            return shown && qobject_cast<addressbook::NewPersonViewController*>(shown->topViewController());
        });
        app->settle();
        return shown;
    }

    // A company's details page, found by a search: a screen of its own on a phone, the search
    // screen's sliding panel on a tablet.
    DetailsScrollView* openACompanysDetails() {
        app->searchFromMenu(QStringLiteral("hansen"));
        BaseSearchController* search = app->waitForResults();
        if (!search)
            return nullptr;
        app->selectList(search, ResultTypeSelectionView::kCompanies);
        // The companies come from the service too.
        CompanyEntryCell* company = nullptr;
        if (!app->waitFor([&] {
                return (company = RunningApp::firstRow<CompanyEntryCell>(search->resultScrollView())) !=
                       nullptr;
            }))
            return nullptr;
        app->tap(company);
        // The details come from the service: the page is whole once its rows are in.
        DetailsScrollView* page = nullptr;
        app->waitFor([&] {
            page = shownDetailsPage(search);
            return page && actionRowTitled(page, Strings::localized("SaveContactTitle"));
        });
        return page;
    }
    DetailsScrollView* shownDetailsPage(BaseSearchController* search) {
        if (auto* tablet = qobject_cast<SearchTabletController*>(search)) {
            return tablet->animationLogic()->isDetailsDisplayed()
                       ? tablet->companyDetailsView()->cachedDetailsScrollView()
                       : nullptr;
        }
        auto* phone = app->frontAs<CompanyDetailsPhoneController>();
        return phone ? phone->detailsView()->cachedDetailsScrollView() : nullptr;
    }
    SaveContactController* openSaveContact() {
        DetailsScrollView* page = openACompanysDetails();
        ActionDetailCell* save =
            page ? actionRowTitled(page, Strings::localized("SaveContactTitle")) : nullptr;
        if (!save)
            return nullptr;
        // The tablet's panel may still be sliding in.
        app->settle();
        ui::ScrollView* scroll = page->scrollView();
        if (!scroll->bounds().contains(save->convertRect(save->bounds(), scroll)))
            scrollIntoSight(page, save);
        app->tap(save);
        // The row runs its action once its highlight has shown.
        app->waitFor([this] { return app->frontAs<SaveContactController>() != nullptr; });
        return app->frontAs<SaveContactController>();
    }
    MoreChoicesView* openMoreChoices() {
        app->tap(app->menu()->settingsIcon());
        if (auto* phone = app->frontAs<MoreChoicesPhoneController>())
            return phone->moreChoicesView();
        auto* tablet = app->frontAs<MoreChoicesTabletController>();
        return tablet ? tablet->moreChoicesView() : nullptr;
    }
    MarketingContactController* openTelemarketingWarning() {
        MoreChoicesView* choices = openMoreChoices();
        if (!choices)
            return nullptr;
        app->tap(choices->entryViewAtIndex(ChoiceHelper::MarketingContact));
        if (auto* phone = app->frontAs<MarketingContactController>())
            return phone;
        auto* tablet = app->frontAs<MoreChoicesTabletController>();
        const QList<ui::ViewController*> pane =
            tablet ? tablet->childViewControllers() : QList<ui::ViewController*>();
        return pane.isEmpty() ? nullptr : qobject_cast<MarketingContactController*>(pane.last());
    }
    // The tablet's menu offers the contact update; the phone's more-choices menu does.
    UpdateContactsController* openContactUpdates() {
        if (MainMenuGridCell* cell = app->gridCellTitled(Strings::localized("MainMenuButtonUpdateContacts")))
            app->tap(cell);
        else if (MoreChoicesView* choices = openMoreChoices())
            app->tap(choices->entryViewAtIndex(ChoiceHelper::UpdateContacts));
        if (auto* tablet = app->frontAs<UpdateContactsTabletController>())
            return tablet->contactsController();
        return app->frontAs<UpdateContactsController>();
    }

    addressbook::TemporaryStore addressBook{addressbook::TemporaryStore::Access::NotDetermined};
    std::optional<RunningApp> app;
};

TEST_P(AddressBookAccessJourneyTest, AskedAtTheFirstUseAndNotAgainOnceAllowed) {
    SaveContactController* save = openSaveContact();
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

    MarketingContactController* warning = openTelemarketingWarning();
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    EXPECT_FALSE(warning->addButton()->isHidden());
    app->backToMenu();

    UpdateContactsController* contacts = openContactUpdates();
    ASSERT_NE(contacts, nullptr);
    EXPECT_TRUE(app->waitFor([contacts] { return contacts->searchField()->isEnabled(); }));
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
}

TEST_P(AddressBookAccessJourneyTest, TheRefusalShowsOnlyAfterTheAnswerDontAllow) {
    UpdateContactsController* contacts = openContactUpdates();
    ASSERT_NE(contacts, nullptr);
    AlertView* refused = refuseAccess();
    ASSERT_NE(refused, nullptr);
    app->tap(refused->buttonAtIndex(refused->numberOfButtons() - 1));
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    EXPECT_TRUE(app->waitFor([this, contacts] { return app->front() != contacts; }));
    app->backToMenu();

    // Remembered: the next screen that needs the contacts tells at once.
    ASSERT_NE(openTelemarketingWarning(), nullptr);
    EXPECT_NE(refusal(), nullptr);
}

TEST_P(AddressBookAccessJourneyTest, TheSettingsPageGivesAccessBackAndTheContactsStay) {
    // The system version the app runs as when main() starts it.
    ui::Device::current().setSystemVersion(ui::Device().systemVersion());
    const QStringList before = storeContactsBeforeTheFirstUse();
    ASSERT_NE(openSaveContact(), nullptr);
    AlertView* refused = refuseAccess();
    ASSERT_NE(refused, nullptr);
    ASSERT_EQ(refused->buttonTitleAtIndex(0), Strings::localized("Settings"));
    app->tap(refused->buttonAtIndex(0));
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());

    addressbook::ContactsSettingsPage& page = app->settingsPage;
    ASSERT_TRUE(page.isVisible());
    EXPECT_EQ(page.contactsLabel()->text(), "Kontakter");
    EXPECT_FALSE(page.accessSwitch()->isOn());
    tapInSettingsPage(page.accessSwitch());
    EXPECT_TRUE(page.accessSwitch()->isOn());
    page.close();
    app->backToMenu();

    SaveContactController* save = openSaveContact();
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    EXPECT_EQ(save->contacts().size(), before.size());
    app->tap(save->saveButton());
    ui::NavigationController* editing = waitForEditor(save);
    ASSERT_NE(editing, nullptr);
    auto* editor = qobject_cast<addressbook::NewPersonViewController*>(editing->topViewController());
    const QString created = rowText(QVAddressBookContact(editor->displayedPerson()));
    const QList<ui::View*> doneButtons = editing->navigationBar()->rightViews();
    ASSERT_FALSE(doneButtons.isEmpty());
    app->tap(doneButtons.first());
    EXPECT_EQ(storedContacts(), before + QStringList{created});
}

// The refusal's Escape opens the settings page; there Space flips the switch that has the keyboard
// (Tab goes round the page's switches) and Escape closes the page.
TEST_P(AddressBookAccessJourneyTest, TheKeyboardAloneGivesAccessBackInTheSettingsPage) {
    ASSERT_NE(openSaveContact(), nullptr);
    ASSERT_NE(refuseAccess(), nullptr);
    app->press(Qt::Key_Escape);
    addressbook::ContactsSettingsPage& page = app->settingsPage;
    ASSERT_TRUE(page.isVisible());

    const qsizetype switches = page.findChildren<ui::Switch*>().size();
    for (qsizetype tabs = 0; tabs < switches && page.focusWidget() != page.accessSwitch(); ++tabs)
        pressInSettingsPage(Qt::Key_Tab);
    ASSERT_EQ(page.focusWidget(), page.accessSwitch());
    pressInSettingsPage(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_TRUE(page.accessSwitch()->isOn());
    EXPECT_EQ(AddressBookStore::authorizationStatus(), AuthorizationStatus::Authorized);
    pressInSettingsPage(Qt::Key_Escape);
    EXPECT_FALSE(page.isVisible());
}

// Escape leaves the new contact's editor as its "Avbryt" does: nothing is saved, the screen stays.
TEST_P(AddressBookAccessJourneyTest, EscapeCancelsTheNewContactsEditor) {
    SaveContactController* save = openSaveContact();
    ASSERT_NE(save, nullptr);
    ui::DialogView* asked = question();
    ASSERT_NE(asked, nullptr);
    app->tap(asked->buttonAtIndex(AccessPromptDialog::kAllowButton));
    app->tap(save->saveButton());
    ASSERT_NE(waitForEditor(save), nullptr);

    app->press(Qt::Key_Escape);
    EXPECT_EQ(save->presentedViewController(), nullptr);
    EXPECT_EQ(app->front(), save);
    EXPECT_TRUE(storedContacts().isEmpty());
}

TEST_P(AddressBookAccessJourneyTest, AStartWithTheResetSwitchAsksAgainAndTheContactsStay) {
    const QStringList before = storeContactsBeforeTheFirstUse();
    ASSERT_NE(openSaveContact(), nullptr);
    AlertView* refused = refuseAccess();
    ASSERT_NE(refused, nullptr);
    app->tap(refused->buttonAtIndex(refused->numberOfButtons() - 1));

    restartApp({QStringLiteral("5775"), AddressBookStore::kResetAccessArgument});
    SaveContactController* save = openSaveContact();
    ASSERT_NE(save, nullptr);
    ui::DialogView* asked = question();
    ASSERT_NE(asked, nullptr);
    app->tap(asked->buttonAtIndex(AccessPromptDialog::kAllowButton));
    EXPECT_TRUE(app->waitFor([&] { return save->contacts().size() == before.size(); }));
    EXPECT_EQ(storedContacts(), before);
}

TEST_P(AddressBookAccessJourneyTest, WithoutASettingsPageTheRefusalOffersOnlyOk) {
    ui::Application::shared().setSettingsPage(nullptr);
    ASSERT_NE(openContactUpdates(), nullptr);
    AlertView* refused = refuseAccess();
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->numberOfButtons(), 1);
    EXPECT_EQ(refused->buttonTitleAtIndex(0), Strings::localized("Ok"));
}

INSTANTIATE_TEST_SUITE_P(Idioms, AddressBookAccessJourneyTest,
                         testing::Values(ui::Idiom::Phone, ui::Idiom::Pad), [](const auto& info) {
                             return std::string(info.param == ui::Idiom::Phone ? "Phone" : "Tablet");
                         });

} // namespace
