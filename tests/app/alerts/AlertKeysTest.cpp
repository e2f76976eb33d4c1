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

} // namespace
