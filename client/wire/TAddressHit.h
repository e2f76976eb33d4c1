#pragma once

// A place of a free-text reply; a hit's street address has the same fields.

#include <optional>

#include <QString>

#include "client/wire/TCoordinate.h"
#include "client/wire/WireRecord.h"

class TAddressHit : public WireRecord<TAddressHit> {
public:
    std::optional<TCoordinate> coordinate;
    QString county;
    QString displayValue;
    QString entrance;
    QString houseNumber;
    QString municipal;
    QString postArea;
    QString postCode;
    QString street;

    template <typename Self, typename Visitor> static void fields(Self& self, Visitor& visit) {
        visit.record("coordinate", self.coordinate);
        visit.text("county", self.county);
        visit.text("displayValue", self.displayValue);
        visit.text("entrance", self.entrance);
        visit.text("houseNumber", self.houseNumber);
        visit.text("municipal", self.municipal);
        visit.text("postArea", self.postArea);
        visit.text("postCode", self.postCode);
        visit.text("street", self.street);
    }
};

// The street address of a directory hit: the same nine fields as a place.
using TStreetAddress = TAddressHit;
