#pragma once

// Turns UTM grid coordinates of zone 33 north (WGS 84) into latitude and longitude.

#include "QVCoordinate.h"

class QVMapUtils {
public:
    // Northing and easting in metres; the inverse transverse Mercator series in its footpoint-latitude
    // form. Exact on the central meridian (15° east), accurate to well below a metre across the zone.
    static QVCoordinate convertUTMWithNorthing(double northing, double easting);
};
