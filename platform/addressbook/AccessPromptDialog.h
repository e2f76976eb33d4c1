#pragma once

// The platform's question whether the app may use the address book, as the system asks it the
// first time an app wants the contacts: an alert in the key window naming the app, with the
// buttons "Ikke tillat" and "OK". The store's access prompt unless another is installed. Asked from
// any thread; the alert shows on the GUI thread, and the answer comes from there once a button is
// tapped.

#include <QString>

#include "AddressBookStore.h"

namespace addressbook {

class AccessPromptDialog {
public:
    static constexpr int kDenyButton = 0;
    static constexpr int kAllowButton = 1;

    static void ask(const AddressBookStore::AccessAnswer& answer);
    // The question, with the app's display name.
    static QString title();
};

} // namespace addressbook
