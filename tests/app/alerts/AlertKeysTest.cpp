#include <gtest/gtest.h>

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
    bool opensSettings;
};

class AlertKeysTest : public testing::TestWithParam<AlertKeyCase> {
protected:
    void showAlert() {
        if (GetParam().alert == ShownAlert::AccessDenied) {
            location::Authorization::setStatus(location::Denied);
            app.tap(app.menu()->gridView()->subviews().value(2));
        } else {
            app.tap(app.menu()->searchHistoryIcon());
        }
    }

    RunningApp app{ui::Idiom::Phone, false};
};

// A keyboard-only user gets past an alert, and types on where the alert found the keyboard.
TEST_P(AlertKeysTest, ReturnProceedsEscapeCancelsAndTheKeyboardGoesBack) {
    const AlertKeyCase& c = GetParam();
    app.delegate.didFinishLaunching();
    app.settle();
    showAlert();
    ASSERT_NE(qobject_cast<AlertView*>(ui::DialogView::shownDialogs().value(0)), nullptr);

    app.press(c.key);

    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    EXPECT_EQ(app.opener.opened(),
              c.opensSettings ? QList<QUrl>{QUrl(QStringLiteral("app-settings:"))} : QList<QUrl>{});
    app.typeKeys(QStringLiteral("pizza"));
    EXPECT_EQ(app.menu()->inputField()->text(), QStringLiteral("pizza"));
}

INSTANTIATE_TEST_SUITE_P(
    Alerts, AlertKeysTest,
    testing::Values(AlertKeyCase{"twoButtonsReturn", ShownAlert::AccessDenied, Qt::Key_Return, false},
                    AlertKeyCase{"twoButtonsEscape", ShownAlert::AccessDenied, Qt::Key_Escape, true},
                    AlertKeyCase{"oneButtonReturn", ShownAlert::EmptyHistory, Qt::Key_Return, false},
                    AlertKeyCase{"oneButtonEscape", ShownAlert::EmptyHistory, Qt::Key_Escape, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
