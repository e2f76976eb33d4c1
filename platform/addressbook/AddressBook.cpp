/*
 * Builds an address-book handle from one read of the store and keeps its sources and people in
 * memory; the database is opened again only in save(). create() checks authorization, reads a
 * snapshot and turns each contact's vCard into a Person, setting aside those that cannot be
 * parsed. save() collects the people with unsaved changes and writes each through write() inside
 * one transaction. It copies the stored ids and data back only after that transaction succeeds. A
 * process-wide set, shared by every handle, keeps each unreadable contact from being reported more
 * than once.
 */
#include "AddressBook.h"

#include <algorithm>

#include <QHash>
#include <QMutex>
#include <QSet>

#include "platform/foundation/Log.h"

#include "AddressBookDatabase.h"
#include "AddressBookError.h"
#include "AddressBookStore.h"
#include "VCard.h"

namespace addressbook {
namespace {

// Guards s_reported, since handles may be created on several threads at once and each create()
// reads and updates it.
QMutex s_reportedMutex;
// By store: the unreadable contacts that handles of this run have reported.
QHash<QString, QSet<qint64>> s_reported;

// The error that reports those of the unreadable contacts that no handle of the run has reported
// yet; from now on they count as reported. Nothing when there are none.
std::optional<foundation::Error> damageToReport(const QString& databasePath,
                                                const QList<qint64>& unreadable) {
    QMutexLocker lock(&s_reportedMutex);
    // Keyed by store path, so an id is tracked per store; operator[] makes an empty set the first
    // time a path is seen.
    QSet<qint64>& reported = s_reported[databasePath];
    QStringList found;
    // For example, unreadable {4, 7} with 7 already reported gives a message listing only 4, and 4
    // joins the set; a second call with {4, 7} returns nothing.
    for (const qint64 recordId : unreadable) {
        if (!reported.contains(recordId)) {
            reported.insert(recordId);
            found.append(QString::number(recordId));
        }
    }
    if (found.isEmpty())
        return std::nullopt;
    return addressBookError(
        AddressBookErrorCode::UnreadableContacts,
        QStringLiteral("The address book is damaged: contacts that cannot be read are kept as they are (%1)")
            .arg(found.join(QStringLiteral(", "))));
}

} // namespace

AddressBook::AddressBook(QString databasePath, QList<Source> sources, qint64 defaultSourceId)
    : m_databasePath(std::move(databasePath))
    , m_sources(std::move(sources))
    , m_defaultSourceId(defaultSourceId) {}

AddressBook::~AddressBook() = default;

std::shared_ptr<AddressBook> AddressBook::create(foundation::Error* error) {
    const QString path = AddressBookStore::databasePath();
    // Each failure below returns nullptr; error is passed on to the database calls, and only the
    // access check writes it here, after checking that it is non-null.
    std::unique_ptr<AddressBookDatabase> database = AddressBookDatabase::open(path, error);
    if (!database)
        return nullptr;
    const std::optional<AuthorizationStatus> status = database->authorizationStatus(error);
    if (!status)
        return nullptr;
    // Any status other than Authorized ends here, not only a denial.
    if (*status != AuthorizationStatus::Authorized) {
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
    // The constructor is private, so make_shared cannot reach it and the handle is built with new.
    std::shared_ptr<AddressBook> book(new AddressBook(path, sources, snapshot->defaultSourceId));
    QList<qint64> unreadable;
    for (const AddressBookDatabase::ContactRow& row : snapshot->contacts) {
        const std::optional<PersonData> data = VCard::read(row.vcard);
        // A contact whose vCard does not parse gets no Person, so no save writes or removes it;
        // only its id is kept, for the report.
        if (!data) {
            unreadable.append(row.id);
            continue;
        }
        std::shared_ptr<Person> person(new Person(row.id, row.sourceId, *data));
        // Marks people read from the store, so addRecord refuses them and revert keeps them.
        person->m_inAddressBook = true;
        book->m_people.append(person);
    }
    // Only the first handle of the run to meet a given unreadable id gets the error and the log
    // line.
    book->m_damage = damageToReport(path, unreadable);
    if (book->m_damage)
        QV_LOG_ERROR(book.get(), book->m_damage->localizedDescription());
    return book;
}

// When no source matches the stored default id, the first source is used: sources 2 and 5 with
// default 9 give 2.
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
    // Unsaved people carry kInvalidRecordId, so without this check the id would match the first of
    // them.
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
    // Only a person without a source takes the default: invalid source with default 3 gives 3,
    // while source 8 stays 8 and must exist.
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
    std::copy_if(m_people.cbegin(), m_people.cend(), std::back_inserter(changed),
                 [](const std::shared_ptr<Person>& person) { return person->hasUnsavedChanges(); });
    if (changed.isEmpty())
        return std::nullopt;
    foundation::Error error;
    // The store is opened only for this save and closed when database goes out of scope, on
    // success or failure.
    const std::unique_ptr<AddressBookDatabase> database = AddressBookDatabase::open(m_databasePath, &error);
    if (!database)
        return error;
    QList<StoredRecord> stored;
    // Returning false stops at the first person that cannot be written, with that person's failure
    // left in error.
    const bool written = database->inWriteTransaction(
        [&database, &changed, &stored, &error] {
            for (const std::shared_ptr<Person>& person : std::as_const(changed)) {
                const std::optional<StoredRecord> record = write(*database, *person, &error);
                if (!record)
                    return false;
                stored.append(*record);
            }
            return true;
        },
        &error);
    if (!written)
        return error;
    // Runs only after the transaction succeeded, so on any failure people keep their unsaved
    // state; stored[i] belongs to changed[i] because both lists were filled in the same order.
    for (qsizetype i = 0; i < changed.size(); ++i) {
        changed[i]->m_recordId = stored[i].recordId;
        changed[i]->m_saved = stored[i].data;
        changed[i]->m_current = stored[i].data;
    }
    return std::nullopt;
}

std::optional<AddressBook::StoredRecord> AddressBook::write(AddressBookDatabase& database,
                                                            const Person& person, foundation::Error* error) {
    // A person never saved is inserted whole as a new card under its source; save gives them the
    // new id.
    if (person.m_recordId == kInvalidRecordId) {
        const std::optional<qint64> recordId =
            database.insertContact(person.m_sourceId, VCard::write(person.m_current), error);
        if (!recordId)
            return std::nullopt;
        return StoredRecord{*recordId, person.m_current};
    }
    // Only the fields this handle changed are written, onto the record as another handle may have
    // saved it since this one read it; the card's other lines stay as they are stored.
    const std::optional<QByteArray> vcard = database.contactVCard(person.m_recordId, error);
    if (!vcard)
        return std::nullopt;
    // The stored card is read again rather than taken from the handle's snapshot, because another
    // handle may have saved it since.
    std::optional<PersonData> record = VCard::read(*vcard);
    if (!record) {
        *error = addressBookError(AddressBookErrorCode::StoreFailed,
                                  QStringLiteral("Contact %1 is stored as no vCard").arg(person.m_recordId));
        return std::nullopt;
    }
    // Applies the difference between m_saved and m_current onto the freshly read record; false
    // means one of those fields changed in the store too.
    if (!record->applyChanges(person.m_saved, person.m_current)) {
        *error = addressBookError(AddressBookErrorCode::Conflict,
                                  QStringLiteral("Another address book changed the same fields of contact %1")
                                      .arg(person.m_recordId));
        return std::nullopt;
    }
    if (!database.updateContact(person.m_recordId, VCard::update(*vcard, *record), error))
        return std::nullopt;
    return StoredRecord{person.m_recordId, *record};
}

// People never saved lose their membership flag and are removed below, so they can be added again;
// stored people only go back to their saved data.
void AddressBook::revert() {
    for (const std::shared_ptr<Person>& person : std::as_const(m_people)) {
        if (person->m_recordId == kInvalidRecordId)
            person->m_inAddressBook = false;
        person->m_current = person->m_saved;
    }
    m_people.removeIf([](const std::shared_ptr<Person>& person) { return !person->m_inAddressBook; });
}

} // namespace addressbook
