#pragma once

// The outcome of a free-text search or of a page request, on the GUI thread.

#include <memory>

#include "platform/foundation/Error.h"

#include "client/search/SearchResult.h"

class SearchFacadeDelegate {
public:
    virtual ~SearchFacadeDelegate() = default;

    // Also for an empty result.
    virtual void searchSuccessWithSearchResult(const std::shared_ptr<SearchResult>& result) = 0;
    virtual void searchFailedWithError(const foundation::Error& error) = 0;
};
