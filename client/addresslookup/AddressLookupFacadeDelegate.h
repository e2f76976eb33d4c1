#pragma once

// The outcome of an address lookup, on the GUI thread.

#include <memory>

#include <QList>

#include "platform/foundation/Error.h"

#include "client/addresslookup/StartDirectionsItem.h"

class AddressLookupFacadeDelegate {
public:
    virtual ~AddressLookupFacadeDelegate() = default;

    // The suggestions in the reply's order; also when there are none.
    virtual void
    lookupSuccessWithCategoryResult(const QList<std::shared_ptr<StartDirectionsItem>>& items) = 0;
    virtual void lookupFailedCatWithError(const foundation::Error& error) = 0;
};
