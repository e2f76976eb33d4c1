/*
 * Tests AppSettingsPage's contacts and position switches. Each shows the answer kept when the page
 * opens, and a flip stores the other answer and posts a change notification. A refused store
 * leaves both switch and answer as they were and shows one alert naming why. Focus follows the
 * switch last used, and Escape or Ctrl+W closes the page. Each test makes its own TemporaryStore
 * for the contacts' answer. RefusedAnswerTest crosses five ways of refusing a write with two kept
 * answers and two ways of flipping.
 */
#include <optional>
#include <tuple>

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTest>

#include "platform/addressbook/AddressBookStore.h"
#include "platform/addressbook/TemporaryStore.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/location/Authorization.h"
#include "platform/foundation/Strings.h"
#include "platform/settings/AppSettingsPage.h"
#include "platform/ui/Button.h"
#include "platform/ui/DialogView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TouchRouter.h"
#include "support/FileSizeLimit.h"
#include "support/KeyPress.h"
#include "support/MouseClick.h"
#include "support/SmallFileSystem.h"
#include "support/SqliteDisk.h"
#include "support/SqliteFiles.h"

using addressbook::AddressBookStore;
using addressbook::AuthorizationStatus;
using addressbook::TemporaryStore;
using foundation::Strings;
using settings::AppSettingsPage;

