#pragma once

// Copies a directory entry into an address-book contact by one fixed set of rules: nothing the contact
// already holds is overwritten, numbers and e-mail addresses already there are not added twice, Norwegian
// eight-digit numbers without an international prefix get the country code, and a company's facts go into the
// note. Nothing is saved: the changes stay pending in the contact's address book until the contact editor
// saves them or the caller reverts. Failed single writes are ignored. GUI thread only.

#include <optional>

#include <QList>
#include <QString>

#include "client/model/ContactPoint.h"
#include "client/model/StreetAddress.h"
#include "lib/QVAddressBookContact.h"

class CompanyEntry;
class Entry;
class PersonEntry;

class ContactMerger {
public:
    ContactMerger() = delete;

    // Merges a person, a company or a place; does nothing without a contact or an entry.
    static void mergeContact(const std::optional<QVAddressBookContact>& contact, const Entry* entry);

    // Single values are written only into an empty field, and only when there is something to write.
    static void mergeFirstName(const QString& firstName, QVAddressBookContact& contact);
    static void mergeLastName(const QString& lastName, QVAddressBookContact& contact);
    static void mergeOrganization(const QString& organization, QVAddressBookContact& contact);
    static void mergeHomepage(const QString& homepage, QVAddressBookContact& contact);
    static void mergeNote(const QString& note, QVAddressBookContact& contact);

    // A number is added, cleaned and with the country code when it is a Norwegian eight-digit one, unless the
    // contact holds the same number: the same digits once national numbers have their country code.
    static void mergeMobileNumber(const QString& number, QVAddressBookContact& contact);
    static void mergeHomeNumber(const QString& number, QVAddressBookContact& contact);
    static void mergeBusinessNumber(const QString& number, QVAddressBookContact& contact);
    // Added unless the contact holds the same address, ignoring case.
    static void mergeEmail(const QString& email, QVAddressBookContact& contact);
    // E-mails, mobile numbers, other phone numbers (work for a company, home for a person) and home pages;
    // other kinds are ignored.
    static void mergeContactPoints(const QList<ContactPoint>& contactPoints, QVAddressBookContact& contact,
                                   bool asCompany);

    // An address is added only to a contact without any postal address, and only when the entry has some
    // address text: home for a person or a place, work for a company.
    static void mergePrivateAddress(const StreetAddress& address, QVAddressBookContact& contact);
    static void mergeBusinessAddress(const StreetAddress& address, QVAddressBookContact& contact);
    static void mergeAddress(const QString& street, const QString& houseNumber, const QString& entrance,
                             const QString& postCode, const QString& postArea, QVAddressBookContact& contact);

    // "+47" in front of a number of exactly eight characters that does not begin with "+" or "00"; any
    // other number as it is.
    static QString addCountryPrefixIfNorwegianNumber(const QString& number);
    // "Storgata 1 B": the entrance only with a house number; null for a null street.
    static QString addressFromStreet(const QString& street, const QString& houseNumber,
                                     const QString& entrance);

private:
    using TextGetter = QString (QVAddressBookContact::*)() const;
    using TextWriter = QVAddressBookContact::WriteResult (QVAddressBookContact::*)(const QString&);

    static void mergePerson(const PersonEntry& person, QVAddressBookContact& contact);
    static void mergeCompany(const CompanyEntry& company, QVAddressBookContact& contact);
    static void mergeSingleValue(const QString& value, QVAddressBookContact& contact, TextGetter current,
                                 TextWriter write);
    static void mergeNumber(const QString& number, QVAddressBookContact& contact, TextWriter add);
    static bool holdsNumber(const QVAddressBookContact& contact, const QString& cleanedNumber);
    // The digits of the number as dialled from abroad: "22 33 44 55", "+4722334455" and "004722334455"
    // agree.
    static QString internationalDigits(const QString& cleanedNumber);
    static void addAddressIfNone(const AddressTexts& address, QVAddressBookContact& contact,
                                 const QString& label);
    // The industry, opening hours and organisation number, one titled line each, then the info text.
    static QString companyNote(const CompanyEntry& company);
};
