/*
 * Maps the app's category numbers to the service's enum by array index, then to the service's name
 * through the helper, using the cafe name when the helper finds none.
 */
#include "SearchCategoryMarshaller.h"

#include <array>

#include "client/category/SearchCategory.h"

namespace {

// Indexed by SearchCategory.
constexpr std::array kTransportIds = {
    TSearchCategoryRestaurant, TSearchCategoryBar,   TSearchCategoryCafe,
    TSearchCategoryCulture,    TSearchCategoryHotel, TSearchCategoryGasStation,
};

} // namespace

QString SearchCategoryMarshaller::toTransport(int category) {
    bool found = false;
    const QString name = TSearchCategoryHelper::stringForValue(toTransportId(category), &found);
    // When the helper reports no name for the id, the cafe category's name is returned instead.
    return found ? name : TSearchCategoryHelper::stringForValue(TSearchCategoryCafe);
}

TSearchCategory SearchCategoryMarshaller::toTransportId(int category) {
    // The bounds check comes before indexing because kTransportIds has exactly one entry for each
    // of 0 to 5; -1 or 6 would read outside the array.
    if (category < SearchCategoryRestaurant || category > SearchCategoryGasStation)
        return TSearchCategoryNotRecognised;
    return kTransportIds[static_cast<std::size_t>(category)];
}
