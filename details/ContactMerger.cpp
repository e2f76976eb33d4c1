/*
 * Copies the fields of a directory entry into an address-book contact, one field kind at a time.
 * mergeContact picks the person, company or place path by the entry's dynamic type. Each path
 * funnels into a few shared steps. mergeSingleValue fills empty text fields. mergeNumber cleans a
 * number, checks it against the contact's numbers in a common international form, and then adds
 * it. addAddressIfNone builds one postal address. Phone numbers and the duplicate test both go
 * through addCountryPrefixIfNorwegianNumber, so stored numbers and compared numbers use the same
 * rule.
 */
#include "ContactMerger.h"

#include <algorithm>

#include "client/model/AddressEntry.h"
#include "client/model/CompanyEntry.h"
#include "client/model/PersonEntry.h"
#include "client/phone/Phonenumber.h"
#include "platform/addressbook/Property.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Strings.h"

namespace {

const QString kNorwegianCountryCode = QStringLiteral("+47");
const QString kInternationalCallPrefix = QStringLiteral("00");
// Counted after cleaning: "22334455" has eight characters and qualifies, while "+4722334455" has
// eleven and is left alone.
constexpr qsizetype kNorwegianNumberLength = 8;

// "Title: value" and a line feed; nothing for an empty value.
QString titledLine(const char* titleKey, const QString& value) {
    // Returning an empty string lets companyNote concatenate every line without checks; a missing
    // fact simply drops out.
    if (value.isEmpty())
        return QString();
    // The two "%@" placeholders take the localized title and then the value, in that order.
    return foundation::Format::fill(QStringLiteral("%@: %@\n"),
                                    {foundation::Strings::localized(QLatin1String(titleKey)), value});
}

} // namespace

void ContactMerger::mergeContact(const std::optional<QVAddressBookContact>& contact, const Entry* entry) {
    if (!contact || !entry)
        return;
    QVAddressBookContact target = *contact;
    // Person is tested before company, and company before place; an entry of any other type leaves
    // the contact untouched.
    if (const auto* person = dynamic_cast<const PersonEntry*>(entry))
        mergePerson(*person, target);
    else if (const auto* company = dynamic_cast<const CompanyEntry*>(entry))
        mergeCompany(*company, target);
    else if (const auto* place = dynamic_cast<const AddressEntry*>(entry))
        mergeAddress(place->street, place->houseNumber, place->entrance, place->postCode, place->postArea,
                     target);
}

void ContactMerger::mergePerson(const PersonEntry& person, QVAddressBookContact& contact) {
    mergeFirstName(person.firstName, contact);
    mergeLastName(person.lastName, contact);
    // The entry's main number is merged before its contact points, so a contact point that repeats
    // it is caught by holdsNumber and not added twice.
    mergeMobileNumber(person.phoneNumber, contact);
    // false makes plain phone contact points home numbers for a person.
    mergeContactPoints(person.contactPoints, contact, false);
    mergePrivateAddress(person.streetAddress, contact);
}

void ContactMerger::mergeCompany(const CompanyEntry& company, QVAddressBookContact& contact) {
    mergeOrganization(company.name, contact);
    mergeBusinessNumber(company.phoneNumber, contact);
    // true files plain phone contact points as work numbers for a company.
    mergeContactPoints(company.contactPoints, contact, true);
    mergeBusinessAddress(company.streetAddress, contact);
    // The built note lands only in an empty note field; with no facts and no info text it is empty
    // and nothing is written.
    mergeNote(companyNote(company), contact);
}

void ContactMerger::mergeFirstName(const QString& firstName, QVAddressBookContact& contact) {
    mergeSingleValue(firstName, contact, &QVAddressBookContact::firstName,
                     &QVAddressBookContact::setFirstName);
}

void ContactMerger::mergeLastName(const QString& lastName, QVAddressBookContact& contact) {
    mergeSingleValue(lastName, contact, &QVAddressBookContact::lastName, &QVAddressBookContact::setLastName);
}

void ContactMerger::mergeOrganization(const QString& organization, QVAddressBookContact& contact) {
    mergeSingleValue(organization, contact, &QVAddressBookContact::organization,
                     &QVAddressBookContact::setOrganization);
}

void ContactMerger::mergeHomepage(const QString& homepage, QVAddressBookContact& contact) {
    mergeSingleValue(homepage, contact, &QVAddressBookContact::homepage, &QVAddressBookContact::setHomepage);
}

void ContactMerger::mergeNote(const QString& note, QVAddressBookContact& contact) {
    mergeSingleValue(note, contact, &QVAddressBookContact::note, &QVAddressBookContact::setNote);
}

void ContactMerger::mergeSingleValue(const QString& value, QVAddressBookContact& contact, TextGetter current,
                                     TextWriter write) {
    // For example, an entry first name of "Kari" is skipped when the contact already has any first
    // name, and an empty entry value never clears a field.
    if (value.isEmpty() || !(contact.*current)().isEmpty())
        return;
    (contact.*write)(value);
}

void ContactMerger::mergeMobileNumber(const QString& number, QVAddressBookContact& contact) {
    mergeNumber(number, contact, &QVAddressBookContact::addMobileNumber);
}

void ContactMerger::mergeHomeNumber(const QString& number, QVAddressBookContact& contact) {
    mergeNumber(number, contact, &QVAddressBookContact::addHomeNumber);
}

void ContactMerger::mergeBusinessNumber(const QString& number, QVAddressBookContact& contact) {
    mergeNumber(number, contact, &QVAddressBookContact::addWorkNumber);
}

