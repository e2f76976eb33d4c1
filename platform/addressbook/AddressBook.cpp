#include "AddressBook.h"

#include <algorithm>

#include "platform/foundation/Log.h"

#include "AddressBookDatabase.h"
#include "AddressBookError.h"
#include "AddressBookStore.h"
#include "VCard.h"

namespace addressbook {

AddressBook::AddressBook(std::unique_ptr<AddressBookDatabase> database, QList<Source> sources,
                         qint64 defaultSourceId)
    : m_database(std::move(database))
    , m_sources(std::move(sources))
    , m_defaultSourceId(defaultSourceId) {}

AddressBook::~AddressBook() = default;

std::shared_ptr<AddressBook> AddressBook::create(foundation::Error* error) {
    std::unique_ptr<AddressBookDatabase> database =
        AddressBookDatabase::open(AddressBookStore::databasePath(), error);
    if (!database)
        return nullptr;
    if (database->authorizationStatus() != AuthorizationStatus::Authorized) {
        if (error)
            *error = addressBookError(AddressBookErrorCode::AccessDenied,
                                      QStringLiteral("The app may not use the address book"));
        return nullptr;
    }
    const auto snapshot = database->readSnapshot(error);
    if (!snapshot)
        return nullptr;
    QList<Source> sources;
    for (const AddressBookDatabase::SourceRow& row : snapshot->sources)
        sources.append(Source(row.id, row.name, row.type));
    std::shared_ptr<AddressBook> book(
        new AddressBook(std::move(database), sources, snapshot->defaultSourceId));
    for (const AddressBookDatabase::ContactRow& row : snapshot->contacts) {
        const std::optional<PersonData> data = VCard::read(row.vcard);
        if (!data) {
            QV_LOG_ERROR(book.get(), QStringLiteral("Contact %1 is no vCard; left out").arg(row.id));
            continue;
        }
        std::shared_ptr<Person> person(new Person(row.id, row.sourceId, *data));
        person->m_inAddressBook = true;
        book->m_people.append(person);
    }
    return book;
}

std::optional<Source> AddressBook::defaultSource() const {
    for (const Source& source : m_sources) {
        if (source.recordId() == m_defaultSourceId)
            return source;
    }
    if (m_sources.isEmpty())
        return std::nullopt;
    return m_sources.first();
}

QList<std::shared_ptr<Person>> AddressBook::peopleInSource(const Source& source) const {
    QList<std::shared_ptr<Person>> people;
    std::copy_if(
        m_people.cbegin(), m_people.cend(), std::back_inserter(people),
        [&source](const std::shared_ptr<Person>& person) { return person->sourceId() == source.recordId(); });
    return people;
}

std::shared_ptr<Person> AddressBook::personWithId(qint64 recordId) const {
    if (recordId == kInvalidRecordId)
        return nullptr;
    const auto found =
        std::find_if(m_people.cbegin(), m_people.cend(), [recordId](const std::shared_ptr<Person>& person) {
            return person->recordId() == recordId;
        });
    return found == m_people.cend() ? nullptr : *found;
}

bool AddressBook::hasSource(qint64 sourceId) const {
    return std::any_of(m_sources.cbegin(), m_sources.cend(),
                       [sourceId](const Source& source) { return source.recordId() == sourceId; });
}

std::optional<foundation::Error> AddressBook::addRecord(const std::shared_ptr<Person>& person) {
    if (!person || person->m_inAddressBook)
        return addressBookError(AddressBookErrorCode::OperationNotPermitted,
                                QStringLiteral("The person is already in an address book"));
    const std::optional<Source> fallback = defaultSource();
    const qint64 sourceId =
        person->m_sourceId == kInvalidRecordId && fallback ? fallback->recordId() : person->m_sourceId;
    if (!hasSource(sourceId))
        return addressBookError(AddressBookErrorCode::OperationNotPermitted,
                                QStringLiteral("The address book has no source %1").arg(sourceId));
    person->m_sourceId = sourceId;
    person->m_inAddressBook = true;
    m_people.append(person);
    return std::nullopt;
}

bool AddressBook::hasUnsavedChanges() const {
    return std::any_of(m_people.cbegin(), m_people.cend(),
                       [](const std::shared_ptr<Person>& person) { return person->hasUnsavedChanges(); });
}

std::optional<foundation::Error> AddressBook::save() {
    QList<std::shared_ptr<Person>> changed;
    QList<AddressBookDatabase::ContactRow> rows;
    for (const std::shared_ptr<Person>& person : std::as_const(m_people)) {
        if (!person->hasUnsavedChanges())
            continue;
        changed.append(person);
        rows.append({person->m_recordId, person->m_sourceId, VCard::write(person->m_current)});
    }
    if (rows.isEmpty())
        return std::nullopt;
    foundation::Error error;
    const std::optional<QList<qint64>> newIds = m_database->writeContacts(rows, &error);
    if (!newIds)
        return error;
    auto nextNewId = newIds->cbegin();
    for (const std::shared_ptr<Person>& person : std::as_const(changed)) {
        if (person->m_recordId == kInvalidRecordId)
            person->m_recordId = *nextNewId++;
        person->m_saved = person->m_current;
    }
    return std::nullopt;
}

void AddressBook::revert() {
    for (const std::shared_ptr<Person>& person : std::as_const(m_people)) {
        if (person->m_recordId == kInvalidRecordId)
            person->m_inAddressBook = false;
        person->m_current = person->m_saved;
    }
    m_people.removeIf([](const std::shared_ptr<Person>& person) { return !person->m_inAddressBook; });
}

} // namespace addressbook
