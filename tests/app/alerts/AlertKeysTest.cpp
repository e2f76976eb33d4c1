#include <gtest/gtest.h>

#include <QApplication>

#include "../RunningApp.h"
#include "app/alerts/AlertView.h"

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
    bool closes;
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
// click that brought the alert. Escape only ever cancels: it leaves the refusal, whose cancel
// button "Settings" opens the settings page, showing, and what is typed then goes to the alert.
TEST_P(AlertKeysTest, ReturnProceedsEscapeOnlyCancelsAndTheKeyboardGoesBack) {
    const AlertKeyCase& c = GetParam();
    app.delegate.didFinishLaunching();
    // Active, as the desktop makes it: the focus then follows what shows and hides.
    QApplication::setActiveWindow(app.window());
    app.settle();
    showAlert();
    ASSERT_NE(qobject_cast<AlertView*>(ui::DialogView::shownDialogs().value(0)), nullptr);

    app.press(c.key);

    EXPECT_EQ(ui::DialogView::shownDialogs().isEmpty(), c.closes);
    EXPECT_FALSE(app.settingsPage.isVisible());
    EXPECT_TRUE(app.opener.opened().isEmpty());
    app.typeKeys(QStringLiteral("pizza"));
    EXPECT_EQ(app.menu()->inputField()->text(), c.closes ? QStringLiteral("pizza") : QString());
}

INSTANTIATE_TEST_SUITE_P(
    Alerts, AlertKeysTest,
    testing::Values(AlertKeyCase{"twoButtonsReturn", ShownAlert::AccessDenied, Qt::Key_Return, true},
                    AlertKeyCase{"twoButtonsEscape", ShownAlert::AccessDenied, Qt::Key_Escape, false},
                    AlertKeyCase{"oneButtonReturn", ShownAlert::EmptyHistory, Qt::Key_Return, true},
                    AlertKeyCase{"oneButtonEscape", ShownAlert::EmptyHistory, Qt::Key_Escape, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
