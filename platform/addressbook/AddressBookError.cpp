#include "AddressBookError.h"

namespace addressbook {

foundation::Error addressBookError(AddressBookErrorCode code, const QString& description) {
    return foundation::Error::withDescription(kAddressBookErrorDomain, static_cast<qint64>(code),
                                              description);
}

} // namespace addressbook
