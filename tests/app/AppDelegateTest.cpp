/*
 * Checks what AppDelegate does at launch and as the application changes state. This covers the
 * window and root screen it shows and the measurement, crash-report, client-log and ad services it
 * starts. It also covers how it refuses a configuration lacking page addresses and how it acts
 * when the stored choices cannot be read. The fixture points the shared location manager, the
 * measurement and social-network deliveries and the URL opener at recording members, and unhooks
 * them afterwards. The last suite instead drives a whole RunningApp and counts uploads on its
 * server.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QPointer>

#include "app/AppDelegate.h"
#include "app/style/FontFactory.h"
#include "client/config/Constants.h"
#include "client/config/Settings.h"
#include "client/history/SearchHistoryFacade.h"
#include "client/location/LocationManager.h"
#include "client/logging/SharedClientLogger.h"
#include "lib/QVUrlHelper.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/kits/AudienceMeasurement.h"
#include "platform/kits/CrashReporter.h"
#include "platform/kits/MadsAdServer.h"
#include "platform/kits/RecordingActivationDelivery.h"
#include "platform/kits/SocialNetworkKit.h"
#include "platform/kits/RecordingMeasurementDelivery.h"
#include "platform/location/Authorization.h"
#include "platform/location/ManualPositionSource.h"
#include "platform/ui/Application.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/UrlOpener.h"
#include "platform/ui/Window.h"
#include "support/DeviceScope.h"
#include "support/EventLoop.h"
#include "support/LogCapture.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"
#include "support/UnprivilegedUser.h"
#include "RunningApp.h"
#include "support/ServicePaths.h"

namespace {

// User-default keys the delegate reads at launch and on each return to the front; tests write them
// through setSetting.
const QString kHistorySetting = QStringLiteral("SearchHistoryEnabled");
const QString kAnonymousDataSetting = QStringLiteral("AnonymousDataEnabled");
using OptOutStatus = kits::CrashReporter::OptOutStatus;

class AppDelegateTest : public testing::Test {
protected:
    // The hooks are set in the body, after every member including m_delegate is built. They only
    // need to be in place before didFinishLaunching, which each test calls itself.
    AppDelegateTest() {
        LocationManager::setSharedLocationManager(&m_locationManager);
        kits::AudienceMeasurement::setDelivery(&m_measurement);
        kits::SocialNetworkKit::setDelivery(&m_activations);
        ui::Application::shared().setUrlOpener(&m_opener);
    }
    ~AppDelegateTest() override {
        // The logger may be sending queued events; let that exchange end before the next test.
        processEventsUntil([] { return !ui::Application::shared().isNetworkActivityIndicatorVisible(); });
        ui::Application::shared().setUrlOpener(nullptr);
        kits::AudienceMeasurement::setDelivery(nullptr);
        kits::SocialNetworkKit::setDelivery(nullptr);
        // The crash handler of this process writes nothing once the test's folder is gone.
        kits::CrashReporter::setOptOutStatus(OptOutStatus::OptedOut);
        // The ad server is a process-wide object that launch starts, so it is stopped here or it
        // would still run in the next test.
        kits::MadsAdServer::shared().stop();
        LocationManager::setSharedLocationManager(nullptr);
    }

    // synchronize writes the value out at once, so the delegate reads it at launch. A second
    // UserDefaults opened on the same file reads it too.
    static void setSetting(const QString& key, bool on) {
        foundation::UserDefaults::standard().setBool(key, on);
        foundation::UserDefaults::standard().synchronize();
    }
    // The content value of each recorded report, in order. After a plain launch this is the
    // application-started value followed by "frontpage".
    QStringList measuredValues() const {
        QStringList values;
        for (const auto& report : m_measurement.reports)
            values.append(report.values.value(kits::AudienceMeasurement::kContentKey).toString());
        return values;
    }
    // A report that a crash of an earlier run left for upload.
    static QString leaveACrashReport() {
        // mkpath because the report folder need not exist in a fresh test folder. Tests only check
        // that this file still exists after launch.
        QDir().mkpath(kits::CrashReporter::reportDirectory());
        const QString path =
            QDir(kits::CrashReporter::reportDirectory()).filePath(QStringLiteral("crash-1-1.pb"));
        writeFileBytes(path, "report");
        return path;
    }
    // Counts cached client events of type "startup" with empty data, the event a return to the
    // front logs, so a test can compare counts before and after.
    static qsizetype startupEvents() {
        const QList<ClientEvent> events = SharedClientLogger::sharedLogger().eventCache().events();
        return std::count_if(events.begin(), events.end(), [](const ClientEvent& event) {
            return event.type == QLatin1String("startup") && event.data.isEmpty();
        });
    }

    // Members are built in this order and destroyed in reverse. The environment, device and
    // location scopes exist before m_delegate is made and outlive it.
    TestEnvironment m_environment;
    DeviceScope m_device{QStringLiteral("8.0")};
    location::ManualPositionSourceScope m_position;
    LocationManager m_locationManager;
    kits::RecordingMeasurementDelivery m_measurement;
    kits::RecordingActivationDelivery m_activations;
    ui::RecordingUrlOpener m_opener;
    AppDelegate m_delegate;
};

TEST_F(AppDelegateTest, LaunchShowsTheWindowReportsTheStartAndStartsTheServices) {
    // Hidden first, so the check below shows that launch makes the status bar visible again.
    ui::Application::shared().setStatusBarHidden(true);
    EXPECT_TRUE(m_delegate.didFinishLaunching());

    EXPECT_EQ(AppDelegate::appDelegate(), &m_delegate);
    EXPECT_EQ(ui::Window::keyWindow(), m_delegate.window());
    EXPECT_EQ(m_delegate.window()->rootViewController(), m_delegate.navCon());
    EXPECT_EQ(m_delegate.controllerStack().size(), 1);
    // Launch reports the start and then the front page, in that order and nothing more.
    EXPECT_EQ(measuredValues(), (QStringList{kits::AudienceMeasurement::kApplicationStarted, "frontpage"}));
    EXPECT_FALSE(ui::Application::shared().isStatusBarHidden());
    EXPECT_EQ(ui::Application::shared().statusBarStyle(), ui::StatusBarStyle::LightContent);
    EXPECT_TRUE(m_position.source.isUpdating());
}

struct PageAddressCase {
    const char* name;
    QString key;
    // An invalid QVariant removes the key; an empty QString keeps the key with an empty value.
    // These are different cases.
    QVariant value; // invalid: none
};

// Lets gtest print a failing case by its name instead of raw bytes.
void PrintTo(const PageAddressCase& pageAddress, std::ostream* os) {
    *os << pageAddress.name;
}

class RefusedPageAddressTest : public AppDelegateTest, public testing::WithParamInterface<PageAddressCase> {};

// A build whose pages would open under no address or a relative one stops at start, saying why in
// the log, before it shows or starts anything.
TEST_P(RefusedPageAddressTest, TheAppDoesNotStartAndTheLogNamesTheAddress) {
    // Starts from the bundle's constants with only this key replaced or removed, so the other
    // address stays valid.
    m_environment.useBundleWithConstants({{GetParam().key, GetParam().value}});
    // Capture begins after setup, so only the launch's lines are counted.
    const LogCapture log;

    EXPECT_FALSE(m_delegate.didFinishLaunching());

    EXPECT_EQ(m_delegate.window(), nullptr);
    EXPECT_TRUE(m_measurement.reports.isEmpty());
    // Exactly one line: only the broken key is named, since the other address is valid.
    ASSERT_EQ(log.lines().size(), 1) << log.text().toStdString();
    EXPECT_TRUE(log.lines().first().contains(QStringLiteral("Not starting: Constants.plist")));
    EXPECT_TRUE(log.lines().first().contains(GetParam().key));
}

// The last case starts with "//", which has a host but no scheme, and is refused as relative like
// a plain path.
INSTANTIATE_TEST_SUITE_P(
    Addresses, RefusedPageAddressTest,
    testing::Values(PageAddressCase{"NoWebMap", QVUrlHelper::kWebMapUrlKey, QVariant()},
                    PageAddressCase{"EmptyWebMap", QVUrlHelper::kWebMapUrlKey, QString()},
                    PageAddressCase{"RelativeWebMap", QVUrlHelper::kWebMapUrlKey,
                                    QStringLiteral("pages/kart/")},
                    PageAddressCase{"NoFinancialFigures", QStringLiteral("FinancialFiguresURL"), QVariant()},
                    PageAddressCase{"RelativeFinancialFigures", QStringLiteral("FinancialFiguresURL"),
                                    QStringLiteral("//regnskap.example/")}),
    [](const testing::TestParamInfo<PageAddressCase>& info) { return std::string(info.param.name); });

// A configuration that holds an empty dictionary is read, and refused the same way: the log names
// each address it lacks.
TEST_F(AppDelegateTest, AnEmptyConfigurationIsRefusedNamingEachAddress) {
    // The file parses as a property list whose root is an empty dictionary. Both keys are missing,
    // and the log names the web map key first, then FinancialFiguresURL.
    m_environment.useBundleWithConstantsFile(foundation::PropertyList::toXml(QVariantMap()));
    const LogCapture log;

    EXPECT_FALSE(m_delegate.didFinishLaunching());

    EXPECT_EQ(m_delegate.window(), nullptr);
    ASSERT_EQ(log.lines().size(), 2) << log.text().toStdString();
    EXPECT_TRUE(log.lines().value(0).contains(QStringLiteral("Not starting: Constants.plist has no ") +
                                              QVUrlHelper::kWebMapUrlKey));
    EXPECT_TRUE(log.lines().value(1).contains(
        QStringLiteral("Not starting: Constants.plist has no FinancialFiguresURL")));
}

struct SettingsCase {
    bool historyOn;
    bool anonymousDataOn;
};

class LaunchSettingsTest : public AppDelegateTest, public testing::WithParamInterface<SettingsCase> {};

// Runs all four on/off pairs. The history survives only when it is on. The logger follows the
// anonymous-data choice. The crash reporter is enabled either way, with its opt-out following that
// choice.
TEST_P(LaunchSettingsTest, HistoryOffIsClearedAndAnonymousDataDecidesTheLogger) {
    SearchHistoryFacade::sharedHistory().add(QStringLiteral("Oslo"));
    setSetting(kHistorySetting, GetParam().historyOn);
    setSetting(kAnonymousDataSetting, GetParam().anonymousDataOn);

    m_delegate.didFinishLaunching();

    // History is turned on before reading. While it is off no items are listed, so only then does
    // the check show whether launch removed the item.
    setSetting(kHistorySetting, true);
    EXPECT_EQ(SearchHistoryFacade::sharedHistory().mostRecentItems().isEmpty(), !GetParam().historyOn);
    EXPECT_EQ(SharedClientLogger::enabled(), GetParam().anonymousDataOn);
    EXPECT_TRUE(kits::CrashReporter::isEnabled());
    EXPECT_EQ(kits::CrashReporter::appId(), Constants::crashReportingAppId());
    EXPECT_EQ(kits::CrashReporter::optOutStatus(),
              GetParam().anonymousDataOn ? OptOutStatus::OptedIn : OptOutStatus::OptedOut);
    // Crash reports carry the app's stored uuid as user name.
    EXPECT_EQ(kits::CrashReporter::username(), Settings::uuid());
}

INSTANTIATE_TEST_SUITE_P(Settings, LaunchSettingsTest,
                         testing::Values(SettingsCase{true, true}, SettingsCase{false, true},
                                         SettingsCase{true, false}, SettingsCase{false, false}));

// A launch that cannot read the person's choices (the defaults file left mode 000) acts on the most
// private ones: no usage data and no crash report. It does not clear the history, nor throw away the crash
// reports left, either: the person may have them on.
TEST_F(AppDelegateTest, ALaunchThatCannotReadTheChoicesKeepsTheHistoryAndSendsNothing) {
    // Both choices are stored as on, so any off result below comes from the unreadable file.
    setSetting(kHistorySetting, true);
    setSetting(kAnonymousDataSetting, true);
    SearchHistoryFacade::sharedHistory().add(QStringLiteral("Oslo"));
    const QString defaultsFile = m_environment.userDefaultsFile();
    // Mode 000 leaves the file unreadable to its owner. The assertion stops the test if chmod
    // itself fails.
    ASSERT_EQ(::chmod(QFile::encodeName(defaultsFile).constData(), 0), 0);
    const LogCapture log;
    {
        // Unix root reads a mode-000 file regardless, so the launch must run without privileges.
        // Where that cannot be had, the test is skipped.
        const UnprivilegedUser user(QFileInfo(defaultsFile).path());
        if (!user.inForce())
            GTEST_SKIP() << "no unprivileged user";
        const QString report = leaveACrashReport();
        // Points the standard defaults at the now unreadable file before launch reads it.
        foundation::UserDefaults::setStandardStoreFile(defaultsFile);
        m_delegate.didFinishLaunching();
        QCoreApplication::processEvents();
        EXPECT_FALSE(SharedClientLogger::enabled());
        // Unknown means neither opted in nor out: nothing is sent, and the person is not recorded
        // as having refused.
        EXPECT_EQ(kits::CrashReporter::optOutStatus(), OptOutStatus::Unknown);
        EXPECT_TRUE(QFile::exists(report));
        // Empty only because the unreadable history choice counts as off. The item itself remains,
        // as the check after restoring the mode shows.
        EXPECT_TRUE(SearchHistoryFacade::sharedHistory().mostRecentItems().isEmpty());
        ::chmod(QFile::encodeName(defaultsFile).constData(), 0600);
    }

    // With mode 0600 back, the defaults read again and the stored history choice is on, so the
    // item is listed.
    EXPECT_TRUE(foundation::UserDefaults::standard().synchronize());
    EXPECT_TRUE(SearchHistoryFacade::sharedHistory().mostRecentItems().contains(QStringLiteral("Oslo")));
}

// A launch that finds the defaults file damaged has lost the person's choices with it and acts on the most
// private ones: what is queued stays unsent, no crash report is written or sent, and neither the history
// nor the reports left are thrown away. Both choices are stored as off for the starts after.
TEST_F(AppDelegateTest, ALaunchOnADamagedDefaultsFileActsOnTheMostPrivateChoices) {
    SearchHistoryFacade::sharedHistory().add(QStringLiteral("Oslo"));
    // One event is queued while logging is on, so launch has something it could send.
    SharedClientLogger::setEnabled(true);
    SharedClientLogger::logWithType(QStringLiteral("call"), QStringLiteral("100"));
    const QString report = leaveACrashReport();
    // Bytes that are no property list, so the defaults file fails to parse.
    writeFileBytes(m_environment.userDefaultsFile(), "damaged");
    const LogCapture log;
    foundation::UserDefaults::setStandardStoreFile(m_environment.userDefaultsFile());

    m_delegate.didFinishLaunching();

    EXPECT_FALSE(SharedClientLogger::enabled());
    // No upload is in flight, so the queued event stays unsent.
    EXPECT_FALSE(SharedClientLogger::sharedLogger().networkWriter().hasUploadInFlight());
    EXPECT_EQ(kits::CrashReporter::optOutStatus(), OptOutStatus::Unknown);
    // Deferred work from launch runs before the report file is checked, so a deletion queued there
    // would show.
    QCoreApplication::processEvents();
    EXPECT_TRUE(QFile::exists(report));
    EXPECT_TRUE(SearchHistoryFacade::sharedHistory().mostRecentItems().isEmpty());
    // A separate reader of the same file sees what launch stored for later starts: both choices
    // false.
    const foundation::UserDefaults nextStart(m_environment.userDefaultsFile());
    EXPECT_EQ(nextStart.object(kHistorySetting), QVariant(false));
    EXPECT_EQ(nextStart.object(kAnonymousDataSetting), QVariant(false));
    // Turning history on shows the item was only hidden, not removed.
    setSetting(kHistorySetting, true);
    EXPECT_TRUE(SearchHistoryFacade::sharedHistory().mostRecentItems().contains(QStringLiteral("Oslo")));
}

TEST_F(AppDelegateTest, TheLifecycleIsReportedAndTheForegroundLogsTheStartup) {
    // Anonymous data is off at launch, so the logger starts disabled and only the change while
    // suspended turns it on.
    setSetting(kAnonymousDataSetting, false);
    m_delegate.didFinishLaunching();
    ui::Application::shared().applicationStateChanged(Qt::ApplicationSuspended);

    // Turned on while away: the logger follows on the return, and the return is logged.
    setSetting(kAnonymousDataSetting, true);
    const qsizetype startupsBefore = startupEvents();
    ui::Application::shared().applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(SharedClientLogger::enabled());
    EXPECT_EQ(startupEvents(), startupsBefore + 1);
    // The return also sends the queued events; let that exchange end before the program does.
    EXPECT_TRUE(
        processEventsUntil([] { return !ui::Application::shared().isNetworkActivityIndicatorVisible(); }));

    // Termination adds the closed report. The expected list is the whole run: start, front page,
    // background, foreground, closed.
    ui::Application::shared().applicationWillTerminate();
    EXPECT_EQ(measuredValues(), (QStringList{kits::AudienceMeasurement::kApplicationStarted, "frontpage",
                                             kits::AudienceMeasurement::kApplicationBackground,
                                             kits::AudienceMeasurement::kApplicationForeground,
                                             kits::AudienceMeasurement::kApplicationClosed}));
}

// The second ad network's ad server runs while the app is in front, with location use as authorised.
TEST_F(AppDelegateTest, TheAdServerRunsWhileTheAppIsInFront) {
    // With when-in-use authorisation the server uses location, with no purpose text and an update
    // interval of 0.
    location::Authorization::setStatus(location::AuthorizedWhenInUse);
    m_delegate.didFinishLaunching();
    kits::MadsAdServer& server = kits::MadsAdServer::shared();
    EXPECT_TRUE(server.isRunning());
    EXPECT_TRUE(server.isLocationEnabled());
    EXPECT_EQ(server.locationPurpose(), QString());
    EXPECT_EQ(server.locationUpdateInterval(), 0);

    // Suspended and hidden stop the server; active and inactive start it again; termination stops
    // it. Each step's name is printed with a failing check.
    const struct {
        const char* event;
        std::function<void()> happen;
        bool running;
    } steps[] = {
        {"background", [] { ui::Application::shared().applicationStateChanged(Qt::ApplicationSuspended); },
         false},
        {"foreground", [] { ui::Application::shared().applicationStateChanged(Qt::ApplicationActive); },
         true},
        {"hidden", [] { ui::Application::shared().applicationStateChanged(Qt::ApplicationHidden); }, false},
        {"restored", [] { ui::Application::shared().applicationStateChanged(Qt::ApplicationInactive); },
         true},
        {"terminate", [] { ui::Application::shared().applicationWillTerminate(); }, false},
    };
    for (const auto& step : steps) {
        step.happen();
        EXPECT_EQ(server.isRunning(), step.running) << step.event;
    }
    // The authorisation status is process-wide, so it is reset for later tests.
    location::Authorization::reset();
}

TEST_F(AppDelegateTest, TheSocialNetworkHearsEachActivation) {
    int activations = 0;
    QObject observer;
    foundation::NotificationCenter::defaultCenter().addObserver(
        &observer, ui::kApplicationDidBecomeActiveNotification, [&](const QVariantMap&) { ++activations; });
    m_delegate.didFinishLaunching();

    for (const Qt::ApplicationState state :
         {Qt::ApplicationActive, Qt::ApplicationSuspended, Qt::ApplicationActive})
        ui::Application::shared().applicationStateChanged(state);
    foundation::NotificationCenter::defaultCenter().removeObserver(&observer);

    // At least the two returns to active. The kit must then have received the app id once per
    // notification, e.g. three ids for three activations.
    EXPECT_GE(activations, 2);
    EXPECT_EQ(m_activations.activations, QStringList(activations, kits::SocialNetworkKit::appId()));
}

TEST_F(AppDelegateTest, ScreensArePushedAndPresentedOnTheRootNavigation) {
    m_delegate.didFinishLaunching();
    auto* pushed = new ui::ViewController;
    m_delegate.pushNewController(pushed);
    EXPECT_EQ(m_delegate.frontMostController(), pushed);
    // Two controllers: the root main menu and the pushed one on top.
    EXPECT_EQ(m_delegate.controllerStack().size(), 2);

    auto* modal = new ui::ViewController;
    m_delegate.presentModalController(modal);
    // The modal is presented by the front-most controller, not by the navigation controller.
    EXPECT_EQ(pushed->presentedViewController(), modal);
}

TEST_F(AppDelegateTest, BeforeLaunchPushedAndModalControllersAreDropped) {
    QPointer<ui::ViewController> pushed = new ui::ViewController;
    m_delegate.pushNewController(pushed);
    // Before launch there is no navigation. QPointer turning null shows the delegate destroyed the
    // controller rather than keeping it.
    EXPECT_TRUE(pushed.isNull());

    QPointer<ui::ViewController> modal = new ui::ViewController;
    m_delegate.presentModalController(modal);
    EXPECT_TRUE(modal.isNull());
}

struct RootCase {
    const char* name;
    ui::Idiom idiom;
    const char* menuClass;
};

class LaunchRootTest : public AppDelegateTest, public testing::WithParamInterface<RootCase> {};

TEST_P(LaunchRootTest, TheRootIsTheMainMenuOfTheIdiomAndTheAppFontsApply) {
    ui::Device::current().setIdiom(GetParam().idiom);
    m_delegate.didFinishLaunching();

    // An unspecified idiom gets the phone menu; only Pad gets the tablet one.
    EXPECT_TRUE(m_delegate.controllerStack().first()->inherits(GetParam().menuClass));
    ui::View parent;
    auto* label = new ui::Label;
    label->setFont(FontFactory::font_SystemBoldWithSize(12));
    parent.addSubview(label);
    // The system bold font set before the label joins a view comes back as Open Sans bold of the
    // same size, so app fonts apply on being added.
    EXPECT_EQ(label->font(), FontFactory::font_OpenSansBoldWithSize(12));
    EXPECT_EQ(ui::SegmentedControl().titleFont(), FontFactory::font_OpenSansRegularWithSize(14));
}

INSTANTIATE_TEST_SUITE_P(Idioms, LaunchRootTest,
                         testing::Values(RootCase{"phone", ui::Idiom::Phone, "MainMenuPhoneController"},
                                         RootCase{"unspecified", ui::Idiom::Unspecified,
                                                  "MainMenuPhoneController"},
                                         RootCase{"tablet", ui::Idiom::Pad, "MainMenuTabletController"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppDelegateTest, OnlyANonEmptyAddressIsOpened) {
    AppDelegate::openUrl(QString());
    AppDelegate::openUrl(QStringLiteral(""));
    // Null and empty strings are both skipped; only the non-empty address reaches the opener,
    // once.
    AppDelegate::openUrl(QStringLiteral("https://www.5775.no/"));
    EXPECT_EQ(m_opener.opened(), QList<QUrl>{QUrl(QStringLiteral("https://www.5775.no/"))});
}

struct ForegroundReturnCase {
    const char* name;
    bool anonymousDataOn;
};

// A plain parameterised test, not the fixture: it needs the whole running app and its server
// instead of a bare delegate.
class ForegroundReturnTest : public testing::TestWithParam<ForegroundReturnCase> {};

// The user changes the anonymous-data setting while the app is minimised. The return applies it
// before anything is sent: switched off, nothing leaves; on, the upload carries the return's
// "startup".
TEST_P(ForegroundReturnTest, TheReturnAppliesTheSettingBeforeItUploads) {
    RunningApp app;
    // Opening a main-menu page produces client events and network exchanges, so the cache holds
    // something to upload.
    app.tap(app.gridCellTitled(foundation::Strings::localized(QStringLiteral("MainMenuButtonOpenHomesUrl"))));
    ASSERT_TRUE(RunningApp::waitForExchangesAndUploadToEnd());
    ASSERT_FALSE(SharedClientLogger::sharedLogger().eventCache().isEmpty());
    // Uploads are counted after the first exchanges have ended, so only the return's upload can
    // raise the count.
    const int uploadsBefore = app.server.requestCount(kUploadPath);

    // Minimising sends the app to the background; the setting changes while it is there.
    app.window()->setWindowState(Qt::WindowMinimized);
    foundation::UserDefaults::standard().setBool(kAnonymousDataSetting, GetParam().anonymousDataOn);
    foundation::UserDefaults::standard().synchronize();
    // Restoring the window is the return, which must apply the new setting before it uploads
    // anything.
    app.window()->setWindowState(Qt::WindowNoState);
    app.settle();
    ASSERT_TRUE(RunningApp::waitForExchangesAndUploadToEnd());

    // Off: the count is unchanged. On: exactly one more upload, whose last event is "startup" with
    // empty data.
    if (!GetParam().anonymousDataOn) {
        EXPECT_EQ(app.server.requestCount(kUploadPath), uploadsBefore);
        return;
    }
    EXPECT_EQ(app.server.requestCount(kUploadPath), uploadsBefore + 1);
    const QList<QJsonObject> uploaded = app.server.uploadedEvents();
    ASSERT_FALSE(uploaded.isEmpty());
    EXPECT_EQ(uploaded.last().value(QStringLiteral("type")).toString(), QStringLiteral("startup"));
    EXPECT_EQ(uploaded.last().value(QStringLiteral("data")), QJsonValue(QStringLiteral("")));
}

INSTANTIATE_TEST_SUITE_P(Settings, ForegroundReturnTest,
                         testing::Values(ForegroundReturnCase{"turnedOff", false},
                                         ForegroundReturnCase{"keptOn", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
