#include <gtest/gtest.h>

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Application.h"

using namespace ui;

namespace {

struct StateCase {
    const char* name;
    QList<Qt::ApplicationState> states;
    QStringList expected;
};

class LifecycleTest : public testing::TestWithParam<StateCase> {};

TEST_P(LifecycleTest, QtStatesBecomeLifecycleNotifications) {
    QObject observer;
    QStringList heard;
    for (const QString& name :
         {kApplicationDidEnterBackgroundNotification, kApplicationWillEnterForegroundNotification,
          kApplicationDidBecomeActiveNotification}) {
        foundation::NotificationCenter::defaultCenter().addObserver(
            &observer, name, [&heard, name](const QVariantMap&) { heard.append(name); });
    }
    for (Qt::ApplicationState state : GetParam().states)
        Application::shared().applicationStateChanged(state);
    Application::shared().applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(heard, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(States, LifecycleTest,
                         testing::Values(StateCase{"active", {}, {kApplicationDidBecomeActiveNotification}},
                                         StateCase{"inactive and back",
                                                   {Qt::ApplicationInactive},
                                                   {kApplicationDidBecomeActiveNotification}},
                                         StateCase{"background and back",
                                                   {Qt::ApplicationHidden, Qt::ApplicationSuspended},
                                                   {kApplicationDidEnterBackgroundNotification,
                                                    kApplicationWillEnterForegroundNotification,
                                                    kApplicationDidBecomeActiveNotification}}));

TEST(PasteboardTest, TextGoesThroughTheClipboard) {
    Application::shared().setPasteboardString(QStringLiteral("22 33 44 55"));
    EXPECT_EQ(Application::shared().pasteboardString(), QStringLiteral("22 33 44 55"));
}

TEST(IdleTimerTest, DisablingHoldsTheScreenSaverOffOnceUntilEnabledAgain) {
    RecordingScreenSaver screenSaver;
    Application& application = Application::shared();
    application.setScreenSaver(&screenSaver);

    application.setIdleTimerDisabled(true);
    application.setIdleTimerDisabled(true);
    EXPECT_TRUE(application.isIdleTimerDisabled());
    application.setIdleTimerDisabled(false);
    application.setIdleTimerDisabled(false);
    application.setScreenSaver(nullptr);

    EXPECT_EQ(screenSaver.calls(), (QList<QString>{"inhibit Keeping the screen awake", "uninhibit"}));
}

TEST(IdleTimerTest, WithoutAScreenSaverServiceTheDesktopsSwitchDoesNothing) {
    // The test session has no screen-saver service on its bus (or no bus at all).
    DesktopScreenSaver screenSaver;
    screenSaver.inhibit(QStringLiteral("test"));
    screenSaver.uninhibit();
}

} // namespace
