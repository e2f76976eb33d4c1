/*
 * Checks that the contacts settings page's access switch shows the authorization answer kept in a
 * temporary store, that a tap stores the other answer, and that Escape and Ctrl+W close the page.
 * Each test creates a TemporaryStore before the page, and the tests rely on the page and
 * AddressBookStore both seeing that store's answer. The switch is only checked after open(),
 * because the page reads the answer when it opens. Taps go through the shared touch router, so
 * they take the same path a real touch does.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QWindow>

#include "platform/addressbook/AddressBookStore.h"
#include "platform/addressbook/ContactsSettingsPage.h"
#include "platform/addressbook/TemporaryStore.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TouchRouter.h"
#include "support/SqliteFiles.h"

using addressbook::AddressBookStore;
using addressbook::AuthorizationStatus;
using addressbook::ContactsSettingsPage;
using addressbook::TemporaryStore;

namespace {

// Converts the switch's bounds with a null target and taps the centre of the result on the page,
// so the tap is routed like a touch instead of toggling the switch directly.
void tapTheAccessSwitch(ContactsSettingsPage& page) {
    ui::Switch* accessSwitch = page.accessSwitch();
    ui::TouchRouter::shared().tap(&page, accessSwitch->convertRect(accessSwitch->bounds(), nullptr).center());
}

// One row per kept answer: the access the store starts with, whether the switch shows on, and the
// status a single tap must leave behind. name becomes the generated test's suffix.
struct SwitchCase {
    const char* name;
    TemporaryStore::Access kept;
    bool shownOn;
    AuthorizationStatus afterTap;
};

class ContactsSettingsPageTest : public testing::TestWithParam<SwitchCase> {};

// A tap stores the opposite of what is shown. Off (NotDetermined or Denied) becomes Authorized,
// and on (Granted) becomes Denied. Afterwards the switch is on exactly when the stored status is
// Authorized.
TEST_P(ContactsSettingsPageTest, TheSwitchShowsTheKeptAnswerAndATapStoresTheOther) {
    TemporaryStore store(GetParam().kept);
    ContactsSettingsPage page;
    page.open();
    EXPECT_TRUE(page.isVisible());
    EXPECT_EQ(page.accessSwitch()->isOn(), GetParam().shownOn);

    tapTheAccessSwitch(page);
    EXPECT_EQ(AddressBookStore::authorizationStatus(), GetParam().afterTap);
    EXPECT_EQ(page.accessSwitch()->isOn(), GetParam().afterTap == AuthorizationStatus::Authorized);
}

// NotAskedYet and Refused both show off, so an answer not yet given counts as not allowed. The
// lambda turns each row's name into the test name, for example
// Answers/ContactsSettingsPageTest.TheSwitch…/NotAskedYet.
INSTANTIATE_TEST_SUITE_P(Answers, ContactsSettingsPageTest,
                         testing::Values(SwitchCase{"NotAskedYet", TemporaryStore::Access::NotDetermined,
                                                    false, AuthorizationStatus::Authorized},
                                         SwitchCase{"Refused", TemporaryStore::Access::Denied, false,
                                                    AuthorizationStatus::Authorized},
                                         SwitchCase{"Allowed", TemporaryStore::Access::Granted, true,
                                                    AuthorizationStatus::Denied}),
                         [](const testing::TestParamInfo<SwitchCase>& info) {
                             return std::string(info.param.name);
                         });

// The page reads the answer each time it opens: one given in the app meanwhile shows.
TEST(ContactsSettingsPageOpeningTest, ShowsTheAnswerKeptWhenItOpens) {
    TemporaryStore store(TemporaryStore::Access::Denied);
    ContactsSettingsPage page;
    page.open();
    page.close();
    // The answer changes while the page is closed. Reopening must read it again instead of keeping
    // the Denied it showed first.
    ASSERT_TRUE(AddressBookStore::setAuthorizationStatus(AuthorizationStatus::Authorized));
    page.open();
    EXPECT_TRUE(page.accessSwitch()->isOn());
}

TEST(ContactsSettingsPageOpeningTest, AChangeTheStoreRefusesLeavesTheSwitchShowingTheKeptAnswer) {
    TemporaryStore store(TemporaryStore::Access::Denied);
    // The trigger aborts any insert of the 'access' row into settings, so the tap's write fails.
    // The switch must then fall back to the answer still stored (Denied), not the one the tap
    // asked for.
    runSql(store.databasePath(), "CREATE TRIGGER refuse BEFORE INSERT ON settings"
                                 " WHEN NEW.key = 'access' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    ContactsSettingsPage page;
    page.open();
    tapTheAccessSwitch(page);
    EXPECT_EQ(AddressBookStore::authorizationStatus(), AuthorizationStatus::Denied);
    EXPECT_FALSE(page.accessSwitch()->isOn());
}

struct CloseKeyCase {
    const char* name;
    QKeyCombination keys;
    bool closes;
};

class ContactsSettingsPageKeyTest : public testing::TestWithParam<CloseKeyCase> {};

TEST_P(ContactsSettingsPageKeyTest, EscapeAndCtrlWCloseThePage) {
    TemporaryStore store(TemporaryStore::Access::Denied);
    ContactsSettingsPage page;
    page.open();

    // The combination is split back into key and modifiers. Ctrl+W arrives as Key_W with
    // ControlModifier, and the bare W case shows that the modifier is what matters.
    QKeyEvent press(QEvent::KeyPress, GetParam().keys.key(), GetParam().keys.keyboardModifiers());
    // sendEvent delivers synchronously to the page's window, so visibility can be checked at once
    // without running an event loop.
    QCoreApplication::sendEvent(page.windowHandle(), &press);
    EXPECT_EQ(page.isVisible(), !GetParam().closes);
}

INSTANTIATE_TEST_SUITE_P(Keys, ContactsSettingsPageKeyTest,
                         testing::Values(CloseKeyCase{"Escape", QKeyCombination(Qt::Key_Escape), true},
                                         CloseKeyCase{"CtrlW", QKeyCombination(Qt::CTRL, Qt::Key_W), true},
                                         CloseKeyCase{"W", QKeyCombination(Qt::Key_W), false}),
                         [](const testing::TestParamInfo<CloseKeyCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
