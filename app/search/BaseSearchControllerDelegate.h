#pragma once

// Takes the details of the entry the user chose on a search screen instead of the details
// screens (the contact update picks an entry this way). GUI thread; must be a QObject.

#include <memory>

#include "client/details/DetailsResult.h"

class BaseSearchControllerDelegate {
public:
    virtual ~BaseSearchControllerDelegate() = default;
    virtual void didLoadEntryDetail(const std::shared_ptr<DetailsResult>& details) = 0;
};
