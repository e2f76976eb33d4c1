/*
 * Drives one location service for the app. The constructor sets the service's distance filter and
 * accuracy, routes its fixes and failures to the private handlers, and registers for the
 * application's activity notifications. start and stop set m_active, which decides whether
 * becoming active resumes updates; entering the background always stops them. A fix with an
 * invalid coordinate is neither kept nor passed on.
 */
#include "LocationManager.h"

#include "lib/QVDevice.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/location/Authorization.h"
#include "platform/ui/Application.h"

namespace {

// Set by setSharedLocationManager; while it is non-null it is returned instead of the own static
// instance.
LocationManager* installedSharedManager = nullptr;

} // namespace

LocationManager* LocationManager::sharedLocationManager() {
    if (installedSharedManager)
        return installedSharedManager;
    // Made on the first call that finds no installed manager and never deleted; later calls with
    // none installed return the same one.
    static LocationManager* manager = new LocationManager;
    return manager;
}

void LocationManager::setSharedLocationManager(LocationManager* manager) {
    installedSharedManager = manager;
}

LocationManager::LocationManager(QVWeakDelegate<LocationManagerDelegate> delegate, QObject* parent)
    : QObject(parent)
    , m_delegate(delegate) {
    m_manager.setDistanceFilter(kDistanceFilterMetres);
    m_manager.setDesiredAccuracy(kDesiredAccuracyMetres);
    connect(&m_manager, &location::LocationService::locationUpdated, this,
            &LocationManager::didUpdateToLocation);
    connect(&m_manager, &location::LocationService::failed, this, &LocationManager::didFailWithError);

    auto& center = foundation::NotificationCenter::defaultCenter();
    // The lambdas capture this, so the destructor removes every observer keyed on this object
    // before it goes.
    center.addObserver(this, ui::kApplicationDidBecomeActiveNotification,
                       [this](const QVariantMap&) { applicationDidBecomeActiveWithNotification(); });
    center.addObserver(this, ui::kApplicationDidEnterBackgroundNotification,
                       [this](const QVariantMap&) { applicationDidEnterBackgroundWithNotificaton(); });
}

LocationManager::~LocationManager() {
    foundation::NotificationCenter::defaultCenter().removeObserver(this);
}

void LocationManager::start() {
    m_active = true;
    if (QVDevice::isVersion8OrHigher())
        m_manager.requestWhenInUseAuthorization();
    m_manager.startUpdatingLocation();
}

void LocationManager::stop() {
    m_active = false;
    m_manager.stopUpdatingLocation();
}

bool LocationManager::isAuthorized() {
    const location::AuthorizationStatus status = location::Authorization::status();
    // An always grant on version 8 or higher, or a when-in-use grant before it, counts as not
    // authorized.
    return QVDevice::isVersion8OrHigher() ? status == location::AuthorizedWhenInUse
                                          : status == location::AuthorizedAlways;
}

void LocationManager::didUpdateToLocation(const QGeoPositionInfo& location,
                                          const QGeoPositionInfo& fromLocation) {
    if (!location.coordinate().isValid())
        return;
    m_location = location;
    // The delegate is weak: with none left, the fix is still kept in m_location.
    if (LocationManagerDelegate* delegate = m_delegate.get())
        delegate->locationManager(this, location, fromLocation);
}

void LocationManager::didFailWithError(const foundation::Error& error) {
    if (LocationManagerDelegate* delegate = m_delegate.get())
        delegate->locationManager(this, error);
}

void LocationManager::applicationDidBecomeActiveWithNotification() {
    if (m_active)
        m_manager.startUpdatingLocation();
}

void LocationManager::applicationDidEnterBackgroundWithNotificaton() {
    // m_active is left as it is, so becoming active again restarts updates only after a start with
    // no stop since.
    m_manager.stopUpdatingLocation();
}
