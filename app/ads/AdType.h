#pragma once

// The kinds of place the app shows ads in; each has an ad slot of its own.

enum AdType : int {
    kAdTypeMainMenu = 0,
    kAdTypePersons = 1,
    // The companies list and the nearby-category result list.
    kAdTypeCompanies = 2,
    kAdTypePlaces = 3,
    kAdTypeNearby = 4,
};
