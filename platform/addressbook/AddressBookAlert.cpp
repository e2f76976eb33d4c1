#include "AddressBookAlert.h"

#include "platform/foundation/Strings.h"
#include "platform/ui/AlertView.h"

#include "AddressBookError.h"

using foundation::Strings;

namespace addressbook {
namespace {

// The string-table keys of one failure's alert.
struct AlertTexts {
    const char* title;
    const char* diskFull;
    const char* readOnly;
    const char* storeFailed;
};

constexpr AlertTexts kOpeningTexts{"AddressBookNotOpenedTitle", "AddressBookNotOpenedDiskFull",
                                   "AddressBookNotOpenedReadOnly", "AddressBookNotOpenedStoreFailed"};
constexpr AlertTexts kSavingTexts{"ContactNotSavedTitle", "ContactNotSavedDiskFull",
                                  "ContactNotSavedReadOnly", "ContactNotSavedStoreFailed"};

const AlertTexts& textsOf(AddressBookAlert::Failure failure) {
    return failure == AddressBookAlert::Failure::Opening ? kOpeningTexts : kSavingTexts;
}

bool hasCode(const foundation::Error& error, AddressBookErrorCode code) {
    return error.isOfDomain(kAddressBookErrorDomain) && error.isOfCode(qint64(code));
}

} // namespace

QString AddressBookAlert::title(Failure failure) {
    return Strings::localized(textsOf(failure).title);
}

QString AddressBookAlert::message(Failure failure, const foundation::Error& error) {
    const AlertTexts& texts = textsOf(failure);
    if (hasCode(error, AddressBookErrorCode::DiskFull))
        return Strings::localized(texts.diskFull);
    if (hasCode(error, AddressBookErrorCode::ReadOnly))
        return Strings::localized(texts.readOnly);
    return Strings::localized(texts.storeFailed);
}

bool AddressBookAlert::isStorageError(const foundation::Error& error) {
    return hasCode(error, AddressBookErrorCode::DiskFull) || hasCode(error, AddressBookErrorCode::ReadOnly) ||
           hasCode(error, AddressBookErrorCode::StoreFailed);
}

void AddressBookAlert::show(Failure failure, const foundation::Error& error) {
    (new ui::AlertView(title(failure), message(failure, error), QString(), {Strings::localized("Ok")}))
        ->show();
}

} // namespace addressbook
