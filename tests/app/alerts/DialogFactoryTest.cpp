/*
 * Checks DialogFactory's static dialogs through the AlertTest helpers shownAlert, buttonTitles and
 * opener. Each test holds a ManualClockScope and a RecordingSettingsPage that is put on the shared
 * application only where a case asks for it. Denied dialogs offer "Settings" before "Ok" when a
 * settings page exists. The plain error dialogs offer "Ok" alone. The Facebook-id spinner has no
 * buttons and stays until its caller dismisses it.
 */
#include <gtest/gtest.h>

#include "../AlertTest.h"
#include "app/alerts/DialogFactory.h"
#include "platform/foundation/ManualClock.h"
#include "platform/foundation/Strings.h"
#include "support/DeviceScope.h"

using foundation::Strings;

namespace {

class DialogFactoryTest : public AlertTest {
protected:
    // The shared application outlives the fixture; clearing it here keeps it from holding a
    // pointer to the destroyed settingsPage member.
    ~DialogFactoryTest() override { ui::Application::shared().setSettingsPage(nullptr); }

    foundation::ManualClockScope clock;
    ui::RecordingSettingsPage settingsPage;
    // Counts runs of the close blocks the tests pass, which capture this.
    int closeBlockRuns = 0;
};

// show is the factory function that takes the close block; messageKey is the localisation key of
// the expected message.
struct DeniedCase {
    const char* name;
    void (*show)(AlertView::CloseBlock);
    const char* messageKey;
};

// platformHasSettingsPage decides whether the recording page is installed, and with it whether
// "Settings" is offered.
struct DeniedVersionCase {
    DeniedCase dialog;
    const char* version;
    bool platformHasSettingsPage;
};

class DeniedDialogTest : public DialogFactoryTest, public testing::WithParamInterface<DeniedVersionCase> {};

TEST_P(DeniedDialogTest, SettingsOpensTheAppsPageWhereThereIsOneAndOkRunsTheCloseBlock) {
    const DeniedVersionCase& c = GetParam();
    DeviceScope device(QString::fromLatin1(c.version));
    ui::Application::shared().setSettingsPage(c.platformHasSettingsPage ? &settingsPage : nullptr);
    // The expectation follows only the page, not the version: 7.1 and 8.0 with a page both offer
    // "Settings".
    const bool offersSettings = c.platformHasSettingsPage;

    c.dialog.show([this] { ++closeBlockRuns; });
    AlertView* alert = shownAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->title().isEmpty());
    EXPECT_FALSE(alert->message().isEmpty());
    EXPECT_EQ(alert->message(), Strings::localized(c.dialog.messageKey));
    const QStringList expectedButtons =
        offersSettings ? QStringList{Strings::localized("Settings"), Strings::localized("Ok")}
                       : QStringList{Strings::localized("Ok")};
    EXPECT_EQ(buttonTitles(alert), expectedButtons);

    // Index 0 is "Settings" when offered, else "Ok". With a page the tap opens it once and skips
    // the close block; without one, "Ok" runs the close block once. Nothing goes through the URL
    // opener.
    alert->tapButton(0);
    EXPECT_EQ(settingsPage.openings(), offersSettings ? 1 : 0);
    EXPECT_TRUE(opener.opened().isEmpty());
    EXPECT_EQ(closeBlockRuns, offersSettings ? 0 : 1);
}

// Pointers to static members whose signature matches DeniedCase::show.
const DeniedCase kLocationDenied{"location", &DialogFactory::showLocationDeniedWithCloseBlock,
                                 "ErrorLocationAccessNotGranted"};
const DeniedCase kAddressBookDenied{"addressBook", &DialogFactory::showAddressBookDeniedWithCloseBlock,
                                    "ErrorAddressBookAccessNotGranted"};

INSTANTIATE_TEST_SUITE_P(Dialogs, DeniedDialogTest,
                         testing::Values(DeniedVersionCase{kLocationDenied, "7.1", true},
                                         DeniedVersionCase{kLocationDenied, "8.0", true},
                                         DeniedVersionCase{kLocationDenied, "8.0", false},
                                         DeniedVersionCase{kAddressBookDenied, "7.1", true},
                                         DeniedVersionCase{kAddressBookDenied, "8.0", true},
                                         DeniedVersionCase{kAddressBookDenied, "8.0", false}),
                         [](const auto& info) {
                             // version[0] is the first character, so "8.0" without a page gives
                             // "addressBook_ios8_withoutSettingsPage"; the suffix keeps the two
                             // 8.0 names apart.
                             return std::string(info.param.dialog.name) + "_ios" + info.param.version[0] +
                                    (info.param.platformHasSettingsPage ? "" : "_withoutSettingsPage");
                         });

// These dialogs take no close block; show is called bare.
struct OkDialogCase {
    const char* name;
    void (*show)();
    const char* messageKey;
};

class OkDialogTest : public DialogFactoryTest, public testing::WithParamInterface<OkDialogCase> {};

TEST_P(OkDialogTest, ShowsTheMessageWithOnlyOk) {
    const OkDialogCase& c = GetParam();
    DeviceScope device(QStringLiteral("8.0"));
    c.show();
    AlertView* alert = shownAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_FALSE(alert->message().isEmpty());
    EXPECT_EQ(alert->message(), Strings::localized(c.messageKey));
    EXPECT_EQ(buttonTitles(alert), QStringList{Strings::localized("Ok")});
    // Tapping "Ok" leaves no dialog shown and hands no address to the opener.
    alert->tapButton(0);
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    EXPECT_TRUE(opener.opened().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, OkDialogTest,
    testing::Values(OkDialogCase{"locationMissing", &DialogFactory::showLocationMissing,
                                 "ErrorMissingLocation"},
                    OkDialogCase{"locationMissingTryLater", &DialogFactory::showLocationMissingTryLater,
                                 "ErrorMissingLocationTryLater"},
                    OkDialogCase{"facebookIdFailed", &DialogFactory::showFetchingFacebookIdFailed,
                                 "FetchingFacebookIdError"}),
    [](const auto& info) { return std::string(info.param.name); });

// Tapping "Ok" runs the close block exactly once.
TEST_F(DialogFactoryTest, DirectionsFailedRunsTheCloseBlockOnOk) {
    DialogFactory::showDirectionsFailedWithCloseBlock([this] { ++closeBlockRuns; });
    AlertView* alert = shownAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), Strings::localized("ErrorDirectionsFailed"));
    alert->tapButton(0);
    EXPECT_EQ(closeBlockRuns, 1);
}

// The factory returns the alert because it has no button to close it; the test dismisses it as a
// caller would.
TEST_F(DialogFactoryTest, FetchingFacebookIdWaitsWithoutButtonsUntilTheCallerDismissesIt) {
    const QPointer<AlertView> alert = DialogFactory::showFetchingFacebookId();
    ASSERT_FALSE(alert.isNull());
    EXPECT_EQ(shownAlert(), alert.data());
    EXPECT_EQ(alert->message(), Strings::localized("FetchingFacebookId"));
    EXPECT_EQ(alert->numberOfButtons(), 0);
    alert->dismiss();
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
}

} // namespace
