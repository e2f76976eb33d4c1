#pragma once

// The app's one source of the device position (the route screens track it themselves): keeps the
// last valid fix, tells its delegate about new fixes and failures, pauses while the application
// is in the background and says whether the app may use the position. GUI thread only; the
// delegate is not owned.

#include <optional>

#include <QGeoPositionInfo>
#include <QObject>

#include "client/location/LocationManagerDelegate.h"
#include "lib/QVWeakDelegate.h"
#include "platform/location/LocationService.h"

class LocationManager : public QObject {
    Q_OBJECT

public:
    static constexpr double kDistanceFilterMetres = 100;
    static constexpr double kDesiredAccuracyMetres = 5;

    // The shared instance, made on first use without a delegate; lives until the process ends.
    static LocationManager* sharedLocationManager();
    // Installs a manager (not owned) as the shared one, such as in tests; nullptr restores the own.
    static void setSharedLocationManager(LocationManager* manager);

    explicit LocationManager(QVWeakDelegate<LocationManagerDelegate> delegate = nullptr,
                             QObject* parent = nullptr);
    ~LocationManager() override;

    // Asks for permission where the system wants that (version 8 on), then starts the updates.
    void start();
    // Stops the updates; the last fix stays.
    void stop();

    std::optional<QGeoPositionInfo> lastKnownLocation() const { return m_location; }
    bool hasValidLocation() const { return isAuthorized() && m_location.has_value(); }
    // Whether the user lets the app use the position in the way this system version grants it.
    static bool isAuthorized();

    LocationManagerDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(QVWeakDelegate<LocationManagerDelegate> delegate) { m_delegate = delegate; }

private:
    void didUpdateToLocation(const QGeoPositionInfo& location, const QGeoPositionInfo& fromLocation);
    void didFailWithError(const foundation::Error& error);
    void applicationDidBecomeActiveWithNotification();
    void applicationDidEnterBackgroundWithNotificaton();

    location::LocationService m_manager;
    std::optional<QGeoPositionInfo> m_location;
    QVWeakDelegate<LocationManagerDelegate> m_delegate;
    bool m_active = false;
};
