#pragma once

// What a phone search screen tells an object that embeds it (the tablet history): each reply and
// each list switch. GUI thread; must be a QObject.

#include <memory>

#include "client/search/SearchResult.h"

class SearchPhoneControllerDelegate {
public:
    virtual ~SearchPhoneControllerDelegate() = default;
    virtual void onSearchResult(const std::shared_ptr<SearchResult>& result) = 0;
    virtual void onResultTypeSelected(int selectionType) = 0;
};
