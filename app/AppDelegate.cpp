#include "AppDelegate.h"

#include <QUrl>

#include "app/measurement/Tns.h"
#include "app/menu/MainMenuPhoneController.h"
#include "app/menu/MainMenuTabletController.h"
#include "app/style/FontCollection.h"
#include "app/style/FontFactory.h"
#include "client/config/Constants.h"
#include "client/config/Settings.h"
#include "client/history/SearchHistoryFacade.h"
#include "client/location/LocationManager.h"
#include "client/logging/SharedClientLogger.h"
#include "lib/QVString.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/kits/CrashReporter.h"
#include "platform/kits/MadsAdServer.h"
#include "platform/kits/SocialNetworkKit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Device.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

namespace {

AppDelegate* sharedDelegate = nullptr;

constexpr double kAppFontSize = 17;
constexpr double kSegmentFontSize = 14;

// Opted out only where the person switched anonymous data off; while their choice is not known the kit
// sends nothing, but keeps the reports left for a start that knows it.
kits::CrashReporter::OptOutStatus crashReportOptOutStatus() {
    using Status = kits::CrashReporter::OptOutStatus;
    if (Settings::isAnonymousDataEnabled())
        return Status::OptedIn;
    return Settings::isAnonymousDataSwitchedOff() ? Status::OptedOut : Status::Unknown;
}

} // namespace

AppDelegate::AppDelegate() {
    sharedDelegate = this;
}

AppDelegate::~AppDelegate() {
    foundation::NotificationCenter::defaultCenter().removeObserver(this);
    if (sharedDelegate == this)
        sharedDelegate = nullptr;
}

AppDelegate* AppDelegate::appDelegate() {
    return sharedDelegate;
}

QString AppDelegate::appName() {
    return foundation::Bundle::displayName();
}

void AppDelegate::openUrl(const QString& url) {
    if (QVString::notNilOrEmpty(url))
        ui::Application::shared().openURL(QUrl(url));
}

void AppDelegate::openApplicationUrl() {
    ui::Application::shared().openURL(QUrl(Constants::appStoreUrl()));
}

bool AppDelegate::didFinishLaunching() {
    configureLogging();
    if (!hasUsablePageAddresses())
        return false;
    configureFonts();
    configureTns();
    ui::Application::shared().setStatusBarHidden(false);
    ui::Application::shared().setStatusBarStyle(ui::StatusBarStyle::LightContent);
    m_window = std::make_unique<ui::Window>();
    m_navCon = new ui::NavigationController(startViewController());
    m_window->setRootViewController(m_navCon);
    m_window->setBackgroundColor(Qt::white);
    m_window->makeKeyAndVisible();
    startLocationManager();
    readSettings();
    startCrittercism();
    startClientLogger();
    initMadsAdServer();
    observeLifecycle();
    return true;
}

// Pages open under the configured addresses by adding a path: a build whose addresses cannot serve
// is refused before anything shows.
bool AppDelegate::hasUsablePageAddresses() const {
    const QStringList problems = Constants::unusablePageAddresses();
    for (const QString& problem : problems)
        QV_LOG_ERROR(this, QStringLiteral("Not starting: %1").arg(problem));
    return problems.isEmpty();
}

// A device that tells no idiom counts as a phone.
ui::ViewController* AppDelegate::startViewController() {
    if (ui::Device::current().idiom() == ui::Idiom::Pad)
        return new MainMenuTabletController;
    return new MainMenuPhoneController;
}

// A log line shows of an address's path only the service's own words, no name, id or e-mail address.
void AppDelegate::configureLogging() {
    foundation::Log::setPathWords(Constants::servicePathWords());
}

// Every label takes the app font of its own weight at its own size; segmented controls the
// regular app font at 14 points.
void AppDelegate::configureFonts() {
    const FontCollection fonts(FontFactory::font_OpenSansRegularWithSize(kAppFontSize),
                               FontFactory::font_OpenSansBoldWithSize(kAppFontSize),
                               FontFactory::font_OpenSansSemiBoldWithSize(kAppFontSize));
    ui::Label::setAppearanceHook([fonts](ui::Label& label) { fonts.substituteToAppMainFont(label); });
    ui::SegmentedControl::setDefaultTitleFont(FontFactory::font_OpenSansRegularWithSize(kSegmentFontSize));
}