namespace {

// Taps at the view's centre in window coordinates (convertRect to nullptr), so the router's
// hit-testing finds the target as for a real touch.
void tap(AppSettingsPage& page, ui::View* view) {
    ui::TouchRouter::shared().tap(&page, view->convertRect(view->bounds(), nullptr).center());
}

// Counts the notifications of one name while it lives.
struct NotificationCount {
    // The lambda captures this, so the struct must stay where it was built. Copying or moving it
    // would leave the observer counting into the old object.
    explicit NotificationCount(const QString& name) {
        foundation::NotificationCenter::defaultCenter().addObserver(&observer, name,
                                                                    [this](const QVariantMap&) { ++count; });
    }
    // The object the registration belongs to, so it lasts as long as the counter.
    QObject observer;
    int count = 0;
};

// Ends with the position's answer of a first launch.
class AppSettingsPageTest : public testing::Test {
protected:
    // Resets the static position answer after each test of this fixture. Fixtures not derived from
    // it leave the position alone.
    ~AppSettingsPageTest() override { location::Authorization::reset(); }
};

// kept is the store's starting access, shownOn is the switch's expected state on opening, and
// afterTap is the status expected after one tap.
struct SwitchCase {
    const char* name;
    TemporaryStore::Access kept;
    bool shownOn;
    AuthorizationStatus afterTap;
};

class ContactsSwitchTest : public testing::TestWithParam<SwitchCase> {};

// NotAskedYet shows off, like Refused, so a tap on either authorizes. A tap on an on switch
// denies. The switch then mirrors the new status, and exactly one notification is posted.
TEST_P(ContactsSwitchTest, ShowsTheKeptAnswerAndATapStoresTheOtherAndTellsTheApp) {
    TemporaryStore store(GetParam().kept);
    NotificationCount changes(addressbook::kAuthorizationStatusDidChangeNotification);
    AppSettingsPage page;
    page.open();
    EXPECT_TRUE(page.isVisible());
    EXPECT_EQ(page.contactsLabel()->text(), "Kontakter");
    EXPECT_EQ(page.contactsSwitch()->isOn(), GetParam().shownOn);

    tap(page, page.contactsSwitch());
    EXPECT_EQ(AddressBookStore::authorizationStatus(), GetParam().afterTap);
    EXPECT_EQ(page.contactsSwitch()->isOn(), GetParam().afterTap == AuthorizationStatus::Authorized);
    EXPECT_EQ(changes.count, 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, ContactsSwitchTest,
                         testing::Values(SwitchCase{"NotAskedYet", TemporaryStore::Access::NotDetermined,
                                                    false, AuthorizationStatus::Authorized},
                                         SwitchCase{"Refused", TemporaryStore::Access::Denied, false,
                                                    AuthorizationStatus::Authorized},
                                         SwitchCase{"Allowed", TemporaryStore::Access::Granted, true,
                                                    AuthorizationStatus::Denied}),
                         [](const testing::TestParamInfo<SwitchCase>& info) {
                             return std::string(info.param.name);
                         });

// The page reads the answers each time it opens: those given in the app meanwhile show.
TEST_F(AppSettingsPageTest, ShowsTheAnswersKeptWhenItOpens) {
    // The store starts Denied and the position's answer is the reset one, which shows on. Both
    // answers are changed while the page is closed, and the second open must show both changes.
    TemporaryStore store(TemporaryStore::Access::Denied);
    AppSettingsPage page;
    page.open();
    EXPECT_TRUE(page.positionSwitch()->isOn());
    page.close();
    ASSERT_TRUE(AddressBookStore::setAuthorizationStatus(AuthorizationStatus::Authorized));
    location::Authorization::setStatus(location::Denied);
    page.open();
    EXPECT_TRUE(page.contactsSwitch()->isOn());
    EXPECT_FALSE(page.positionSwitch()->isOn());
}

// Each is a way of making the contacts' answer fail to store while the switch is flipped. ReadOnly
// goes through SqliteDisk::setReadOnly.
enum class Refusal {
    FileRefuses,    // the file refuses the answer itself
    FileSizeLimit,  // no file of the process may grow
    DiskFull,       // as SQLite meets it
    FullFileSystem, // a small file system of its own, full
    ReadOnly,
};

struct RefusalCase {
    const char* name;
    Refusal refusal;
    // Looked up through Strings::localized when the alert's message is compared.
    const char* reason; // the alert's message, by its key
};

enum class Flip { Click, SpaceKey };

// Flips the switch as a person does: a click of the mouse on it, or Space once Tab has given it the
// keyboard.
void flip(AppSettingsPage& page, ui::Switch* target, Flip how) {
    if (how == Flip::Click) {
        clickOn(target);
        return;
    }
    const qsizetype switches = page.findChildren<ui::Switch*>().size();
    for (qsizetype tabs = 0; tabs < switches && page.focusWidget() != target; ++tabs)
        pressIn(page, QKeyCombination(Qt::Key_Tab));
    ASSERT_EQ(page.focusWidget(), target);
    // The text " " goes with the key, as a real Space press carries it.
    pressIn(page, QKeyCombination(Qt::Key_Space), QStringLiteral(" "));
}

class RefusedAnswerTest
    : public AppSettingsPageTest,
      public testing::WithParamInterface<std::tuple<RefusalCase, AuthorizationStatus, Flip>> {
protected:
    // Every connection to the address book goes through the disk, so it is made first.
    SqliteDisk disk;
};

// The alert over the page says why, and the switch goes on showing the answer the file keeps, also
// while the file cannot be read; the app reads that answer after the page closes and at its next
// start.
TEST_P(RefusedAnswerTest, AChangeTheStoreRefusesIsToldAndTheSwitchShowsTheKeptAnswer) {
    const auto& [refusalCase, kept, how] = GetParam();
    const Refusal refusal = refusalCase.refusal;
    // The store starts NotDetermined. The kept answer is written below, before any refusal is in
    // force.
    TemporaryStore store(TemporaryStore::Access::NotDetermined);
    std::optional<SmallFileSystem> smallDisk;
    // Mounts a small file system over the store's folder. Without the right to mount, the case is
    // skipped rather than failed.
    if (refusal == Refusal::FullFileSystem) {
        smallDisk.emplace(QFileInfo(store.databasePath()).absolutePath());
        if (!smallDisk->inForce())
            GTEST_SKIP() << "needs the right to mount";
    }
    ASSERT_TRUE(AddressBookStore::setAuthorizationStatus(kept));
    // Armed after the kept answer is stored, so only the flip's write is refused.
    if (refusal == Refusal::FileRefuses)
        refuseStoringTheAccessAnswer(store.databasePath());
    // Made after the setup writes, so whatever those post is not counted.
    NotificationCount changes(addressbook::kAuthorizationStatusDidChangeNotification);
    AppSettingsPage page;
    page.open();
    const bool keptOn = kept == AuthorizationStatus::Authorized;
    ASSERT_EQ(page.contactsSwitch()->isOn(), keptOn);
    {
        // Every refusal is in force only inside this block. The size limit sits in an optional so
        // its destructor lifts it at the block's end, and the disk and small file system are
        // cleared by hand before leaving.
        std::optional<FileSizeLimit> limit;
        if (refusal == Refusal::FileSizeLimit)
            limit.emplace(0);
        disk.setFull(refusal == Refusal::DiskFull);
        disk.setReadOnly(refusal == Refusal::ReadOnly);
        if (smallDisk)
            smallDisk->setFull(true);
        flip(page, page.contactsSwitch(), how);
        // Checked while the refusal still holds: the switch must not show the answer that failed
        // to store.
        EXPECT_EQ(page.contactsSwitch()->isOn(), keptOn);
        disk.setFull(false);
        disk.setReadOnly(false);
        if (smallDisk)
            smallDisk->setFull(false);
    }
    // Read with writes working again: the store still holds the kept answer, and no change was
    // told.
    EXPECT_EQ(AddressBookStore::authorizationStatus(), kept);
    EXPECT_EQ(page.contactsSwitch()->isOn(), keptOn);
    EXPECT_EQ(changes.count, 0);

    // Exactly one alert, owned by the page, with a fixed title and the message for the case's
    // reason. Tapping its first button must leave no dialog shown.
    const QList<ui::DialogView*> alerts = ui::DialogView::shownDialogs();
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0]->window(), &page);
    EXPECT_EQ(alerts[0]->title(), "Kunne ikke endre tilgangen til kontaktene");
    EXPECT_FALSE(alerts[0]->message().isEmpty());
    EXPECT_EQ(alerts[0]->message(), Strings::localized(refusalCase.reason));
    tap(page, alerts[0]->buttonAtIndex(0));
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
}

