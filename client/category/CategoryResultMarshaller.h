#pragma once

// Turns a category search reply into a CategoryResult; a reply without hits gives no groups.

#include "client/category/CategoryResult.h"
#include "client/wire/TCategoryResult.h"

class CategoryResultMarshaller {
public:
    static CategoryResult toSearchResult(const TCategoryResult& reply);
};
