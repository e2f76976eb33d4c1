#pragma once

// Scores how much an address-book contact resembles a directory entry: one hit per word of the
// entry's name (three characters or more) found in the contact's name or organisation, and one per
// entry number found among the contact's numbers. Used by the thread of the contact's address book.

#include "lib/QVAddressBookContact.h"

class Entry;

class AddressBookFilteredContact {
public:
    explicit AddressBookFilteredContact(const QVAddressBookContact& contact);

    // Scores a person or a company and keeps the score as hits; any other entry scores 0.
    qint64 getHitsForEntry(const Entry* entry);
    // The name words of three characters or more that occur in the contact's name or organisation,
    // ignoring case.
    qint64 compareNames(const QString& name) const;

    const QVAddressBookContact& contact() const { return m_contact; }
    qint64 hits() const { return m_hits; }

private:
    // The numbers (non-empty ones only) that occur among the contact's numbers.
    qint64 compareNumbers(const QStringList& numbers) const;

    QVAddressBookContact m_contact;
    qint64 m_hits = 0;
};
