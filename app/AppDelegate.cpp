#include "AppDelegate.h"

#include <QUrl>

#include "app/measurement/Tns.h"
#include "app/style/DesignElements.h"
#include "client/config/Is.h"
#include "client/config/Constants.h"
#include "client/config/Settings.h"
#include "client/history/SearchHistoryFacade.h"
#include "client/location/LocationManager.h"
#include "client/logging/SharedClientLogger.h"
#include "lib/QVString.h"
#include "maps/StartDirectionsPhoneViewController.h"
#include "maps/StartDirectionsTabletViewController.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Application.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

namespace {

AppDelegate* sharedDelegate = nullptr;

// Stands in for the main menus until they exist; its one button opens the route form.
class PlaceholderScreen : public ui::ViewController {
public:
    void viewDidLoad() override {
        setTitle(QStringLiteral("5775"));
        auto* label = new ui::Label(QRectF(0, 0, view()->bounds().width(), 40));
        label->setText(QStringLiteral("5775"));
        label->setTextAlignment(Qt::AlignHCenter);
        label->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleTopMargin | ui::FlexibleBottomMargin);
        label->setCenter(view()->bounds().center());
        view()->addSubview(label);
        auto* routeButton = new ui::Button(QRectF(0, 0, 200, 44));
        routeButton->setTitle(foundation::Strings::localized(QStringLiteral("DirectionsStartButton")));
        routeButton->setTitleColor(DesignElements::backgroundBlueColor());
        routeButton->setAutoresizingMask(ui::FlexibleLeftMargin | ui::FlexibleRightMargin |
                                         ui::FlexibleTopMargin);
        routeButton->setCenter(view()->bounds().center() + QPointF(0, 60));
        routeButton->addTarget(ui::Control::Event::TouchUpInside, this, [] { openRouteForm(); });
        view()->addSubview(routeButton);
    }

private:
    static void openRouteForm() {
        ui::ViewController* form =
            Is::iPad() ? static_cast<ui::ViewController*>(new StartDirectionsTabletViewController)
                       : new StartDirectionsPhoneViewController;
        AppDelegate::appDelegate()->pushNewController(form);
    }
};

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
    startClientLogger();
    observeLifecycle();
    return true;
}

ui::ViewController* AppDelegate::startViewController() {
    return new PlaceholderScreen;
}

void AppDelegate::configureTns() {
    Tns::sharedInstance().configure();
}

void AppDelegate::startLocationManager() {
    LocationManager::sharedLocationManager()->start();
}

// A history switched off is cleared at every launch, before any screen can read it.
void AppDelegate::readSettings() {
    if (!Settings::isSearchHistoryEnabled())
        SearchHistoryFacade::sharedHistory().clear();
}

void AppDelegate::startClientLogger() {
    SharedClientLogger::setEnabled(Settings::isAnonymousDataEnabled());
    SharedClientLogger::setupWithClientId(Settings::uuid());
}

void AppDelegate::observeLifecycle() {
    auto& center = foundation::NotificationCenter::defaultCenter();
    center.addObserver(this, ui::kApplicationDidEnterBackgroundNotification,
                       [this](const QVariantMap&) { applicationDidEnterBackground(); });
    center.addObserver(this, ui::kApplicationWillEnterForegroundNotification,
                       [this](const QVariantMap&) { applicationWillEnterForeground(); });
    center.addObserver(this, ui::kApplicationWillTerminateNotification,
                       [this](const QVariantMap&) { applicationWillTerminate(); });
}

void AppDelegate::pushNewController(ui::ViewController* controller) {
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

void AppDelegate::applicationDidEnterBackground() {
    Tns::sharedInstance().sendBackground();
}

// The anonymous-data setting may have changed while the app was away.
void AppDelegate::applicationWillEnterForeground() {
    Tns::sharedInstance().sendForeground();
    if (SharedClientLogger::enabled() != Settings::isAnonymousDataEnabled())
        SharedClientLogger::setEnabled(Settings::isAnonymousDataEnabled());
    SharedClientLogger::logWithType(QStringLiteral("startup"), QStringLiteral(""));
}

void AppDelegate::applicationWillTerminate() {
    Tns::sharedInstance().sendTerminate();
}
