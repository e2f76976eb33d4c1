#pragma once

// One person record of the address book. A record made by create() belongs to no address book
// until AddressBook::addRecord; its record id stays kInvalidRecordId until its address book saves.
// Changes stay in the record until its address book saves or reverts them. A record is used by
// one thread at a time, together with its address book.

#include <memory>
#include <optional>

#include "platform/foundation/Error.h"

#include "PersonData.h"

namespace addressbook {

inline constexpr qint64 kInvalidRecordId = -1;

class Person {
public:
    // A new, empty person of a source; kInvalidRecordId means the default source of the book
    // it is added to.
    static std::shared_ptr<Person> create(qint64 sourceId = kInvalidRecordId);
    // A copy of the record as it reads now, with its id and source but in no address book: another
    // thread may read the copy while this record goes on with its address book.
    std::shared_ptr<Person> detachedCopy() const;

    qint64 recordId() const { return m_recordId; }
    qint64 sourceId() const { return m_sourceId; }

    QString text(Property property) const { return m_current.text(property); }
    std::optional<MultiValue> multiValue(Property property) const { return m_current.multiValue(property); }
    QByteArray imageData() const { return m_current.imageData(); }
    bool hasImageData() const { return !m_current.imageData().isEmpty(); }
    QString compositeName() const { return m_current.compositeName(); }
    const PersonData& data() const { return m_current; }

    // Each setter refuses, with an error and without change, a value of the wrong kind.
    std::optional<foundation::Error> setText(Property property, const QString& text);
    std::optional<foundation::Error> setMultiValue(Property property, const MultiValue& values);
    std::optional<foundation::Error> removeValue(Property property);
    void setImageData(const QByteArray& pngData) { m_current.setImageData(pngData); }

    bool isInAddressBook() const { return m_inAddressBook; }
    // Whether the record differs from what its address book last read or saved.
    bool hasUnsavedChanges() const { return m_recordId == kInvalidRecordId || m_current != m_saved; }

private:
    friend class AddressBook;

    Person(qint64 recordId, qint64 sourceId, const PersonData& saved);

    qint64 m_recordId;
    qint64 m_sourceId;
    PersonData m_saved;
    PersonData m_current;
    bool m_inAddressBook = false;
};

} // namespace addressbook
