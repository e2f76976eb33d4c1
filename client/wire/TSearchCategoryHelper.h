#pragma once

// The nearby categories as the directory service names them in a category search path ("GASS_STATION" is
// spelt so on the wire).

#include <QString>

#include "client/wire/EnumerationTable.h"

enum TSearchCategory : int {
    TSearchCategoryNotRecognised = 0,
    TSearchCategoryRestaurant = 1,
    TSearchCategoryCafe = 2,
    TSearchCategoryBar = 3,
    TSearchCategoryCulture = 4,
    TSearchCategoryHotel = 5,
    TSearchCategoryGasStation = 6,
};

// Its texts, in table order.
const EnumerationTable& wireSearchCategoryTable();

// Texts outside the table give 0.
using TSearchCategoryHelper =
    EnumerationHelper<TSearchCategory, TSearchCategoryNotRecognised, &wireSearchCategoryTable>;
