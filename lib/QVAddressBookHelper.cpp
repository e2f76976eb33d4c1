/*
 * Gives access to the address book through the one handle in m_addressBook. It wraps each
 * addressbook::Person in a QVAddressBookContact and each Source in a QVAddressBookSource. Every
 * public query checks for a missing handle and answers with nothing or an empty list, so a helper
 * built without access stays usable. Both create methods go through addPerson, which adds the new
 * person unsaved. saveChanges writes only when hasChanges reports pending edits.
 */
#include "QVAddressBookHelper.h"

#include "platform/addressbook/AddressBookError.h"
#include "platform/foundation/Log.h"

using namespace addressbook;

namespace {

// Keeps the people's order; each contact holds the same Person pointer as the list.
QList<QVAddressBookContact> wrapped(const QList<std::shared_ptr<Person>>& people) {
    QList<QVAddressBookContact> contacts;
    contacts.reserve(people.size());
    for (const std::shared_ptr<Person>& person : people)
        contacts.append(QVAddressBookContact(person));
    return contacts;
}

} // namespace

QVAddressBookHelper::QVAddressBookHelper() {
    foundation::Error error;
    // On failure the handle stays null and only the error's text is logged; later calls find
    // nothing.
    m_addressBook = AddressBook::create(&error);
    if (!m_addressBook)
        QV_LOG_ERROR(this, QStringLiteral("No address book: %1").arg(error.localizedDescription()));
}

std::optional<QVAddressBookContact> QVAddressBookHelper::createContact(foundation::Error* error) {
    return addPerson(Person::create(), error);
}

std::optional<QVAddressBookContact>
QVAddressBookHelper::createContactInSource(const QVAddressBookSource* source, foundation::Error* error) {
    // A null source gives nothing and leaves the error untouched, unlike a failed add.
    if (!source)
        return std::nullopt;
    return addPerson(source->createPerson(), error);
}

std::optional<QVAddressBookContact> QVAddressBookHelper::addPerson(const std::shared_ptr<Person>& person,
                                                                   foundation::Error* error) {
    // With no handle the failure is an AccessDenied error made here, so callers take the same
    // error path as for a refused add.
    std::optional<foundation::Error> failure =
        m_addressBook
            ? m_addressBook->addRecord(person)
            : addressBookError(AddressBookErrorCode::AccessDenied, QStringLiteral("No address book"));
    if (!failure)
        return QVAddressBookContact(person);
    // The error is copied only when the caller passed somewhere to put it.
    if (error)
        *error = *failure;
    return std::nullopt;
}

std::optional<foundation::Error> QVAddressBookHelper::saveChanges() {
    // hasChanges is false when there is no handle, so save() is never called on a null pointer.
    if (!hasChanges())
        return std::nullopt;
    return m_addressBook->save();
}

bool QVAddressBookHelper::hasChanges() const {
    return m_addressBook && m_addressBook->hasUnsavedChanges();
}

QList<QVAddressBookContact> QVAddressBookHelper::contacts() const {
    return m_addressBook ? wrapped(m_addressBook->people()) : QList<QVAddressBookContact>();
}

QList<QVAddressBookContact> QVAddressBookHelper::writableContacts() const {
    QList<QVAddressBookContact> writable;
    // sources() is empty when there is no handle, so the loop never dereferences a null
    // m_addressBook.
    for (const QVAddressBookSource& source : sources()) {
        if (!source.isWritable())
            continue;
        for (const QVAddressBookContact& contact :
             wrapped(m_addressBook->peopleInSource(source.recordRef()))) {
            // Contacts with a handle of the social network's service are dropped even from
            // writable sources.
            if (!contact.isFromSocialService())
                writable.append(contact);
        }
    }
    return writable;
}

std::optional<QVAddressBookContact> QVAddressBookHelper::contactWithNote(const QString& note) const {
    // Linear scan, wrapping every person anew on each call; the first match in the address book's
    // order wins.
    for (const QVAddressBookContact& contact : contacts()) {
        if (contact.note() == note)
            return contact;
    }
    return std::nullopt;
}

std::optional<QVAddressBookContact> QVAddressBookHelper::contactById(qint64 recordId) const {
    // Null both when there is no handle and when no person has that id.
    const std::shared_ptr<Person> person = m_addressBook ? m_addressBook->personWithId(recordId) : nullptr;
    if (!person)
        return std::nullopt;
    return QVAddressBookContact(person);
}

QList<QVAddressBookSource> QVAddressBookHelper::sources() const {
    QList<QVAddressBookSource> sources;
    if (!m_addressBook)
        return sources;
    for (const Source& source : m_addressBook->sources())
        sources.append(QVAddressBookSource(source));
    return sources;
}

std::optional<QVAddressBookSource> QVAddressBookHelper::localSource() const {
    for (const QVAddressBookSource& source : sources()) {
        if (source.isLocal())
            return source;
    }
    return std::nullopt;
}

std::optional<foundation::Error> QVAddressBookHelper::damage() const {
    return m_addressBook ? m_addressBook->damage() : std::nullopt;
}

void QVAddressBookHelper::setAddressBook(std::shared_ptr<AddressBook> addressBook) {
    // Contacts taken earlier keep their own Person pointers and are not moved to the new handle.
    m_addressBook = std::move(addressBook);
}
