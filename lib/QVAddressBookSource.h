#pragma once

// One address-book source (local, Exchange and so on) with its display texts and whether the
// app may write people into it. Used by the thread of the address book it came from.

#include <memory>

#include "platform/addressbook/Source.h"

namespace addressbook {
class Person;
}

class QVAddressBookSource {
public:
    explicit QVAddressBookSource(addressbook::Source recordRef);
    static QVAddressBookSource sourceWithRef(const addressbook::Source& recordRef) {
        return QVAddressBookSource(recordRef);
    }

    QString name() const { return m_recordRef.name(); }
    qint64 type() const { return m_recordRef.type(); }
    // "Lokal", "Exchange" or "MobileMe" for the types 0, 1 and 2; empty for any other type.
    QString typeDescription() const;
    // The name unless it is empty, else the type's description.
    QString nameOrType() const;
    bool isLocal() const { return type() == addressbook::kSourceTypeLocal; }
    // False for an unnamed CardDAV source and for searchable (read-only) sources.
    bool isWritable() const;
    // A new person made by the source, owned by the caller and not yet in an address book.
    std::shared_ptr<addressbook::Person> createPerson() const { return m_recordRef.createPerson(); }

    const addressbook::Source& recordRef() const { return m_recordRef; }

private:
    addressbook::Source m_recordRef;
};
