/*
 * Makes and tests address book errors, each code kept as its integer in the address book's domain.
 */
#include "AddressBookError.h"

namespace addressbook {

foundation::Error addressBookError(AddressBookErrorCode code, const QString& description) {
    return foundation::Error::withDescription(kAddressBookErrorDomain, static_cast<qint64>(code),
                                              description);
}

// Another domain's error with the same number does not match.
bool isAddressBookError(const foundation::Error& error, AddressBookErrorCode code) {
    return error.isOfDomain(kAddressBookErrorDomain) && error.isOfCode(static_cast<qint64>(code));
}

} // namespace addressbook
