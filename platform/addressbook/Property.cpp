#include "Property.h"

namespace addressbook {

bool isTextProperty(Property property) {
    switch (property) {
    case Property::FirstName:
    case Property::LastName:
    case Property::Organization:
    case Property::Note:
        return true;
    default:
        return false;
    }
}

bool holdsMapValues(Property property) {
    return property == Property::Address || property == Property::InstantMessage;
}

} // namespace addressbook
