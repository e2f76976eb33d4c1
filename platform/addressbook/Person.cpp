/*
 * Keeps one person record as two copies of its fields: what its address book last read or saved,
 * and what it reads now. The setters change only the current copy, after checking that the value
 * is of the property's kind; AddressBook, as a friend, handles ids, membership and saving.
 */
#include "Person.h"

#include "AddressBookError.h"

namespace addressbook {
namespace {

foundation::Error wrongKind(const char* what) {
    return addressBookError(
        AddressBookErrorCode::OperationNotPermitted,
        QStringLiteral("The value is not of the property's kind: %1").arg(QLatin1String(what)));
}

} // namespace

// Both copies start equal, so a record that was read shows no unsaved changes.
Person::Person(qint64 recordId, qint64 sourceId, const PersonData& saved)
    : m_recordId(recordId)
    , m_sourceId(sourceId)
    , m_saved(saved)
    , m_current(saved) {}

std::shared_ptr<Person> Person::create(qint64 sourceId) {
    // The invalid record id makes hasUnsavedChanges true until the address book saves the record.
    return std::shared_ptr<Person>(new Person(kInvalidRecordId, sourceId, PersonData()));
}

std::shared_ptr<Person> Person::detachedCopy() const {
    // m_inAddressBook is not copied and stays false, while the id, the source and both copies
    // carry over, so hasUnsavedChanges gives the same answer for the copy.
    std::shared_ptr<Person> copy(new Person(m_recordId, m_sourceId, m_saved));
    copy->m_current = m_current;
    return copy;
}

std::optional<foundation::Error> Person::setText(Property property, const QString& text) {
    if (!isTextProperty(property))
        return wrongKind("a text for a multi-value property");
    m_current.setText(property, text);
    return std::nullopt;
}

std::optional<foundation::Error> Person::setMultiValue(Property property, const MultiValue& values) {
    // PersonData refuses a text property here as well, so this also covers the case setText checks
    // itself.
    if (!m_current.setMultiValue(property, values))
        return wrongKind("a multi-value of the wrong value type");
    return std::nullopt;
}

std::optional<foundation::Error> Person::removeValue(Property property) {
    // An empty text or an empty list is stored as no value at all, so either one removes the
    // property.
    if (isTextProperty(property))
        return setText(property, QString());
    return setMultiValue(property, MultiValue());
}

} // namespace addressbook