// 5 × 2 × 2 gives 20 cases, named for example "DiskFullAllowedClick". std::get by type works
// because the tuple's three types differ.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedAnswerTest,
    testing::Combine(
        testing::Values(RefusalCase{"FileRefuses", Refusal::FileRefuses, "ContactNotSavedStoreFailed"},
                        RefusalCase{"FileSizeLimit", Refusal::FileSizeLimit, "ContactNotSavedStoreFailed"},
                        RefusalCase{"DiskFull", Refusal::DiskFull, "ContactNotSavedDiskFull"},
                        RefusalCase{"FullFileSystem", Refusal::FullFileSystem, "ContactNotSavedDiskFull"},
                        RefusalCase{"ReadOnly", Refusal::ReadOnly, "ContactNotSavedReadOnly"}),
        testing::Values(AuthorizationStatus::Authorized, AuthorizationStatus::Denied),
        testing::Values(Flip::Click, Flip::SpaceKey)),
    [](const testing::TestParamInfo<RefusedAnswerTest::ParamType>& info) {
        const bool allowed = std::get<AuthorizationStatus>(info.param) == AuthorizationStatus::Authorized;
        const bool clicked = std::get<Flip>(info.param) == Flip::Click;
        return std::string(std::get<RefusalCase>(info.param).name) + (allowed ? "Allowed" : "Refused") +
               (clicked ? "Click" : "SpaceKey");
    });

// The position switch takes the app's access to the position away and gives back what it asked for.
TEST_F(AppSettingsPageTest, ThePositionSwitchRefusesAndAllowsThePosition) {
    // requestWhenInUse sets the answer that the second tap must restore, AuthorizedWhenInUse. The
    // first tap denies it, and each tap posts one notification, so two in all.
    TemporaryStore store(TemporaryStore::Access::Granted);
    location::Authorization::requestWhenInUse();
    NotificationCount changes(location::kAuthorizationDidChangeNotification);
    AppSettingsPage page;
    page.open();
    EXPECT_EQ(page.positionLabel()->text(), "Sted");

    tap(page, page.positionSwitch());
    EXPECT_FALSE(page.positionSwitch()->isOn());
    EXPECT_EQ(location::Authorization::status(), location::Denied);
    tap(page, page.positionSwitch());
    EXPECT_TRUE(page.positionSwitch()->isOn());
    EXPECT_EQ(location::Authorization::status(), location::AuthorizedWhenInUse);
    EXPECT_EQ(changes.count, 2);
    // The contacts' answer is another one.
    EXPECT_EQ(AddressBookStore::authorizationStatus(), AuthorizationStatus::Authorized);
}

// The ring follows the switch the person last used: from "Sted", where Tab put it, to "Kontakter" at
// a click on it, so that Space flips that one; and back at a click on "Sted".
TEST_F(AppSettingsPageTest, TheRingFollowsTheSwitchLastUsed) {
    // Starts with contacts off and position on, and Tabs at most twice until "Sted" has focus.
    TemporaryStore store(TemporaryStore::Access::Denied);
    AppSettingsPage page;
    page.open();
    for (int tabs = 0; tabs < 2 && page.focusWidget() != page.positionSwitch(); ++tabs)
        pressIn(page, QKeyCombination(Qt::Key_Tab));
    ASSERT_EQ(page.focusWidget(), page.positionSwitch());

    // A click on the contacts switch both flips it on and takes focus, so the Space that follows
    // flips contacts back off and leaves position on.
    QTest::mouseClick(page.contactsSwitch(), Qt::LeftButton);
    EXPECT_TRUE(page.contactsSwitch()->isOn());
    EXPECT_EQ(page.focusWidget(), page.contactsSwitch());
    pressIn(page, QKeyCombination(Qt::Key_Space), QStringLiteral(" "));
    EXPECT_FALSE(page.contactsSwitch()->isOn());
    EXPECT_TRUE(page.positionSwitch()->isOn());

    // A click on "Sted" flips it off and takes focus back.
    QTest::mouseClick(page.positionSwitch(), Qt::LeftButton);
    EXPECT_FALSE(page.positionSwitch()->isOn());
    EXPECT_EQ(page.focusWidget(), page.positionSwitch());
}

// closes says whether the key combination should hide the page.
struct CloseKeyCase {
    const char* name;
    QKeyCombination keys;
    bool closes;
};

class AppSettingsPageKeyTest : public testing::TestWithParam<CloseKeyCase> {};

// Escape and Ctrl+W hide the page, while W alone leaves it open.
TEST_P(AppSettingsPageKeyTest, EscapeAndCtrlWCloseThePage) {
    TemporaryStore store(TemporaryStore::Access::Denied);
    AppSettingsPage page;
    page.open();

    pressIn(page, GetParam().keys);
    EXPECT_EQ(page.isVisible(), !GetParam().closes);
}

INSTANTIATE_TEST_SUITE_P(Keys, AppSettingsPageKeyTest,
                         testing::Values(CloseKeyCase{"Escape", QKeyCombination(Qt::Key_Escape), true},
                                         CloseKeyCase{"CtrlW", QKeyCombination(Qt::CTRL, Qt::Key_W), true},
                                         CloseKeyCase{"W", QKeyCombination(Qt::Key_W), false}),
                         [](const testing::TestParamInfo<CloseKeyCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
