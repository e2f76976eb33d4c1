#pragma once

// The outcome of a nearby category search, on the GUI thread.

#include "platform/foundation/Error.h"

#include "client/category/CategoryResult.h"

class CategorySearchFacadeDelegate {
public:
    virtual ~CategorySearchFacadeDelegate() = default;

    // Also for a result without groups.
    virtual void searchSuccessWithCategoryResult(const CategoryResult& result) = 0;
    virtual void searchFailedCatWithError(const foundation::Error& error) = 0;
};
