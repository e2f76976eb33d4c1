/*
 * Holds one address suggestion that WireRecord reads from and writes to a JSON object by walking
 * fields() in the listed order.
 */
#pragma once

// One address suggestion of an address lookup.

#include <optional>

#include <QString>

#include "client/wire/TCoordinate.h"
#include "client/wire/WireRecord.h"

class TAddressLookup : public WireRecord<TAddressLookup> {
public:
    QString displayLabel;
    QString value;
    // Stays empty when the reply carries no coordinate object.
    std::optional<TCoordinate> coordinate;

    template <typename Self, typename Visitor> static void fields(Self& self, Visitor& visit) {
        visit.text("displayLabel", self.displayLabel);
        visit.text("value", self.value);
        visit.record("coordinate", self.coordinate);
    }
};
