/*
 * Each call opens the address book file, does one thing and closes it when its handle goes out of
 * scope. The path and the access prompt are shared by the process and kept under one mutex. Access
 * is asked of the person only while no answer is stored, and the answer is then saved.
 */
#include "AddressBookStore.h"

#include <QMutex>
#include <QStandardPaths>

#include "platform/foundation/Log.h"

#include "AccessPromptDialog.h"
#include "AddressBookDatabase.h"

namespace addressbook {
namespace {

// Guards both the path override and the prompt.
QMutex s_mutex;
QString s_pathOverride;
AddressBookStore::AccessPrompt s_prompt;

std::unique_ptr<AddressBookDatabase> openDatabase(foundation::Error* error) {
    return AddressBookDatabase::open(AddressBookStore::databasePath(), error);
}

} // namespace

// An empty override falls back to addressbook.sqlite in the app's writable data folder.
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

// Nothing, with the error, when the file cannot be opened or the setting cannot be read.
std::optional<AuthorizationStatus> AddressBookStore::authorizationStatus(foundation::Error* error) {
    const std::unique_ptr<AddressBookDatabase> database = openDatabase(error);
    return database ? database->authorizationStatus(error) : std::nullopt;
}

void AddressBookStore::requestAccess(const AccessCompletion& completion) {
    foundation::Error error;
    const std::optional<AuthorizationStatus> status = authorizationStatus(&error);
    if (!status) {
        completion(false, error);
        return;
    }
    // A stored answer is returned without prompting; a denied one gives false with no error.
    if (*status != AuthorizationStatus::NotDetermined) {
        completion(*status == AuthorizationStatus::Authorized, std::nullopt);
        return;
    }
    // Saving the answer opens the file again; if that fails, the completion gets false with the
    // error, even when the person granted access.
    accessPrompt()([completion](bool granted) {
        foundation::Error error;
        if (setAuthorizationStatus(granted ? AuthorizationStatus::Authorized : AuthorizationStatus::Denied,
                                   &error))
            completion(granted, std::nullopt);
        else
            completion(false, error);
    });
}

bool AddressBookStore::setAuthorizationStatus(AuthorizationStatus status, foundation::Error* error) {
    const std::unique_ptr<AddressBookDatabase> database = openDatabase(error);
    return database && database->setAuthorizationStatus(status, error);
}

// Forgetting the stored answer makes the next requestAccess prompt again; a failure is only
// logged.
void AddressBookStore::configureFromArguments(const QStringList& arguments) {
    if (!arguments.contains(kResetAccessArgument))
        return;
    foundation::Error error;
    if (!setAuthorizationStatus(AuthorizationStatus::NotDetermined, &error))
        QV_LOG_ERROR(
            nullptr,
            QStringLiteral("The contacts access could not be reset: %1").arg(error.localizedDescription()));
}

void AddressBookStore::setAccessPrompt(AccessPrompt prompt) {
    QMutexLocker lock(&s_mutex);
    s_prompt = std::move(prompt);
}

// Returns a copy taken under the lock, so the caller runs the prompt without holding it; with none
// set, it falls back to AccessPromptDialog::ask.
AddressBookStore::AccessPrompt AddressBookStore::accessPrompt() {
    QMutexLocker lock(&s_mutex);
    return s_prompt ? s_prompt : &AccessPromptDialog::ask;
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