void AppDelegate::configureTns() {
    Tns::sharedInstance().configure();
}

void AppDelegate::startLocationManager() {
    LocationManager::sharedLocationManager()->start();
}

// A history switched off is cleared at every launch, before any screen can read it; one whose setting
// cannot be read now, or was lost with a damaged defaults file, is kept, though not shown.
void AppDelegate::readSettings() {
    if (Settings::isSearchHistorySwitchedOff())
        SearchHistoryFacade::sharedHistory().clear();
}

// Crash reports carry the installation id; with anonymous data off none is written or sent.
void AppDelegate::startCrittercism() {
    kits::CrashReporter::enableWithAppId(Constants::crashReportingAppId());
    kits::CrashReporter::setOptOutStatus(crashReportOptOutStatus());
    kits::CrashReporter::setUsername(Settings::uuid());
}

void AppDelegate::startClientLogger() {
    SharedClientLogger::setEnabled(Settings::isAnonymousDataEnabled());
    SharedClientLogger::setupWithClientId(Settings::uuid());
}

void AppDelegate::initMadsAdServer() {
    kits::MadsAdServer::shared().start(LocationManager::isAuthorized(), QString(), 0);
}

void AppDelegate::stopMadsAdServer() {
    kits::MadsAdServer::shared().stop();
}

void AppDelegate::observeLifecycle() {
    auto& center = foundation::NotificationCenter::defaultCenter();
    center.addObserver(this, ui::kApplicationDidEnterBackgroundNotification,
                       [this](const QVariantMap&) { applicationDidEnterBackground(); });
    center.addObserver(this, ui::kApplicationWillEnterForegroundNotification,
                       [this](const QVariantMap&) { applicationWillEnterForeground(); });
    center.addObserver(this, ui::kApplicationDidBecomeActiveNotification,
                       [this](const QVariantMap&) { applicationDidBecomeActive(); });
    center.addObserver(this, ui::kApplicationWillTerminateNotification,
                       [this](const QVariantMap&) { applicationWillTerminate(); });
}

void AppDelegate::pushNewController(ui::ViewController* controller) {
    if (!m_navCon) {
        delete controller; // before launch there is no navigation to push it on
        return;
    }
    m_navCon->pushViewController(controller, true);
}

ui::ViewController* AppDelegate::frontMostController() const {
    return m_navCon ? m_navCon->topViewController() : nullptr;
}

QList<ui::ViewController*> AppDelegate::controllerStack() const {
    return m_navCon ? m_navCon->viewControllers() : QList<ui::ViewController*>();
}

void AppDelegate::presentModalController(ui::ViewController* controller) {
    const QList<ui::ViewController*> stack = controllerStack();
    if (stack.isEmpty()) {
        delete controller; // before launch there is no screen to present it from
        return;
    }
    stack.last()->presentViewController(controller, true);
}

// A clear of the history that its file could not take yet is tried again as the app may end.
void AppDelegate::applicationDidEnterBackground() {
    Tns::sharedInstance().sendBackground();
    stopMadsAdServer();
    SearchHistoryFacade::sharedHistory().saveWaitingClear();
}

// The anonymous-data setting may have changed while the app was away.
void AppDelegate::applicationWillEnterForeground() {
    Tns::sharedInstance().sendForeground();
    if (SharedClientLogger::enabled() != Settings::isAnonymousDataEnabled())
        SharedClientLogger::setEnabled(Settings::isAnonymousDataEnabled());
    SharedClientLogger::logWithType(QStringLiteral("startup"), QStringLiteral(""));
    initMadsAdServer();
}

void AppDelegate::applicationDidBecomeActive() {
    kits::SocialNetworkKit::activateApp();
}

void AppDelegate::applicationWillTerminate() {
    Tns::sharedInstance().sendTerminate();
    stopMadsAdServer();
    SearchHistoryFacade::sharedHistory().saveWaitingClear();
}
