#pragma once

// What a nearby-category result screen tells the object that drives it (itself on phones, the
// tablet logic on tablets): the result, and the entry whose details the user asked for.
// GUI thread; must be a QObject.

#include "app/search/DetailLoader.h"
#include "client/category/CategoryResult.h"

class SearchCategoryControllerDelegate : public DetailLoader {
public:
    virtual void onSearchResult(const CategoryResult& result) = 0;
};
