/*
 * Wraps a shared Person record and turns its properties into plain strings, lists and addresses.
 * Reads trim single texts and drop invalid entries from multi-valued properties. Writes append a
 * labelled value to a property's list and store the whole list back. Copies of a contact share one
 * record through the shared pointer, so a write through one copy is seen through all of them.
 */
#include "QVAddressBookContact.h"

#include <QBuffer>

#include "QVAddressBookSource.h"
#include "QVString.h"

using namespace addressbook;

namespace {

// A null text is returned untouched, which keeps null apart from empty for callers.
QString trimmed(const QString& text) {
    return text.isNull() ? text : QVString::trimWhitespaces(text);
}

} // namespace

QVAddressBookContact::QVAddressBookContact(std::shared_ptr<Person> recordRef)
    : m_recordRef(std::move(recordRef)) {}

QVAddressBookContact QVAddressBookContact::newPersonInDefaultSource() {
    return QVAddressBookContact(Person::create());
}

QVAddressBookContact QVAddressBookContact::newPersonInSource(const QVAddressBookSource& source) {
    return QVAddressBookContact(source.createPerson());
}

QString QVAddressBookContact::compositeName() const {
    return trimmed(m_recordRef->compositeName());
}

QStringList QVAddressBookContact::numbers() const {
    QStringList numbers;
    // Each number keeps only its digits and plus signs, so "+47 22 33-44 55" becomes
    // "+4722334455".
    for (const QVariant& number : multiValuesForProperty(Property::Phone))
        numbers.append(removeInvalidCharactersFromNumber(number.toString()));
    return numbers;
}

QStringList QVAddressBookContact::emails() const {
    QStringList emails;
    for (const QVariant& email : multiValuesForProperty(Property::Email))
        emails.append(email.toString());
    return emails;
}

bool QVAddressBookContact::isFromSocialService() const {
    const QVariantList handles = imHandles();
    // A handle that is not a map converts to an empty map and never matches.
    return std::any_of(handles.cbegin(), handles.cend(), [](const QVariant& handle) {
        return handle.toMap().value(kInstantMessageServiceKey).toString() == kInstantMessageServiceFacebook;
    });
}

QVAddressBookAddress QVAddressBookContact::address() const {
    // Only the first address is read. With none, every field reads as a null string, so the
    // result's isEmpty is true.
    const QVariantMap fields = multiValuesForProperty(Property::Address).value(0).toMap();
    QVAddressBookAddress address;
    address.setStreet(fields.value(kAddressStreetKey).toString());
    address.setCity(fields.value(kAddressCityKey).toString());
    address.setZip(fields.value(kAddressZipKey).toString());
    address.setCountry(fields.value(kAddressCountryKey).toString());
    return address;
}

QVAddressBookContact::WriteResult QVAddressBookContact::setHomepage(const QString& url) {
    return addValue(url, kHomePageLabel, Property::Url);
}

QVAddressBookContact::WriteResult QVAddressBookContact::addMobileNumber(const QString& number) {
    return addValue(number, kMobileLabel, Property::Phone);
}

QVAddressBookContact::WriteResult QVAddressBookContact::addHomeNumber(const QString& number) {
    return addValue(number, kHomeLabel, Property::Phone);
}

QVAddressBookContact::WriteResult QVAddressBookContact::addWorkNumber(const QString& number) {
    return addValue(number, kWorkLabel, Property::Phone);
}

QVAddressBookContact::WriteResult QVAddressBookContact::addEmail(const QString& email) {
    return addValue(email, kWorkLabel, Property::Email);
}

QVAddressBookContact::WriteResult QVAddressBookContact::addAddress(const QVAddressBookAddress& address,
                                                                   const QString& label) {
    QVariantMap fields;
    const std::pair<const QString&, const QString&> parts[] = {{kAddressStreetKey, address.street()},
                                                               {kAddressCityKey, address.city()},
                                                               {kAddressCountryKey, address.country()},
                                                               {kAddressZipKey, address.zip()}};
    // Null parts are left out of the map, but an empty non-null part is still written.
    for (const auto& [key, value] : parts) {
        if (!value.isNull())
            fields.insert(key, value);
    }
    return addValue(fields, label, Property::Address);
}

QVAddressBookContact::WriteResult QVAddressBookContact::addHomeAddress(const QVAddressBookAddress& address) {
    return addAddress(address, kHomeLabel);
}

QVAddressBookContact::WriteResult QVAddressBookContact::addWorkAddress(const QVAddressBookAddress& address) {
    return addAddress(address, kWorkLabel);
}

QVAddressBookContact::WriteResult QVAddressBookContact::setImage(const QImage& image) {
    QByteArray png;
    // Encodes into memory; a null image, or an encoding that fails or comes out empty, leaves the
    // record's image as it was.
    QBuffer buffer(&png);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG") || png.isEmpty())
        return std::nullopt;
    m_recordRef->setImageData(png);
    return std::nullopt;
}

QString QVAddressBookContact::stringForProperty(Property property) const {
    return trimmed(m_recordRef->text(property));
}

QVAddressBookContact::WriteResult QVAddressBookContact::setString(const QString& text, Property property) {
    return m_recordRef->setText(property, text);
}

QVariantList QVAddressBookContact::multiValuesForProperty(Property property) const {
    QVariantList values;
    // A property the record lacks reads as an empty list. Invalid values are skipped, so positions
    // here need not match the record's.
    for (const LabeledValue& entry : m_recordRef->multiValue(property).value_or(MultiValue())) {
        if (entry.value.isValid())
            values.append(entry.value);
    }
    return values;
}

// Matches the entry's label, not a map key, and returns the first valid match in record order, or
// an invalid QVariant when none matches.
QVariant QVAddressBookContact::firstValueWithKey(const QString& key, Property property) const {
    for (const LabeledValue& entry : m_recordRef->multiValue(property).value_or(MultiValue())) {
        if (entry.label == key && entry.value.isValid())
            return entry.value;
    }
    return {};
}

QString QVAddressBookContact::firstValueInMultiStringProperty(Property property) const {
    return multiValuesForProperty(property).value(0).toString();
}

QVAddressBookContact::WriteResult QVAddressBookContact::addValue(const QVariant& value, const QString& label,
                                                                 Property property) {
    // Reads the list, appends and writes it back with no duplicate check, so adding the same
    // number twice stores two entries. The result is whatever setMultiValue returns.
    MultiValue values = m_recordRef->multiValue(property).value_or(MultiValue());
    values.append({label, value});
    return m_recordRef->setMultiValue(property, values);
}

QString QVAddressBookContact::removeInvalidCharactersFromNumber(const QString& number) {
    if (number.isNull())
        return number;
    // A non-null input always gives a non-null result, so a number with no digits becomes an empty
    // string rather than null.
    QString cleaned = QStringLiteral("");
    for (const QChar c : number) {
        if (c == QLatin1Char('+') || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            cleaned.append(c);
    }
    return cleaned;
}

QString QVAddressBookContact::numberWithLabel(const QString& label) const {
    // With no such label, the invalid QVariant converts to a null string, which comes back null.
    return removeInvalidCharactersFromNumber(firstValueWithKey(label, Property::Phone).toString());
}
