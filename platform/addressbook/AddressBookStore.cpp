#include "AddressBookStore.h"

#include <QMutex>
#include <QStandardPaths>

#include "AddressBookDatabase.h"

namespace addressbook {
namespace {

QMutex s_mutex;
QString s_pathOverride;
AddressBookStore::AccessPrompt s_prompt;

std::unique_ptr<AddressBookDatabase> openDatabase(foundation::Error* error) {
    return AddressBookDatabase::open(AddressBookStore::databasePath(), error);
}

} // namespace

QString AddressBookStore::databasePath() {
    QMutexLocker lock(&s_mutex);
    if (!s_pathOverride.isEmpty())
        return s_pathOverride;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/addressbook.sqlite");
}

void AddressBookStore::setDatabasePath(const QString& path) {
    QMutexLocker lock(&s_mutex);
    s_pathOverride = path;
}

AuthorizationStatus AddressBookStore::authorizationStatus() {
    const std::unique_ptr<AddressBookDatabase> database = openDatabase(nullptr);
    return database ? database->authorizationStatus() : AuthorizationStatus::NotDetermined;
}

void AddressBookStore::requestAccess(const AccessAnswer& completion) {
    const AuthorizationStatus status = authorizationStatus();
    if (status != AuthorizationStatus::NotDetermined) {
        completion(status == AuthorizationStatus::Authorized);
        return;
    }
    const AccessPrompt prompt = accessPrompt();
    if (!prompt) {
        completion(false);
        return;
    }
    prompt([completion](bool granted) {
        if (const std::unique_ptr<AddressBookDatabase> database = openDatabase(nullptr))
            database->setAccessGranted(granted, nullptr);
        completion(granted);
    });
}

void AddressBookStore::setAccessPrompt(AccessPrompt prompt) {
    QMutexLocker lock(&s_mutex);
    s_prompt = std::move(prompt);
}

AddressBookStore::AccessPrompt AddressBookStore::accessPrompt() {
    QMutexLocker lock(&s_mutex);
    return s_prompt;
}

std::optional<qint64> AddressBookStore::addSource(const QString& name, qint64 type,
                                                  foundation::Error* error) {
    const std::unique_ptr<AddressBookDatabase> database = openDatabase(error);
    return database ? database->addSource(name, type, error) : std::nullopt;
}

bool AddressBookStore::removeSource(qint64 sourceId, foundation::Error* error) {
    const std::unique_ptr<AddressBookDatabase> database = openDatabase(error);
    return database && database->removeSource(sourceId, error);
}

} // namespace addressbook
