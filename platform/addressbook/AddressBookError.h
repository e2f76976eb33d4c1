#pragma once

// The errors of the address book: its domain, codes and the error values made from them.

#include "platform/foundation/Error.h"

namespace addressbook {

inline const QString kAddressBookErrorDomain = QStringLiteral("AddressBookErrorDomain");

enum class AddressBookErrorCode {
    OperationNotPermitted = 0, // a value of the wrong kind, or a record in the wrong address book
    AccessDenied = 1,
    NotADatabase = 2,       // the file is damaged or no SQLite database
    ForeignDatabase = 3,    // an SQLite database of something else
    StoreFailed = 4,        // the database refused a read or a write
    Conflict = 5,           // another handle saved a change to the same field, or removed the record
    UnreadableContacts = 6, // stored contacts that cannot be read, kept as they are
    DiskFull = 7,           // the disk has no room left for the write
    ReadOnly = 8,           // the file or its folder may not be written
    NoPermission = 9,       // the app may not open the file (its mode or owner); the file is left as it is
    TooManyOpenFiles = 10,  // no file descriptor is left to open the file; the file is left as it is
};

foundation::Error addressBookError(AddressBookErrorCode code, const QString& description);
// Whether the error is the address book's of that code.
bool isAddressBookError(const foundation::Error& error, AddressBookErrorCode code);

} // namespace addressbook
