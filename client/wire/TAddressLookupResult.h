/*
 * Reads the TBaseResponse fields first through WireRecord, and then the list of suggestions.
 */
#pragma once

// The reply of an address lookup.

#include <optional>

#include <QList>

#include "client/Marshaling.h"
#include "client/wire/TAddressLookup.h"
#include "client/wire/WireRecord.h"

class TAddressLookupResult : public WireRecord<TAddressLookupResult, TBaseResponse> {
public:
    // Stays empty when the reply has no addresses list, and keeps the reply's order.
    std::optional<QList<TAddressLookup>> addresses;

    template <typename Self, typename Visitor> static void fields(Self& self, Visitor& visit) {
        visit.records("addresses", self.addresses);
    }
};
