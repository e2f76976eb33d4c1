/*
 * Builds an address entry from a free-text hit, using the person marshaller's coordinate and
 * address-text conversions.
 */
#include "AddressEntryMarshaller.h"

#include "client/model/PersonEntryMarshaller.h"

std::shared_ptr<AddressEntry> AddressEntryMarshaller::toAddressEntry(const TAddressHit& hit) {
    auto place = std::make_shared<AddressEntry>();
    place->setCoordinate(PersonEntryMarshaller::toCoordinate(hit.coordinate));
    // Assigns only the AddressTexts base, leaving the coordinate set above.
    static_cast<AddressTexts&>(*place) = PersonEntryMarshaller::toAddressTexts(hit);
    return place;
}
