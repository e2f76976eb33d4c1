#include <csignal>
#include <optional>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QSysInfo>
#include <QTimer>

#include "platform/addressbook/AddressBookStore.h"
#include "platform/foundation/ProfileLock.h"
#include "platform/ui/InstanceSocket.h"
#include "platform/ui/SingleInstance.h"
#include "platform/ui/Window.h"
#include "support/DeviceScope.h"
#include "support/EnvironmentVariable.h"
#include "support/LogCapture.h"
#include "support/ReadOnlyMount.h"
#include "support/SmallFileSystem.h"
#include "support/TestFiles.h"

#include "AppProcess.h"
#include "AppProfile.h"
#include "RawPeer.h"

namespace {

const QString kAsked =
    QStringLiteral("5775 already runs on this profile: asked it to bring its window forward");
const QString kCameForward = QStringLiteral("5775 already runs on this profile: its window came forward");
const QString kNoAnswer = QStringLiteral("5775 already runs on this profile but does not answer");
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

// A folder of the person's alone, as a desktop session's runtime folder is.
QString makeRuntimeFolder(const AppProfile& profile) {
    const QString folder = profile.root() + QStringLiteral("/runtime");
    EXPECT_EQ(mkdir(QFile::encodeName(folder).constData(), S_IRWXU), 0);
    return folder;
}

// Waits until the app holds every folder of its profile.
bool holdsTheProfile(const AppProfile& profile, AppProcess& app) {
    return processEventsUntil([&] { return profile.isHeldBy(app.pid()); }, kAppStartLimitMs);
}

// A later start whose request reached the running app: it ended at once with success, having
// brought the running window forward.
void expectBroughtForward(AppProcess& running, AppProcess& later) {
    EXPECT_TRUE(later.endsWithSuccess()) << later.log().toStdString();
    EXPECT_TRUE(later.log().contains(kCameForward)) << later.log().toStdString();
    EXPECT_TRUE(processEventsUntil([&] { return running.log().contains(kBroughtForward); }))
        << running.log().toStdString();
}

struct LaterStartCase {
    const char* name;
    QStringList arguments;
    // The running app asked before its event loop runs, as while it is busy starting.
    bool runningAppStarting;
};

class LaterStartTest : public testing::TestWithParam<LaterStartCase> {};

// What listens at the socket of the profile's first folder while another start holds the profile:
// nothing (the running app is not yet listening), or a program that is not the running app.
struct UnansweredCase {
    const char* name;
    std::optional<RawPeer::Behaviour> peer;
    RawPeer::User user;
};

class UnansweredLaterStartTest : public testing::TestWithParam<UnansweredCase> {};

// What a lock file of the app's earlier versions, left in both folders of the profile, holds.
struct LeftOverLockCase {
    const char* name;
    QByteArray content;
    bool ownedByAnotherUser;
    // The content names the process id of a 5775 app that runs on another profile.
    bool namesARunningApp;
};

class LeftOverLockFileTest : public testing::TestWithParam<LeftOverLockCase> {};

// A start that shares one folder of a running app's profile: its configuration or its data.
class SharedFolderTest : public testing::TestWithParam<bool> {};

// A profile on a file system of its own that turns read-only or full once the profile is made,
// whole or only its configuration folder; with or without the person's runtime folder.
struct UnwritableCase {
    const char* name;
    bool full;
    bool configurationAlone;
    bool runtimeFolder;
};

class UnwritableProfileTest : public testing::TestWithParam<UnwritableCase> {};

struct TerminationCase {
    const char* name;
    int signalNumber;
    // Signalled while the later start waits for an answer, or once it shows that none came.
    bool whileAsking;
};

class LaterStartTerminationTest : public testing::TestWithParam<TerminationCase> {};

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

// Makes the folder and every folder above it up to the root one that others may enter, and the
// folder itself one that others may write, as a runtime folder must never be.
void openToOthers(const QString& root, const QString& folder) {
    QDir().mkpath(folder);
    const auto everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                          QFileDevice::ReadOther | QFileDevice::ExeOther;
    for (QString path = folder; path.startsWith(root); path = QFileInfo(path).path())
        QFile::setPermissions(path, everyone);
    QFile::setPermissions(folder, everyone | QFileDevice::WriteOther);
}

} // namespace

