/*
 * Classifies the person properties by the kind of value they hold, and hashes multi-value entries
 * so they can serve as keys of a QHash.
 */
#include "Property.h"

#include <QHashFunctions>
#include <QVariantMap>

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

// Mixes in the label, the value's text, then each map key and text in the map's key order, so
// entries that compare equal hash alike.
size_t qHash(const LabeledValue& entry, size_t seed) {
    seed = qHashMulti(seed, entry.label, entry.value.toString());
    const QVariantMap map = entry.value.toMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        seed = qHashMulti(seed, it.key(), it.value().toString());
    return seed;
}

} // namespace addressbook
