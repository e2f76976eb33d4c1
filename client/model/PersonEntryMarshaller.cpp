/*
 * toPersonEntry copies a hit's plain texts straight across and hands each structured part to a
 * converter. Links go to CompanyEntryMarshaller::toLinks and photos go to PhotoAlbumMarshaller,
 * which gives an optional album; the other parts use the converters in this file. A missing street
 * address yields empty texts plus the missing position, and a missing post address gives a default
 * PostAddress. Missing profile pictures or contact points give empty lists.
 */
#include "PersonEntryMarshaller.h"

#include "client/model/CompanyEntryMarshaller.h"
#include "client/model/ContactPointTypeHelper.h"
#include "client/model/EntryCoordinate.h"
#include "client/model/ListConversion.h"
#include "client/model/PhotoAlbumMarshaller.h"
#include "client/wire/TContactPointTypeHelper.h"

std::shared_ptr<PersonEntry> PersonEntryMarshaller::toPersonEntry(const THit& hit) {
    auto person = std::make_shared<PersonEntry>();
    person->unitId = hit.unitId;
    person->resultId = hit.resultId;
    person->streetAddress = toStreetAddress(hit.streetAddress);
    person->postAddress = toPostAddress(hit.postAddress);
    person->phoneNumber = hit.phoneNumber;
    person->name = hit.name;
    person->firstName = hit.firstName;
    person->lastName = hit.lastName;
    person->profilePictures = hit.profilePictures.value_or(QStringList());
    person->photoAlbum = PhotoAlbumMarshaller::toPhotoAlbum(hit.photos);
    person->contactPoints = toContactPoints(hit.contactPoints);
    person->links = CompanyEntryMarshaller::toLinks(hit._links);
    return person;
}

StreetAddress PersonEntryMarshaller::toStreetAddress(const std::optional<TStreetAddress>& address) {
    StreetAddress street;
    if (!address)
        return street;
    // Assigns through the AddressTexts base, so the shared text helper fills the texts while
    // coordinate gets its own conversion on the next line.
    static_cast<AddressTexts&>(street) = toAddressTexts(*address);
    street.coordinate = toCoordinate(address->coordinate);
    return street;
}

AddressTexts PersonEntryMarshaller::toAddressTexts(const TStreetAddress& address) {
    return AddressTexts{address.county,    address.displayValue, address.entrance, address.houseNumber,
                        address.municipal, address.postArea,     address.postCode, address.street};
}

PostAddress PersonEntryMarshaller::toPostAddress(const std::optional<TPostAddress>& address) {
    if (!address)
        return PostAddress();
    return PostAddress{address->displayValue, address->text, address->area, address->box, address->code};
}

ContactPoint PersonEntryMarshaller::toContactPoint(const TContactPoint& contactPoint) {
    // The type crosses as text: the wire value's name is looked up in the model's table, so the
    // two enumerations do not need to share numbers.
    const ContactPointType type =
        ContactPointTypeHelper::valueForString(TContactPointTypeHelper::stringForValue(contactPoint.type));
    return ContactPoint{type, contactPoint.displayValue, contactPoint.label, contactPoint.value,
                        contactPoint.mainInfo};
}

QList<ContactPoint>
PersonEntryMarshaller::toContactPoints(const std::optional<QList<TContactPoint>>& contactPoints) {
    return convertEach(contactPoints, &PersonEntryMarshaller::toContactPoint);
}

QGeoCoordinate PersonEntryMarshaller::toCoordinate(const std::optional<TCoordinate>& coordinate) {
    // A hit without a coordinate object gets (-1, -1), which EntryCoordinate::isValid rejects,
    // rather than a default QGeoCoordinate.
    return coordinate ? QGeoCoordinate(coordinate->lat, coordinate->lon) : EntryCoordinate::missing();
}
