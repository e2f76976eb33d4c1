#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>

#include "platform/addressbook/AddressBookStore.h"
#include "platform/foundation/ProfileLock.h"
#include "platform/ui/SingleInstance.h"
#include "platform/ui/Window.h"
#include "support/DeviceScope.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"

#include "AppProcess.h"
#include "AppProfile.h"

namespace {

const QString kAsked =
    QStringLiteral("5775 already runs on this profile: asked it to bring its window forward");
const QString kCameForward = QStringLiteral("5775 already runs on this profile: its window came forward");
const QString kBroughtForward =
    QStringLiteral("A later start on this profile asked for the window: it came forward");

// What a running app keeps in its profile: the user defaults, the history, the event queue and an
// address book it was given access to, which "--reset-contacts-access" would forget.
void fillProfile(const AppProfile& profile) {
    const QString config = profile.folders().at(0);
    const QString data = profile.folders().at(1);
    QDir().mkpath(data + QStringLiteral("/Documents"));
    QDir().mkpath(config);
    writeFileBytes(config + QStringLiteral("/defaults.plist"), QByteArrayLiteral("<plist><dict/></plist>"));
    writeFileBytes(data + QStringLiteral("/Documents/history.plist"),
                   QByteArrayLiteral("<plist><array/></plist>"));
    writeFileBytes(data + QStringLiteral("/Documents/network_writer_event_cache"), QByteArrayLiteral("[]"));
    addressbook::AddressBookStore::setDatabasePath(data + QStringLiteral("/addressbook.sqlite"));
    EXPECT_TRUE(
        addressbook::AddressBookStore::setAuthorizationStatus(addressbook::AuthorizationStatus::Authorized));
    addressbook::AddressBookStore::setDatabasePath(QString());
}

struct LaterStartCase {
    const char* name;
    QStringList arguments;
    // The running app asked before its event loop runs, as while it is busy starting.
    bool runningAppStarting;
};

class LaterStartTest : public testing::TestWithParam<LaterStartCase> {};

struct UnansweredCase {
    const char* name;
    // The running app listens but its event loop does not run (it hangs); or it holds the lock and
    // does not listen yet.
    bool listening;
};

class UnansweredLaterStartTest : public testing::TestWithParam<UnansweredCase> {};

// Closes the message box a start shows, keeping its title and text.
class MessageBoxCloser {
public:
    MessageBoxCloser() {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { closeShownBox(); });
        m_timer.start(10);
    }

    QString title;
    QString text;

private:
    void closeShownBox() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box && box->isVisible()) {
                title = box->windowTitle();
                text = box->text();
                box->accept();
            }
        }
    }

    QTimer m_timer;
};

} // namespace

// The real app started a second time on the profile of a running app (this test) asks it to bring
// its window forward, ends at once with success and leaves every file of the profile as it was.
TEST_P(LaterStartTest, BringsTheRunningWindowForwardAndWritesNothing) {
    const LaterStartCase& c = GetParam();
    const AppProfile profile;
    fillProfile(profile);
    const DeviceScope device;
    const LogCapture log;
    const ui::SingleInstance running(profile.folders());
    ASSERT_TRUE(running.isFirst());
    ui::Window window;
    window.makeKeyAndVisible();
    window.showMinimized();
    const QMap<QString, QByteArray> files = profile.files();

    AppProcess later(profile, c.arguments);
    if (c.runningAppStarting) {
        ASSERT_TRUE(later.waitForLogLineWithoutEventLoop(kAsked)) << later.log().toStdString();
    }

    EXPECT_TRUE(later.endsWithSuccess()) << later.log().toStdString();
    EXPECT_TRUE(later.log().contains(kCameForward)) << later.log().toStdString();
    EXPECT_TRUE(log.lines().contains(kBroughtForward)) << log.text().toStdString();
    EXPECT_FALSE(window.isMinimized());
    EXPECT_EQ(profile.files(), files);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, LaterStartTest,
    testing::Values(LaterStartCase{"Plain", {}, false},
                    LaterStartCase{"ResettingContactsAccess", {"--reset-contacts-access"}, false},
                    LaterStartCase{"WhileTheRunningAppStarts", {}, true}),
    [](const testing::TestParamInfo<LaterStartCase>& info) { return std::string(info.param.name); });

// Where the running app does not answer, a message box says plainly that the app already runs; the
// start ends with success, having written nothing.
TEST_P(UnansweredLaterStartTest, SaysThatTheAppAlreadyRunsAndWritesNothing) {
    const AppProfile profile;
    fillProfile(profile);
    foundation::ProfileLock lockOnly(profile.folders());
    std::optional<ui::SingleInstance> running;
    if (GetParam().listening)
        running.emplace(profile.folders());
    else
        ASSERT_TRUE(lockOnly.tryLock());
    const QMap<QString, QByteArray> files = profile.files();
    const LogCapture log;

    ui::SingleInstance later(profile.folders(), std::chrono::milliseconds(300));
    ASSERT_FALSE(later.isFirst());
    const MessageBoxCloser closer;
    EXPECT_EQ(later.bringRunningAppForward(), EXIT_SUCCESS);

    EXPECT_EQ(closer.title, "5775 kjører allerede");
    EXPECT_EQ(closer.text, "5775 kjører allerede, men svarer ikke ennå. Vent litt og prøv igjen.");
    EXPECT_EQ(profile.files(), files);
}

INSTANTIATE_TEST_SUITE_P(RunningApps, UnansweredLaterStartTest,
                         testing::Values(UnansweredCase{"Hanging", true},
                                         UnansweredCase{"NotYetListening", false}),
                         [](const testing::TestParamInfo<UnansweredCase>& info) {
                             return std::string(info.param.name);
                         });

// The locks and the socket of an app killed with SIGKILL are taken over by the next start, which a
// later start then reaches.
TEST(RealAppStartsTest, TakeOverFromAKilledApp) {
    const AppProfile profile;
    AppProcess killed(profile);
    ASSERT_TRUE(processEventsUntil([&] { return profile.isHeldBy(killed.pid()); }, kAppStartLimitMs));
    {
        // Answered: the app listens.
        AppProcess later(profile);
        ASSERT_TRUE(later.endsWithSuccess()) << later.log().toStdString();
    }
    const qint64 killedPid = killed.pid();
    killed.killHard();
    // Left behind.
    ASSERT_TRUE(profile.isHeldBy(killedPid));

    AppProcess next(profile);
    ASSERT_TRUE(processEventsUntil([&] { return profile.isHeldBy(next.pid()); }, kAppStartLimitMs))
        << next.log().toStdString();
    AppProcess later(profile);
    EXPECT_TRUE(later.endsWithSuccess()) << later.log().toStdString();
    EXPECT_TRUE(later.log().contains(kCameForward)) << later.log().toStdString();
    EXPECT_TRUE(next.log().contains(kBroughtForward)) << next.log().toStdString();
}

// Apps on two profiles each hold their own and run side by side.
TEST(RealAppStartsTest, RunSideBySideOnTwoProfiles) {
    const AppProfile firstProfile;
    const AppProfile secondProfile;
    AppProcess first(firstProfile);
    AppProcess second(secondProfile);

    EXPECT_TRUE(processEventsUntil(
        [&] { return firstProfile.isHeldBy(first.pid()) && secondProfile.isHeldBy(second.pid()); },
        kAppStartLimitMs));
    EXPECT_TRUE(first.isRunning()) << first.log().toStdString();
    EXPECT_TRUE(second.isRunning()) << second.log().toStdString();
}
