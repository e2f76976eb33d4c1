#pragma once

// A launched app for tests that need the application delegate and a front-most screen: its own
// Documents folder, address book (open to the app) and position, measurement reports, activations and
// opened URLs recorded, and the exchanges the launch starts let to end before it goes.

#include "app/AppDelegate.h"
#include "client/location/LocationManager.h"
#include "platform/addressbook/TemporaryStore.h"
#include "platform/kits/AudienceMeasurement.h"
#include "platform/kits/RecordingActivationDelivery.h"
#include "platform/kits/RecordingMeasurementDelivery.h"
#include "platform/kits/SocialNetworkKit.h"
#include "platform/location/ManualPositionSource.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TouchRouter.h"
#include "platform/ui/UrlOpener.h"
#include "platform/ui/Window.h"
#include "support/EventLoop.h"
#include "support/TestEnvironment.h"

class LaunchedApp {
public:
    // The bundle's constants changed as given (the stand-in service's address, for one).
    explicit LaunchedApp(const QVariantMap& constants = {}) {
        if (!constants.isEmpty())
            m_environment.useBundleWithConstants(constants);
        LocationManager::setSharedLocationManager(&m_locationManager);
        kits::AudienceMeasurement::setDelivery(&m_measurement);
        kits::SocialNetworkKit::setDelivery(&m_activations);
        ui::Application::shared().setUrlOpener(&opener);
        delegate.didFinishLaunching();
    }
    ~LaunchedApp() {
        // The logger may be sending the events queued at launch; let that exchange end first.
        processEventsUntil([] { return !ui::Application::shared().isNetworkActivityIndicatorVisible(); });
        ui::Application::shared().setUrlOpener(nullptr);
        kits::AudienceMeasurement::setDelivery(nullptr);
        kits::SocialNetworkKit::setDelivery(nullptr);
        LocationManager::setSharedLocationManager(nullptr);
    }
    Q_DISABLE_COPY_MOVE(LaunchedApp)

    // The source of the app's position: deliver a fix to give the app a last known position.
    location::ManualPositionSource& position() { return m_position.source; }

    // A tap at a point of the view, routed from the window to the view under it as a finger's is.
    void tapAt(ui::View* view, const QPointF& point) const {
        ui::Window* window = delegate.window();
        ui::TouchRouter::shared().tap(window, view->convertPoint(point, window));
    }
    void tap(ui::View* view) const { tapAt(view, view->bounds().center()); }
    // The navigation bar's back button; nullptr when the bar shows none.
    ui::Button* backButton() const {
        ui::NavigationBar* bar = delegate.navCon()->navigationBar();
        bar->layoutIfNeeded();
        for (ui::View* item : bar->leftViews()) {
            if (auto* button = qobject_cast<ui::Button*>(item))
                return button;
        }
        return nullptr;
    }

private:
    TestEnvironment m_environment;
    // Tests that need another address book declare theirs after the app.
    addressbook::TemporaryStore m_addressBook;
    location::ManualPositionSourceScope m_position;
    LocationManager m_locationManager;
    kits::RecordingMeasurementDelivery m_measurement;
    kits::RecordingActivationDelivery m_activations;

public:
    ui::RecordingUrlOpener opener;
    AppDelegate delegate;
};
