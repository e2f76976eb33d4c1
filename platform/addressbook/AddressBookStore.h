#pragma once

// The one address-book store of the app: where its database lives, whether the app may use it
// (asked once through the access prompt, then remembered in the store until the settings page
// changes it or a start with "--reset-contacts-access" forgets it) and its sources. Any thread;
// the access prompt's answer may come on any thread.

#include <functional>
#include <optional>

#include <QString>
#include <QStringList>

#include "platform/foundation/Error.h"

#include "AuthorizationStatus.h"

namespace addressbook {

class AddressBookStore {
public:
    using AccessAnswer = std::function<void(bool granted)>;
    // Asks the user and calls the answer once: the platform's AccessPromptDialog, or a test's own.
    using AccessPrompt = std::function<void(AccessAnswer answer)>;
    // Whether access is granted, with the error when the store could not be read or the answer
    // not be remembered (access is then not granted).
    using AccessCompletion = std::function<void(bool granted, const std::optional<foundation::Error>& error)>;

    // "addressbook.sqlite" in the app's data location, unless a path was set.
    static QString databasePath();
    // Tests use a store of their own; an empty path restores the default.
    static void setDatabasePath(const QString& path);

    // The answer remembered; nothing, with the error, while the store cannot be read, which tells
    // nothing of whether the user was asked.
    static std::optional<AuthorizationStatus> authorizationStatus(foundation::Error* error = nullptr);
    // Calls the completion with the remembered answer, or prompts and remembers the answer. A store
    // that cannot be read (damaged, or no address book) refuses access with its error and is neither
    // prompted for nor written.
    static void requestAccess(const AccessCompletion& completion);
    // Remembers an answer as the user gives it in the settings page; NotDetermined forgets it, so that
    // the next request asks again. The contacts stay. False, with the error, when the store cannot
    // be read or written.
    static bool setAuthorizationStatus(AuthorizationStatus status, foundation::Error* error = nullptr);
    // At start: the command line's "--reset-contacts-access" forgets the answer.
    static inline const QString kResetAccessArgument = QStringLiteral("--reset-contacts-access");
    static void configureFromArguments(const QStringList& arguments);
    // Installs a prompt of its own (tests); an empty one restores the platform's dialog.
    static void setAccessPrompt(AccessPrompt prompt);
    static AccessPrompt accessPrompt();

    // Adds an account's source; its id, or nothing with the error.
    static std::optional<qint64> addSource(const QString& name, qint64 type,
                                           foundation::Error* error = nullptr);
    // Removes a source with its people; the default source moves to the first remaining one.
    static bool removeSource(qint64 sourceId, foundation::Error* error = nullptr);
};

} // namespace addressbook
