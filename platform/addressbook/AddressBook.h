#pragma once

// A handle on the address book. It sees the store as it was when the handle was made, plus its
// own unsaved changes: records added and changes made to its records stay in the handle until
// save() writes them all in one transaction or revert() drops them. It holds the store open only
// while it reads it and while it saves: a connection left open since the store could not be written
// would keep every other from writing. A handle and the records taken from it are used by one
// thread at a time; handles on different threads work at once.

#include <memory>
#include <optional>

#include <QList>

#include "platform/foundation/Error.h"

#include "Person.h"
#include "Source.h"

namespace addressbook {

class AddressBookDatabase;

class AddressBook {
public:
    // A handle on the store of AddressBookStore; nothing, with the error, when access is not
    // authorised or the store cannot be read. A stored contact that cannot be read (a damaged file)
    // is left out of the handle and so kept in the store as it is: no save writes or removes it.
    static std::shared_ptr<AddressBook> create(foundation::Error* error = nullptr);
    ~AddressBook();
    Q_DISABLE_COPY_MOVE(AddressBook)

    // The stored contacts this handle could not read, when it is the first handle of the run to find
    // them (the damage is logged and reported once); nothing otherwise.
    const std::optional<foundation::Error>& damage() const { return m_damage; }

    const QList<Source>& sources() const { return m_sources; }
    // New people without a source go here; nothing when the store has no source.
    std::optional<Source> defaultSource() const;

    // Every person, in the order they were stored; people added since come last.
    QList<std::shared_ptr<Person>> people() const { return m_people; }
    QList<std::shared_ptr<Person>> peopleInSource(const Source& source) const;
    std::shared_ptr<Person> personWithId(qint64 recordId) const;

    // Adds a new person (unsaved until save()); refused for a person already in an address book
    // or of a source this address book does not have.
    std::optional<foundation::Error> addRecord(const std::shared_ptr<Person>& person);

    bool hasUnsavedChanges() const;
    // Writes every unsaved change in one transaction; on failure nothing is written and the
    // changes stay unsaved. New people get their record ids here. A changed person has only the
    // fields changed through this handle written, onto the record as it is stored now (the lines
    // of its card that hold no changed field stay as stored, those it cannot read too), and then
    // holds that record; when another handle saved a change to one of those fields since this
    // handle read it, the save fails with a conflict.
    std::optional<foundation::Error> save();
    // Drops every unsaved change; people added since the last save leave the address book.
    void revert();

private:
    struct StoredRecord {
        qint64 recordId;
        PersonData data;
    };

    AddressBook(QString databasePath, QList<Source> sources, qint64 defaultSourceId);

    // Writes a new or changed person inside the save's transaction; what the store now holds.
    static std::optional<StoredRecord> write(AddressBookDatabase& database, const Person& person,
                                             foundation::Error* error);

    bool hasSource(qint64 sourceId) const;

    QString m_databasePath;
    QList<Source> m_sources;
    qint64 m_defaultSourceId;
    QList<std::shared_ptr<Person>> m_people;
    std::optional<foundation::Error> m_damage;
};

} // namespace addressbook
