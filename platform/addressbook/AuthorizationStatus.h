#pragma once

// Whether the app may use the address book: asked once, then remembered by the store.

namespace addressbook {

enum class AuthorizationStatus {
    NotDetermined,
    Denied,
    Authorized,
};

} // namespace addressbook
