#pragma once

// The address book's SQLite file: sources, contacts as vCard text and a few settings. Opening
// checks that the file is an address book (or empty, which it then sets up) and never writes
// into a damaged or foreign file. One connection per instance, used by one thread at a time;
// instances on different threads work at once (writers wait for one another).

#include <functional>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/foundation/Error.h"

#include "AuthorizationStatus.h"

struct sqlite3;

namespace addressbook {

class AddressBookDatabase {
public:
    struct SourceRow {
        qint64 id = 0;
        QString name;
        qint64 type = 0;
    };
    struct ContactRow {
        qint64 id = 0;
        qint64 sourceId = 0;
        QByteArray vcard;
    };
    struct Snapshot {
        QList<SourceRow> sources;
        QList<ContactRow> contacts; // in the order they were stored
        qint64 defaultSourceId = 0;
    };

    // Nothing, with the error, when the file cannot be opened, is no address book or is damaged. A
    // file that may not be opened now (no permission, no descriptor left) is left as it is, and the
    // log tells once, while that lasts, what stands in the way and what the person can do.
    static std::unique_ptr<AddressBookDatabase> open(const QString& path, foundation::Error* error);
    ~AddressBookDatabase();
    Q_DISABLE_COPY_MOVE(AddressBookDatabase)

    // Everything as one consistent read.
    std::optional<Snapshot> readSnapshot(foundation::Error* error);
    // Runs the work inside a write transaction: committed when it returns true, else rolled back.
    bool inWriteTransaction(const std::function<bool()>& work, foundation::Error* error);
    // The id of the new contact.
    std::optional<qint64> insertContact(qint64 sourceId, const QByteArray& vcard, foundation::Error* error);
    // The contact's vCard as stored now; nothing, with a conflict, when the contact is gone.
    std::optional<QByteArray> contactVCard(qint64 id, foundation::Error* error);
    bool updateContact(qint64 id, const QByteArray& vcard, foundation::Error* error);

    // Nothing, with the error, when the setting cannot be read.
    std::optional<AuthorizationStatus> authorizationStatus(foundation::Error* error);
    // Remembers the answer; NotDetermined forgets it.
    bool setAuthorizationStatus(AuthorizationStatus status, foundation::Error* error);

    std::optional<qint64> addSource(const QString& name, qint64 type, foundation::Error* error);
    // Removes the source and its contacts; the default moves to the first remaining source.
    bool removeSource(qint64 sourceId, foundation::Error* error);

private:
    explicit AddressBookDatabase(sqlite3* connection);

    static std::unique_ptr<AddressBookDatabase> connect(const QString& path, foundation::Error* error);

    // A null string when the setting is missing; nothing, with the error, when it cannot be read.
    std::optional<QString> setting(const QString& key, foundation::Error* error);
    bool setSetting(const QString& key, const QString& value, foundation::Error* error);
    bool removeSetting(const QString& key, foundation::Error* error);
    bool prepareSchema(foundation::Error* error);
    bool createSchema(foundation::Error* error);
    bool isIntact(foundation::Error* error);
    foundation::Error lastError() const;

    sqlite3* m_connection;
};

} // namespace addressbook
