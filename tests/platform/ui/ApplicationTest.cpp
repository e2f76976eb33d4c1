/*
 * Checks the shared Application from outside. Qt states fed to applicationStateChanged must come
 * out of the default notification center as lifecycle notifications. The pasteboard must give back
 * the text put in. Idle-timer switching must reach the screen saver only when the setting really
 * changes. Hooks such as the screen saver and the URL opener are swapped in with HookScope for one
 * case, and the last case checks that a fatal assertion ending a case early still puts the
 * previous hook back.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Application.h"
#include "support/HookScope.h"

using namespace ui;

namespace {

// One lifecycle case: the states sent before the closing Active, and the notification names
// expected in that order.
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
    // Each case ends with Active. In "background and back", Hidden and Suspended together give one
    // DidEnterBackground, and Active then gives WillEnterForeground before DidBecomeActive.
    // Inactive gives nothing, so returning from it gives only DidBecomeActive.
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
    const HookScope<&Application::setScreenSaver> screenSaverScope(&screenSaver);
    Application& application = Application::shared();

    // Two enables give one inhibit and two disables give one uninhibit, so a call that repeats the
    // current value does not reach the screen saver.
    application.setIdleTimerDisabled(true);
    application.setIdleTimerDisabled(true);
    EXPECT_TRUE(application.isIdleTimerDisabled());
    application.setIdleTimerDisabled(false);
    application.setIdleTimerDisabled(false);

    EXPECT_EQ(screenSaver.calls(), (QList<QString>{"inhibit Keeping the screen awake", "uninhibit"}));
}

TEST(IdleTimerTest, WithoutAScreenSaverServiceTheDesktopsSwitchDoesNothing) {
    // The test session has no screen-saver service on its bus (or no bus at all).
    DesktopScreenSaver screenSaver;
    // There is nothing to assert: the case passes if inhibit and uninhibit return when no service
    // answers.
    screenSaver.inhibit(QStringLiteral("test"));
    screenSaver.uninhibit();
}

// Kept in a void function because ASSERT_* compiles only there and returns on failure; that early
// return is what unwinds openerScope.
void failAnAssertionWithAnOpenerInstalled() {
    RecordingUrlOpener opener({QStringLiteral("hookscope")});
    const HookScope<&Application::setUrlOpener> openerScope(&opener);
    ASSERT_FALSE(Application::shared().canOpenURL(QUrl(QStringLiteral("hookscope:x"))))
        << "the case ends here";
}

} // namespace

// A case that ends at a failed assertion leaves the desktop's opener, not one that points into it.
TEST(HookScopeTest, ACaseEndedEarlyPutsTheDesktopsOpenerBack) {
    // The recording opener knows the hookscope scheme, so canOpenURL is true and the assertion
    // fails as intended; afterwards the desktop's opener is back and answers no.
    EXPECT_FATAL_FAILURE(failAnAssertionWithAnOpenerInstalled(), "the case ends here");
    EXPECT_FALSE(Application::shared().canOpenURL(QUrl(QStringLiteral("hookscope:x"))));
}
