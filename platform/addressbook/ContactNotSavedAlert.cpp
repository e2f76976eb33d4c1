/*
 * Turns an address-book error into the texts of the "contact not saved" alert and shows that
 * alert. Each check matches both the address book's error domain and a code, and any other error
 * falls back to the general store-failure text.
 */
#include "ContactNotSavedAlert.h"

#include "platform/foundation/Strings.h"
#include "platform/ui/AlertView.h"

#include "AddressBookError.h"

using foundation::Strings;

namespace addressbook {
namespace {

// The domain is checked too, so an equal code number from another domain does not match.
bool hasCode(const foundation::Error& error, AddressBookErrorCode code) {
    return error.isOfDomain(kAddressBookErrorDomain) && error.isOfCode(qint64(code));
}

} // namespace

QString ContactNotSavedAlert::title() {
    return Strings::localized("ContactNotSavedTitle");
}

QString ContactNotSavedAlert::message(const foundation::Error& error) {
    if (hasCode(error, AddressBookErrorCode::DiskFull))
        return Strings::localized("ContactNotSavedDiskFull");
    if (hasCode(error, AddressBookErrorCode::ReadOnly))
        return Strings::localized("ContactNotSavedReadOnly");
    // Any error that is neither DiskFull nor ReadOnly, including errors of other domains, lands
    // here.
    return Strings::localized("ContactNotSavedStoreFailed");
}

bool ContactNotSavedAlert::isStorageError(const foundation::Error& error) {
    return hasCode(error, AddressBookErrorCode::DiskFull) || hasCode(error, AddressBookErrorCode::ReadOnly);
}

void ContactNotSavedAlert::show(const foundation::Error& error) {
    (new ui::AlertView(title(), message(error), QString(), {Strings::localized("Ok")}))->show();
}

} // namespace addressbook
