/*
 * Builds on first use the shared table of nearby categories and wire texts that
 * TSearchCategoryHelper searches.
 */
#include "TSearchCategoryHelper.h"

const EnumerationTable& wireSearchCategoryTable() {
    // The gas-station row must keep the wire spelling "GASS_STATION" for lookups to match.
    static const EnumerationTable kTable({
        {TSearchCategoryRestaurant, QStringLiteral("RESTAURANT")},
        {TSearchCategoryCafe, QStringLiteral("CAFE")},
        {TSearchCategoryBar, QStringLiteral("BAR")},
        {TSearchCategoryCulture, QStringLiteral("CULTURE")},
        {TSearchCategoryHotel, QStringLiteral("HOTEL")},
        {TSearchCategoryGasStation, QStringLiteral("GASS_STATION")},
    });
    return kTable;
}
