#pragma once

// The nearby categories as the app numbers them; the nearby screens' rows use the same numbers.

enum SearchCategory : int {
    SearchCategoryRestaurant = 0,
    SearchCategoryBar = 1,
    SearchCategoryCafe = 2,
    SearchCategoryCulture = 3,
    SearchCategoryHotel = 4,
    SearchCategoryGasStation = 5,
};
