#pragma once

// What a MarketingContactHelper tells its screen while it rewrites the telemarketing-warning
// contact, in this order, on the GUI thread: a status text for each step, then the number count
// once the contact is saved, or the error when the save failed.

#include <QString>

#include "platform/foundation/Error.h"

class MarketingContactHelperDelegate {
public:
    virtual ~MarketingContactHelperDelegate() = default;

    virtual void marketingContactHelperStatusUpdated(const QString& status) = 0;
    // The count includes the empty numbers that were skipped.
    virtual void marketingContactHelperContactAdded(qint64 numberCount) = 0;
    virtual void marketingContactHelperContactNotSaved(const foundation::Error& error) = 0;
};
