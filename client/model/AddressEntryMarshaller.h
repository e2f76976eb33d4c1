#pragma once

// Turns a place of a free-text reply into an address entry.

#include <memory>

#include "client/model/AddressEntry.h"
#include "client/wire/TAddressHit.h"

class AddressEntryMarshaller {
public:
    static std::shared_ptr<AddressEntry> toAddressEntry(const TAddressHit& hit);
};
