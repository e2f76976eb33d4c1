#include <gtest/gtest.h>

#include <QApplication>

#include "../RunningApp.h"
#include "../journeys/ContactScreens.h"
#include "app/alerts/AlertView.h"
#include "platform/addressbook/TemporaryStore.h"

namespace {

enum class ShownAlert {
    // "Settings" (cancel) and "Ok" (proceed): the nearby button without access to the position.
    AccessDenied,
    // "Ok" alone: the history button with an empty history.
    EmptyHistory,
};

struct AlertKeyCase {
    const char* name;
    ShownAlert alert;
    Qt::Key key;
};

class AlertKeysTest : public testing::TestWithParam<AlertKeyCase> {
protected:
    void showAlert() {
        if (GetParam().alert == ShownAlert::AccessDenied) {
            location::Authorization::setStatus(location::Denied);
            app.click(app.menu()->gridView()->subviews().value(2));
        } else {
            app.click(app.menu()->searchHistoryIcon());
        }
    }

    RunningApp app{ui::Idiom::Phone, false};
};

// A user gets past an alert with the keyboard, and types on where the keyboard was before the
// click that brought the alert. Escape taps the button that only closes: the refusal's "Ok", never
// its cancel button "Settings", which would open the settings page.
TEST_P(AlertKeysTest, ReturnProceedsEscapeClosesAndTheKeyboardGoesBack) {
    const AlertKeyCase& c = GetParam();
    app.delegate.didFinishLaunching();
    // Active, as the desktop makes it: the focus then follows what shows and hides.
    QApplication::setActiveWindow(app.window());
    app.settle();
    showAlert();
    ASSERT_NE(qobject_cast<AlertView*>(ui::DialogView::shownDialogs().value(0)), nullptr);

    app.press(c.key);

    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    EXPECT_FALSE(app.settingsPage.isVisible());
    EXPECT_TRUE(app.opener.opened().isEmpty());
    app.typeKeys(QStringLiteral("pizza"));
    EXPECT_EQ(app.menu()->inputField()->text(), QStringLiteral("pizza"));
}

INSTANTIATE_TEST_SUITE_P(
    Alerts, AlertKeysTest,
    testing::Values(AlertKeyCase{"twoButtonsReturn", ShownAlert::AccessDenied, Qt::Key_Return},
                    AlertKeyCase{"twoButtonsEscape", ShownAlert::AccessDenied, Qt::Key_Escape},
                    AlertKeyCase{"oneButtonReturn", ShownAlert::EmptyHistory, Qt::Key_Return},
                    AlertKeyCase{"oneButtonEscape", ShownAlert::EmptyHistory, Qt::Key_Escape}),
    [](const auto& info) { return std::string(info.param.name); });

enum class Refusal {
    // The nearby button without access to the position.
    Position,
    // The telemarketing warning without access to the contacts.
    Contacts,
};

struct RefusalKeyCase {
    const char* name;
    Refusal refusal;
    // Pressed once Tab has ringed the first button.
    Qt::Key key;
};

class RefusalKeysTest : public testing::TestWithParam<RefusalKeyCase> {
protected:
    // The refusal, once it is the one dialog on screen.
    AlertView* showRefusal() {
        app.backToMenu();
        if (GetParam().refusal == Refusal::Position) {
            location::Authorization::setStatus(location::Denied);
            app.tap(app.menu()->gridView()->subviews().value(2));
        } else {
            ContactScreens(app).openTelemarketingWarning();
        }
        return RunningApp::shownAlert();
    }

    addressbook::TemporaryStore addressBook{addressbook::TemporaryStore::Access::Denied};
    RunningApp app;
};

// "Innstillinger" is the refusal's only way back to the access. Tab rings it; Escape still only
// closes the refusal, and Return or Space opens the settings page.
TEST_P(RefusalKeysTest, TabRingsSettingsWhichReturnOrSpaceOpens) {
    ASSERT_NE(showRefusal(), nullptr);
    app.press(Qt::Key_Tab);
    app.press(Qt::Key_Escape);
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    EXPECT_FALSE(app.settingsPage.isVisible());

    const AlertView* refused = showRefusal();
    ASSERT_NE(refused, nullptr);
    ASSERT_EQ(refused->buttonTitleAtIndex(0), foundation::Strings::localized("Settings"));
    app.press(Qt::Key_Tab);
    app.press(GetParam().key);
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    EXPECT_TRUE(app.settingsPage.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusalKeysTest,
                         testing::Values(RefusalKeyCase{"positionReturn", Refusal::Position, Qt::Key_Return},
                                         RefusalKeyCase{"positionSpace", Refusal::Position, Qt::Key_Space},
                                         RefusalKeyCase{"contactsReturn", Refusal::Contacts, Qt::Key_Return},
                                         RefusalKeyCase{"contactsSpace", Refusal::Contacts, Qt::Key_Space}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