void ContactMerger::mergeNumber(const QString& number, QVAddressBookContact& contact, TextWriter add) {
    const QString cleaned = QVAddressBookContact::removeInvalidCharactersFromNumber(number);
    // The duplicate test takes the cleaned number without the prefix, because internationalDigits
    // adds the prefix itself.
    if (cleaned.isEmpty() || holdsNumber(contact, cleaned))
        return;
    (contact.*add)(addCountryPrefixIfNorwegianNumber(cleaned));
}

bool ContactMerger::holdsNumber(const QVAddressBookContact& contact, const QString& cleanedNumber) {
    const QString digits = internationalDigits(cleanedNumber);
    // The contact's own numbers go through internationalDigits as they are stored, while the new
    // number was cleaned first.
    const QStringList held = contact.numbers();
    return std::any_of(held.cbegin(), held.cend(), [&digits](const QString& heldNumber) {
        return internationalDigits(heldNumber) == digits;
    });
}

QString ContactMerger::internationalDigits(const QString& cleanedNumber) {
    // Traced: "22334455" becomes "+4722334455" and then "4722334455"; "+4722334455" loses its "+";
    // "004722334455" has twelve characters, so it gets no prefix and loses its leading "00". All
    // three end as "4722334455".
    QString digits = addCountryPrefixIfNorwegianNumber(cleanedNumber).remove(QLatin1Char('+'));
    if (digits.startsWith(kInternationalCallPrefix))
        digits.remove(0, kInternationalCallPrefix.size());
    return digits;
}

void ContactMerger::mergeEmail(const QString& email, QVAddressBookContact& contact) {
    if (email.isEmpty() || contact.emails().contains(email, Qt::CaseInsensitive))
        return;
    contact.addEmail(email);
}

void ContactMerger::mergeContactPoints(const QList<ContactPoint>& contactPoints,
                                       QVAddressBookContact& contact, bool asCompany) {
    // Points are handled in list order, and each goes through the same no-duplicate or empty-field
    // rules as the entry's main fields.
    for (const ContactPoint& point : contactPoints) {
        switch (point.type) {
        case ContactPointTypeEmail:
            mergeEmail(point.value, contact);
            break;
        case ContactPointTypeMobilePhone:
            mergeMobileNumber(point.value, contact);
            break;
        case ContactPointTypePhone:
            if (asCompany)
                mergeBusinessNumber(point.value, contact);
            else
                mergeHomeNumber(point.value, contact);
            break;
        case ContactPointTypeWebAddress:
            // A homepage fills only an empty field, so the first web address in the list wins and
            // later ones are dropped.
            mergeHomepage(point.value, contact);
            break;
        default:
            break;
        }
    }
}

void ContactMerger::mergePrivateAddress(const StreetAddress& address, QVAddressBookContact& contact) {
    addAddressIfNone(address, contact, addressbook::kHomeLabel);
}

void ContactMerger::mergeBusinessAddress(const StreetAddress& address, QVAddressBookContact& contact) {
    addAddressIfNone(address, contact, addressbook::kWorkLabel);
}

void ContactMerger::mergeAddress(const QString& street, const QString& houseNumber, const QString& entrance,
                                 const QString& postCode, const QString& postArea,
                                 QVAddressBookContact& contact) {
    AddressTexts address;
    address.street = street;
    address.houseNumber = houseNumber;
    address.entrance = entrance;
    address.postCode = postCode;
    address.postArea = postArea;
    addAddressIfNone(address, contact, addressbook::kHomeLabel);
}

void ContactMerger::addAddressIfNone(const AddressTexts& address, QVAddressBookContact& contact,
                                     const QString& label) {
    // Any existing address blocks the merge, whatever its label, so a person's home address is not
    // added next to an existing work address.
    if (!contact.address().isEmpty())
        return;
    QVAddressBookAddress bookAddress;
    bookAddress.setStreet(addressFromStreet(address.street, address.houseNumber, address.entrance));
    bookAddress.setZip(address.postCode);
    bookAddress.setCity(address.postArea);
    // An entry without any address text would leave a blank address behind.
    if (bookAddress.isEmpty())
        return;
    contact.addAddress(bookAddress, label);
}

QString ContactMerger::addCountryPrefixIfNorwegianNumber(const QString& number) {
    // A number that is not exactly eight characters, or that already begins with "+" or "00", is
    // returned unchanged; for example "12345" stays as it is.
    if (number.size() != kNorwegianNumberLength || Phonenumber::numberIsPrefixed(number))
        return number;
    return kNorwegianCountryCode + number;
}

QString ContactMerger::addressFromStreet(const QString& street, const QString& houseNumber,
                                         const QString& entrance) {
    // Only a null street comes back unchanged. An empty but non-null street still gets the house
    // number, so "" with "5" gives " 5".
    if (street.isNull())
        return street;
    QString text = street;
    if (!houseNumber.isEmpty()) {
        text += QLatin1Char(' ') + houseNumber;
        if (!entrance.isEmpty())
            text += QLatin1Char(' ') + entrance;
    }
    return text;
}

QString ContactMerger::companyNote(const CompanyEntry& company) {
    QString note = titledLine("IndustryTitle", company.businessName) +
                   titledLine("OpeningHoursTitle", company.openingHours) +
                   titledLine("OrganizationNumberTitle", company.organizationNumber);
    // After titled lines the text already ends in a line feed, so this adds a blank line before
    // the info text; with no titled lines the note starts with a line feed.
    if (!company.infoText.isEmpty())
        note += QLatin1Char('\n') + company.infoText;
    return note;
}
