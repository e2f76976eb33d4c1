#pragma once

// The coordinate rule of the entry model: which positions count as known, and what stands for a missing
// one. Maps use the same rule to decide which entries get a pin.

#include <QGeoCoordinate>

class EntryCoordinate {
public:
    // Latitude -1, longitude -1: what an entry without a position in the reply holds; isValid rejects it.
    static QGeoCoordinate missing();
    // A valid latitude and longitude, both more than 1 degree from 0 (positions within a degree of the
    // equator or the zero meridian count as missing).
    static bool isValid(const QGeoCoordinate& coordinate);
};
