/*
 * Maps a category value to its localized display name; any value outside the six cases gives an
 * empty string without a lookup.
 */
#include "SearchCategoryHelper.h"

#include "platform/foundation/Strings.h"

#include "client/category/SearchCategory.h"

QString SearchCategoryHelper::nameForValue(int category) {
    const char* key = nullptr;
    switch (category) {
    case SearchCategoryRestaurant:
        key = "CategoryRestaurants";
        break;
    case SearchCategoryBar:
        key = "CategoryPub";
        break;
    case SearchCategoryCafe:
        key = "CategoryCafe";
        break;
    case SearchCategoryCulture:
        key = "CategoryCulture";
        break;
    case SearchCategoryHotel:
        key = "CategoryHotel";
        break;
    case SearchCategoryGasStation:
        key = "CategoryGassStation";
        break;
    default:
        return QString();
    }
    // Only a matched case reaches this line, so key has been set before it is looked up.
    return foundation::Strings::localized(QString::fromLatin1(key));
}
