#pragma once

// Turns the app's category numbers into the service's: the wire value and the name that a
// category search puts in its path. A number outside the categories gives "CAFE".

#include <QString>

#include "client/wire/TSearchCategoryHelper.h"

class SearchCategoryMarshaller {
public:
    static QString toTransport(int category);
    // TSearchCategoryNotRecognised for a number outside the categories.
    static TSearchCategory toTransportId(int category);
};
