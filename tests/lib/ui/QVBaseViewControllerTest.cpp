/*
 * Tests library screens in a navigation stack. Each screen logs every popped screen it hears of,
 * with that screen's response code and parameter. The fixture sets the system version, brings the
 * navigation controller on screen, and advances a manual clock 350 ms after each push so the slide
 * ends. Tests check that consecutive library screens share the root's response handler and that a
 * pop is reported once, after the slide, to the screen left on top. They also check that a push
 * clears an unreported pop, that a plain screen starts a new handler, and that swipe back is off
 * during a push.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "lib/QVBaseViewController.h"
#include "lib/QVControllerResponseHandler.h"
#include "lib/QVNavigationController.h"
#include "platform/foundation/ManualClock.h"
#include "platform/ui/Device.h"
#include "support/DeviceScope.h"

namespace {

// Writes down every popped screen it hears of, with the popped screen's response.
class Screen : public QVBaseViewController {
public:
    // The log is held by reference, so it must outlive the screen. In the fixture it is declared
    // before the navigation controller, so it is destroyed after it.
    Screen(const QString& name, QStringList& log)
        : m_log(log) {
        setObjectName(name);
    }
    void viewControllerPopped(QVBaseViewController* popped) override {
        // Each line gives the listener, the popped screen, the code and the parameter as text,
        // which is empty when no parameter was set.
        m_log.append(QStringLiteral("%1 heard %2 %3 %4")
                         .arg(objectName(), popped->objectName(), QString::number(popped->responseCode()),
                              popped->responseParameter().toString()));
    }

private:
    QStringList& m_log;
};

class QVBaseViewControllerTest : public testing::Test {
protected:
    void SetUp() override {
        ui::Device::current().setSystemVersion(QStringLiteral("7.1"));
        navigation.beginAppearanceTransition(true, false);
        navigation.endAppearanceTransition();
    }
    Screen* screen(const QString& name) { return new Screen(name, log); }
    // Pushes through the root's handler and lets the slide end.
    Screen* push(const QString& name) {
        Screen* pushed = screen(name);
        // The cast assumes the top is a library screen; tests that push plain screens go through
        // the navigation controller directly.
        static_cast<QVBaseViewController*>(navigation.topViewController())->pushViewController(pushed);
        clock.clock.advance(350);
        return pushed;
    }

    DeviceScope device;
    foundation::ManualClockScope clock;
    QStringList log;
    // root is built before navigation, which is initialised with it, because members are
    // initialised in declaration order.
    Screen* root = screen(QStringLiteral("root"));
    ui::NavigationController navigation{root};
};

TEST_F(QVBaseViewControllerTest, AStackOfLibraryScreensSharesTheRootsHandler) {
    Screen* second = push(QStringLiteral("second"));
    Screen* third = push(QStringLiteral("third"));
    QVControllerResponseHandler* handler = root->rootResponseHandler();
    EXPECT_EQ(root->responseHandler(), handler);
    EXPECT_EQ(second->rootResponseHandler(), handler);
    EXPECT_EQ(third->rootResponseHandler(), handler);
    EXPECT_EQ(third->responseHandler(), nullptr);
    // The shared handler is also the navigation controller's delegate.
    EXPECT_EQ(navigation.delegate(), handler);
    EXPECT_EQ(third->findPreviousQVController(), second);
    EXPECT_EQ(root->findPreviousQVController(), nullptr);
    EXPECT_TRUE(third->isTopmostController());
    EXPECT_FALSE(second->isTopmostController());
}

TEST_F(QVBaseViewControllerTest, PoppedScreenIsReportedOnceAfterTheSlideWithItsResponse) {
    push(QStringLiteral("second"));
    Screen* third = push(QStringLiteral("third"));
    third->setResponseCode(123);
    third->setResponseParameter(QStringLiteral("text"));
    // popViewController returns the popped screen, and nothing is logged until the clock passes
    // the slide.
    EXPECT_EQ(third->popViewController(), third);
    EXPECT_TRUE(log.isEmpty());
    clock.clock.advance(350);
    EXPECT_EQ(log, QStringList{"second heard third 123 text"});
    // Running deferred deletes removes the popped screen; moving a further second then shows the
    // report is not repeated.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clock.clock.advance(1000);
    EXPECT_EQ(log.size(), 1);
}

TEST_F(QVBaseViewControllerTest, AScreenWithoutAResponseReportsTheLargestCode) {
    Screen* second = push(QStringLiteral("second"));
    // With no response set, the code is the largest qint64, printed in full in the log line, and
    // the parameter is empty.
    EXPECT_EQ(second->responseCode(), std::numeric_limits<qint64>::max());
    EXPECT_EQ(second->requestCode(), 0);
    second->popViewController();
    clock.clock.advance(350);
    EXPECT_EQ(log, QStringList{"root heard second 9223372036854775807 "});
}

TEST_F(QVBaseViewControllerTest, APushClearsAPopNotYetReported) {
    Screen* second = push(QStringLiteral("second"));
    // Marks second as popped without popping it, so the push that follows must clear it before it
    // is ever reported.
    root->rootResponseHandler()->setPoppedViewController(second);
    push(QStringLiteral("third"));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(root->rootResponseHandler()->poppedViewController(), nullptr);
}

TEST_F(QVBaseViewControllerTest, APlainScreenBetweenLibraryScreensStartsANewHandler) {
    Screen* second = push(QStringLiteral("second"));
    // The plain view controller breaks the chain: second still shares the root's handler, while
    // fourth gets a new handler as its own.
    navigation.pushViewController(new ui::ViewController, false);
    Screen* fourth = screen(QStringLiteral("fourth"));
    navigation.pushViewController(fourth, false);
    EXPECT_EQ(second->rootResponseHandler(), root->rootResponseHandler());
    EXPECT_NE(fourth->rootResponseHandler(), root->rootResponseHandler());
    EXPECT_EQ(fourth->responseHandler(), fourth->rootResponseHandler());
}

TEST_F(QVBaseViewControllerTest, TheSwipeBackIsOffWhileAPushSlides) {
    Screen* pushed = screen(QStringLiteral("second"));
    // This pushes straight through root rather than through push, so the clock has not moved and
    // the slide is still running.
    root->pushViewController(pushed);
    EXPECT_FALSE(navigation.isInteractivePopEnabled());
    clock.clock.advance(350);
    EXPECT_TRUE(navigation.isInteractivePopEnabled());
}

struct BackButtonCase {
    const char* name;
    bool libraryNavigation;
    QStringList expected;
};

class BackButtonTest : public testing::TestWithParam<BackButtonCase> {};

// The pop goes through the navigation controller itself, as a back button would. Only
// QVNavigationController passes it on, so with the plain controller the log stays empty.
TEST_P(BackButtonTest, OnlyTheLibraryNavigationControllerReportsItsOwnPops) {
    foundation::ManualClockScope clock;
    QStringList log;
    auto* root = new Screen(QStringLiteral("root"), log);
    std::unique_ptr<ui::NavigationController> navigation(
        GetParam().libraryNavigation ? new QVNavigationController(root) : new ui::NavigationController(root));
    navigation->beginAppearanceTransition(true, false);
    navigation->endAppearanceTransition();
    root->pushViewController(new Screen(QStringLiteral("second"), log));
    clock.clock.advance(350);

    navigation->popViewController(true);
    clock.clock.advance(350);
    EXPECT_EQ(log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Navigations, BackButtonTest,
                         testing::Values(BackButtonCase{"plain", false, {}},
                                         BackButtonCase{
                                             "library", true, {"root heard second 9223372036854775807 "}}));

} // namespace
