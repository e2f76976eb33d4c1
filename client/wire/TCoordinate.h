#pragma once

// A position of the directory service in degrees; a missing value reads as 0.

#include "client/wire/WireRecord.h"

class TCoordinate : public WireRecord<TCoordinate> {
public:
    double lat = 0;
    double lon = 0;

    template <typename Self, typename Visitor> static void fields(Self& self, Visitor& visit) {
        visit.real("lat", self.lat);
        visit.real("lon", self.lon);
    }
};
