#pragma once

// The alert that tells the person a contact could not be saved, and why: the disk is full, the
// address book may not be written, or the store failed otherwise. Its texts come from the string
// table, so that the app's own alerts can say the same. GUI thread only.

#include <QString>

#include "platform/foundation/Error.h"

namespace addressbook {

class ContactNotSavedAlert {
public:
    static QString title();
    // Why, by the address book's error.
    static QString message(const foundation::Error& error);
    // Whether the error is one of the store's file (full or read-only) rather than of its content.
    static bool isStorageError(const foundation::Error& error);
    // The platform's alert with the title, the reason and one button to close it.
    static void show(const foundation::Error& error);
};

} // namespace addressbook
