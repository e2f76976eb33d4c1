#pragma once

// The titles of the nearby categories, by category index. GUI thread (localised texts).

#include <QString>

class SearchCategoryHelper {
public:
    // The localised title; empty for an index outside the six categories.
    static QString nameForValue(int category);
};
