#pragma once

// Owns one address-book handle and creates, lists, finds and saves people through it. Changes
// made through its contacts stay unsaved until saveChanges. The helper, its handle and the
// contacts and sources taken from it are used by one thread at a time.

#include <memory>
#include <optional>

#include <QList>

#include "platform/addressbook/AddressBook.h"
#include "platform/foundation/Error.h"

#include "QVAddressBookContact.h"
#include "QVAddressBookSource.h"

class QVAddressBookHelper {
public:
    // Opens a handle; without access to the address book the helper has none and finds nothing.
    QVAddressBookHelper();

    // A new person of the default source, added to the address book (unsaved); nothing, with the
    // error where one is asked for, when it cannot be added.
    std::optional<QVAddressBookContact> createContact(foundation::Error* error = nullptr);
    // The same in the given source; nothing for no source.
    std::optional<QVAddressBookContact> createContactInSource(const QVAddressBookSource* source,
                                                              foundation::Error* error = nullptr);

    // Saves when there are unsaved changes; the error of the save, or nothing.
    std::optional<foundation::Error> saveChanges();
    bool hasChanges() const;

    QList<QVAddressBookContact> contacts() const;
    // The people of every writable source, in source order, without those of the social network.
    QList<QVAddressBookContact> writableContacts() const;
    // The first contact whose note equals the text exactly.
    std::optional<QVAddressBookContact> contactWithNote(const QString& note) const;
    std::optional<QVAddressBookContact> contactById(qint64 recordId) const;

    QList<QVAddressBookSource> sources() const;
    // The first local source.
    std::optional<QVAddressBookSource> localSource() const;

    // Stored contacts that cannot be read, when this helper's handle is the first of the run to find
    // them; they are left out and never written.
    std::optional<foundation::Error> damage() const;

    const std::shared_ptr<addressbook::AddressBook>& addressBook() const { return m_addressBook; }
    void setAddressBook(std::shared_ptr<addressbook::AddressBook> addressBook);

private:
    std::optional<QVAddressBookContact> addPerson(const std::shared_ptr<addressbook::Person>& person,
                                                  foundation::Error* error);

    std::shared_ptr<addressbook::AddressBook> m_addressBook;
};