// The real app started a second time on the profile of a running app (this test) asks it to bring
// its window forward, ends at once with success and leaves every file of the profile as it was.
TEST_P(LaterStartTest, BringsTheRunningWindowForwardAndWritesNothing) {
    const LaterStartCase& c = GetParam();
    // The app started below has none either.
    const EnvironmentVariable noRuntimeFolder("XDG_RUNTIME_DIR", QByteArray());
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

// Where no running app answers, a message box says plainly that the app already runs; the start
// ends with success, having written nothing. What another program sends it is read no further than
// a line, and another user's program is not believed.
TEST_P(UnansweredLaterStartTest, SaysThatTheAppAlreadyRunsAndWritesNothing) {
    const UnansweredCase& c = GetParam();
    const EnvironmentVariable noRuntimeFolder("XDG_RUNTIME_DIR", QByteArray());
    const AppProfile profile;
    fillProfile(profile);
    foundation::ProfileLock running(profile.folders());
    ASSERT_TRUE(running.tryLock());
    const QString socket = ui::InstanceSocket::path(running.folders().constFirst());
    if (c.user == RawPeer::User::Nobody && geteuid() != 0)
        GTEST_SKIP() << "only root may act as another user";
    std::optional<RawPeer> peer;
    QString failure;
    if (c.peer) {
        if (c.user == RawPeer::User::Nobody) {
            openToOthers(profile.root(), QFileInfo(socket).path());
        } else {
            ASSERT_TRUE(ui::InstanceSocket::makeFolderFor(socket, &failure)) << failure.toStdString();
        }
        peer.emplace(socket, *c.peer, c.user);
        ASSERT_TRUE(peer->isListening());
    }
    const QMap<QString, QByteArray> files = profile.files();
    const LogCapture log;

    ui::SingleInstance later(profile.folders(), std::chrono::milliseconds(300));
    ASSERT_FALSE(later.isFirst());
    const MessageBoxCloser closer;
    bool finished = false;
    QObject::connect(&later, &ui::SingleInstance::finished, &later, [&finished] { finished = true; });
    later.bringRunningAppForward();

    ASSERT_TRUE(processEventsUntil([&] { return finished; }));
    EXPECT_EQ(closer.title, "5775 kjører allerede");
    EXPECT_EQ(closer.text, "5775 kjører allerede, men svarer ikke ennå. Vent litt og prøv igjen.");
    EXPECT_FALSE(log.lines().contains(kCameForward)) << log.text().toStdString();
    EXPECT_EQ(profile.files(), files);
    if (peer) {
        EXPECT_LT(peer->bytesTaken(), 4 << 20);
    }
}

INSTANTIATE_TEST_SUITE_P(
    RunningApps, UnansweredLaterStartTest,
    testing::Values(UnansweredCase{"NotYetListening", std::nullopt, RawPeer::User::Same},
                    UnansweredCase{"Hanging", RawPeer::Behaviour::Silent, RawPeer::User::Same},
                    UnansweredCase{"SendingWithoutALineBreak", RawPeer::Behaviour::Flood,
                                   RawPeer::User::Same},
                    UnansweredCase{"AnotherUsersProgram", RawPeer::Behaviour::Answer, RawPeer::User::Nobody}),
    [](const testing::TestParamInfo<UnansweredCase>& info) { return std::string(info.param.name); });

// The locks and the socket of an app killed with SIGKILL are taken over by the next start, which a
// later start then reaches.
TEST(RealAppStartsTest, TakeOverFromAKilledApp) {
    const AppProfile profile;
    AppProcess killed(profile);
    ASSERT_TRUE(holdsTheProfile(profile, killed));
    {
        // Answered: the app listens.
        AppProcess later(profile);
        ASSERT_TRUE(later.endsWithSuccess()) << later.log().toStdString();
    }
    killed.killHard();

    AppProcess next(profile);
    ASSERT_TRUE(holdsTheProfile(profile, next)) << next.log().toStdString();
    AppProcess later(profile);
    expectBroughtForward(next, later);
}

// Apps on two profiles each hold their own and run side by side.
TEST(RealAppStartsTest, RunSideBySideOnTwoProfiles) {
    const AppProfile firstProfile;
    const AppProfile secondProfile;
    AppProcess first(firstProfile);
    AppProcess second(secondProfile);

    EXPECT_TRUE(holdsTheProfile(firstProfile, first)) << first.log().toStdString();
    EXPECT_TRUE(holdsTheProfile(secondProfile, second)) << second.log().toStdString();
    EXPECT_TRUE(first.isRunning()) << first.log().toStdString();
    EXPECT_TRUE(second.isRunning()) << second.log().toStdString();
}

// Whatever a lock file left by an earlier version holds, and whoever owns it, it is not a running
// app: the app starts and holds its profile.
TEST_P(LeftOverLockFileTest, KeepsNoStartOut) {
    const LeftOverLockCase& c = GetParam();
    const AppProfile otherProfile;
    std::optional<AppProcess> otherApp;
    QByteArray content = c.content;
    if (c.namesARunningApp) {
        otherApp.emplace(otherProfile);
        ASSERT_TRUE(holdsTheProfile(otherProfile, *otherApp));
        content =
            QByteArray::number(otherApp->pid()) + "\n5775\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    }
    const AppProfile profile;
    for (const QString& folder : profile.folders()) {
        QDir().mkpath(folder);
        const QString lockFile = folder + QStringLiteral("/instance.lock");
        writeFileBytes(lockFile, content);
        if (c.ownedByAnotherUser) {
            const passwd* nobody = getpwnam("nobody");
            ASSERT_NE(nobody, nullptr);
            ASSERT_EQ(chown(QFile::encodeName(lockFile).constData(), nobody->pw_uid, nobody->pw_gid), 0);
            QFile::setPermissions(lockFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
    }

    AppProcess app(profile);

    EXPECT_TRUE(holdsTheProfile(profile, app)) << app.log().toStdString();
    EXPECT_TRUE(app.isRunning()) << app.log().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    LockFiles, LeftOverLockFileTest,
    testing::Values(LeftOverLockCase{"Empty", "", false, false},
                    LeftOverLockCase{"Garbled", "\x01\xff garbled \n\n\n\n", false, false},
                    LeftOverLockCase{"WrittenByAnotherHost", "1\n5775\nanother-host\n", false, false},
                    LeftOverLockCase{"AnotherUsersWithADeadProcess", "2147483646\n5775\n\n", true, false},
                    LeftOverLockCase{"NamingAnAppOfAnotherProfile", "", false, true}),
    [](const testing::TestParamInfo<LeftOverLockCase>& info) { return std::string(info.param.name); });

// A start that shares only one folder with a running app is kept out and reaches it.
TEST_P(SharedFolderTest, ReachesTheRunningApp) {
    const bool sharesConfiguration = GetParam();
    const AppProfile runningProfile;
    AppProfile laterProfile;
    if (sharesConfiguration)
        laterProfile.setConfigurationHome(runningProfile.configurationHome());
    else
        laterProfile.setDataHome(runningProfile.dataHome());
    AppProcess running(runningProfile);
    ASSERT_TRUE(holdsTheProfile(runningProfile, running)) << running.log().toStdString();

    AppProcess later(laterProfile);

    expectBroughtForward(running, later);
}

INSTANTIATE_TEST_SUITE_P(Folders, SharedFolderTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Configuration" : "Data";
                         });

// On a profile that lies on a read-only or full file system, one app runs and a later start reaches
// it: through the person's runtime folder, or where there is none, the folder it may still write.
TEST_P(UnwritableProfileTest, OneAppRunsAndALaterStartReachesIt) {
    const UnwritableCase& c = GetParam();
    const EnvironmentVariable noRuntimeFolder("XDG_RUNTIME_DIR", QByteArray());
    AppProfile profile;
    const QString disk = profile.root() + QStringLiteral("/disk");
    QDir().mkpath(disk);
    SmallFileSystem small(disk);
    if (!small.inForce())
        GTEST_SKIP() << "no file system could be mounted";
    profile.setConfigurationHome(disk + QStringLiteral("/config"));
    if (!c.configurationAlone)
        profile.setDataHome(disk + QStringLiteral("/data"));
    if (c.runtimeFolder)
        profile.setRuntimeFolder(makeRuntimeFolder(profile));
    fillProfile(profile);
    std::optional<ReadOnlyMount> readOnly;
    if (c.full) {
        small.setFull(true);
    } else {
        readOnly.emplace(disk);
        ASSERT_TRUE(readOnly->inForce());
    }
    AppProcess running(profile);
    ASSERT_TRUE(holdsTheProfile(profile, running)) << running.log().toStdString();

    AppProcess later(profile);

    expectBroughtForward(running, later);
    EXPECT_TRUE(running.isRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Disks, UnwritableProfileTest,
    testing::Values(UnwritableCase{"ReadOnly", false, false, true}, UnwritableCase{"Full", true, false, true},
                    UnwritableCase{"FullWithoutRuntimeFolder", true, false, false},
                    UnwritableCase{"ReadOnlyConfigurationWithoutRuntimeFolder", false, true, false}),
    [](const testing::TestParamInfo<UnwritableCase>& info) { return std::string(info.param.name); });

// A later start ends on SIGTERM or SIGINT as the app does, while it asks and while its message box
// shows.
TEST_P(LaterStartTerminationTest, EndsOnTheSignal) {
    const TerminationCase& c = GetParam();
    // The app started below has none either.
    const EnvironmentVariable noRuntimeFolder("XDG_RUNTIME_DIR", QByteArray());
    const AppProfile profile;
    foundation::ProfileLock running(profile.folders());
    ASSERT_TRUE(running.tryLock());
    const QString socket = ui::InstanceSocket::path(running.folders().constFirst());
    QString failure;
    ASSERT_TRUE(ui::InstanceSocket::makeFolderFor(socket, &failure)) << failure.toStdString();
    const RawPeer hanging(socket, RawPeer::Behaviour::Silent);
    ASSERT_TRUE(hanging.isListening());

    AppProcess later(profile);
    ASSERT_TRUE(later.waitForLogLineWithoutEventLoop(c.whileAsking ? kAsked : kNoAnswer))
        << later.log().toStdString();
    later.sendSignal(c.signalNumber);

    EXPECT_TRUE(later.endsWithSuccess()) << later.log().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Signals, LaterStartTerminationTest,
                         testing::Values(TerminationCase{"TermWhileAsking", SIGTERM, true},
                                         TerminationCase{"IntWhileAsking", SIGINT, true},
                                         TerminationCase{"TermWhileTheBoxShows", SIGTERM, false}),
                         [](const testing::TestParamInfo<TerminationCase>& info) {
                             return std::string(info.param.name);
                         });
