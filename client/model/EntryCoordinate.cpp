/*
 * Missing-position marker and validity test; the marker (-1, -1) fails isValid, since neither part
 * is more than one degree from 0.
 */
#include "EntryCoordinate.h"

#include <cmath>

QGeoCoordinate EntryCoordinate::missing() {
    return QGeoCoordinate(-1.0, -1.0);
}

bool EntryCoordinate::isValid(const QGeoCoordinate& coordinate) {
    return coordinate.isValid() && std::abs(coordinate.latitude()) > 1.0 &&
           std::abs(coordinate.longitude()) > 1.0;
}
