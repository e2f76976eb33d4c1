#pragma once

// One address-book person with typed getters and setters for the fields the app reads and
// writes. Copies share the same record. Changes stay unsaved in the record's address book
// until its QVAddressBookHelper saves them. Used by the thread of that address book only.

#include <memory>
#include <optional>

#include <QImage>
#include <QStringList>
#include <QVariantList>

#include "platform/addressbook/Person.h"
#include "platform/foundation/Error.h"

#include "QVAddressBookAddress.h"

class QVAddressBookSource;

class QVAddressBookContact {
public:
    using Property = addressbook::Property;
    using WriteResult = std::optional<foundation::Error>; // the error of a change, nothing when it succeeded

    explicit QVAddressBookContact(std::shared_ptr<addressbook::Person> recordRef);
    // A new person of the default source, or of the given source; not yet in an address book.
    static QVAddressBookContact newPersonInDefaultSource();
    static QVAddressBookContact newPersonInSource(const QVAddressBookSource& source);

    // Texts are trimmed of leading and trailing blanks and tabs; null when unset.
    qint64 recordId() const { return m_recordRef->recordId(); }
    QString firstName() const { return stringForProperty(Property::FirstName); }
    QString lastName() const { return stringForProperty(Property::LastName); }
    QString organization() const { return stringForProperty(Property::Organization); }
    QString note() const { return stringForProperty(Property::Note); }
    QString compositeName() const;
    QString homepage() const { return firstValueInMultiStringProperty(Property::Url); }
    // Every phone number, cleaned, in the record's order; empty when the person has none.
    QStringList numbers() const;
    QString numbersListAsString() const { return numbers().join(QLatin1Char(',')); }
    // The first phone number with that label, cleaned; null when none.
    QString mobileNumber() const { return numberWithLabel(addressbook::kMobileLabel); }
    QString homeNumber() const { return numberWithLabel(addressbook::kHomeLabel); }
    QString workNumber() const { return numberWithLabel(addressbook::kWorkLabel); }
    QStringList emails() const;
    QString emailsListAsString() const { return emails().join(QLatin1Char(',')); }
    QVariantList imHandles() const { return multiValuesForProperty(Property::InstantMessage); }
    // True when an instant-message handle belongs to the social network's service.
    bool isFromSocialService() const;
    // The first postal address, whatever its label; an empty address when there is none.
    QVAddressBookAddress address() const;
    bool hasImage() const { return m_recordRef->hasImageData(); }

    WriteResult setFirstName(const QString& text) { return setString(text, Property::FirstName); }
    WriteResult setLastName(const QString& text) { return setString(text, Property::LastName); }
    WriteResult setOrganization(const QString& text) { return setString(text, Property::Organization); }
    WriteResult setNote(const QString& text) { return setString(text, Property::Note); }
    // Adds a URL with the home-page label.
    WriteResult setHomepage(const QString& url);
    WriteResult addMobileNumber(const QString& number);
    WriteResult addHomeNumber(const QString& number);
    WriteResult addWorkNumber(const QString& number);
    WriteResult deleteNumbers() { return m_recordRef->removeValue(Property::Phone); }
    // Adds an e-mail address with the work label.
    WriteResult addEmail(const QString& email);
    // Adds a postal address made of the address's non-empty fields.
    WriteResult addAddress(const QVAddressBookAddress& address, const QString& label);
    WriteResult addHomeAddress(const QVAddressBookAddress& address);
    WriteResult addWorkAddress(const QVAddressBookAddress& address);
    // Stores the image as PNG; nothing happens, and no error, when it gives no PNG data.
    WriteResult setImage(const QImage& image);

    QString stringForProperty(Property property) const;
    WriteResult setString(const QString& text, Property property);
    // The property's values; empty when it is unset.
    QVariantList multiValuesForProperty(Property property) const;
    // The value of the first entry whose label equals the key exactly; invalid when none.
    QVariant firstValueWithKey(const QString& key, Property property) const;
    QString firstValueInMultiStringProperty(Property property) const;
    // Appends the value with the label to the property's values.
    WriteResult addValue(const QVariant& value, const QString& label, Property property);

    // Keeps only "+0123456789"; a null number stays null.
    static QString removeInvalidCharactersFromNumber(const QString& number);

    const std::shared_ptr<addressbook::Person>& recordRef() const { return m_recordRef; }

private:
    QString numberWithLabel(const QString& label) const;

    std::shared_ptr<addressbook::Person> m_recordRef;
};
