#pragma once

// What the LocationManager tells its one delegate, on the GUI thread.

#include <QGeoPositionInfo>

#include "platform/foundation/Error.h"

class LocationManager;

class LocationManagerDelegate {
public:
    virtual ~LocationManagerDelegate() = default;

    // A new valid fix, with the fix before it as the position source gave it (invalid at first).
    virtual void locationManager(LocationManager* manager, const QGeoPositionInfo& location,
                                 const QGeoPositionInfo& oldLocation) = 0;
    virtual void locationManager(LocationManager* manager, const foundation::Error& error) = 0;
};
