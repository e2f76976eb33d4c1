#pragma once

// Whether the app may use the address book: asked once, then remembered by the store.

#include <QString>

namespace addressbook {

enum class AuthorizationStatus {
    NotDetermined,
    Denied,
    Authorized,
};

// Posted through foundation::NotificationCenter::defaultCenter() when the user changes the answer
// in the app's settings page.
inline const QString kAuthorizationStatusDidChangeNotification =
    QStringLiteral("AddressBookAuthorizationStatusDidChange");

} // namespace addressbook
