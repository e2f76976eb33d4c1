#include "AddressBookAlert.h"

#include "platform/foundation/Strings.h"
#include "platform/ui/AlertView.h"

#include "AddressBookError.h"

using foundation::Strings;

namespace addressbook {
namespace {

// The string-table keys of one failure's alert: its title and a reason for each error of the store.
struct AlertTexts {
    const char* title;
    const char* diskFull;
    const char* readOnly;
    const char* damaged; // the file is damaged
    const char* foreign; // the file is a database of something else, or of a newer version
    const char* storeFailed;
};

constexpr AlertTexts kOpeningTexts{"AddressBookNotOpenedTitle",    "AddressBookNotOpenedDiskFull",
                                   "AddressBookNotOpenedReadOnly", "AddressBookNotOpenedDamaged",
                                   "AddressBookNotOpenedForeign",  "AddressBookNotOpenedStoreFailed"};
constexpr AlertTexts kSavingTexts{"ContactNotSavedTitle",    "ContactNotSavedDiskFull",
                                  "ContactNotSavedReadOnly", "ContactNotSavedDamaged",
                                  "ContactNotSavedForeign",  "ContactNotSavedStoreFailed"};
// The access is kept in the address book: a change of it fails as a save does.
constexpr AlertTexts kChangingAccessTexts{"ContactsAccessNotChangedTitle",
                                          kSavingTexts.diskFull,
                                          kSavingTexts.readOnly,
                                          kSavingTexts.damaged,
                                          kSavingTexts.foreign,
                                          kSavingTexts.storeFailed};

// The keys of an alert's title and message.
struct AlertKeys {
    const char* title;
    const char* message;
};

bool hasCode(const foundation::Error& error, AddressBookErrorCode code) {
    return error.isOfDomain(kAddressBookErrorDomain) && error.isOfCode(qint64(code));
}

const char* reasonOf(const AlertTexts& texts, const foundation::Error& error) {
    if (hasCode(error, AddressBookErrorCode::DiskFull))
        return texts.diskFull;
    if (hasCode(error, AddressBookErrorCode::ReadOnly))
        return texts.readOnly;
    if (hasCode(error, AddressBookErrorCode::NotADatabase))
        return texts.damaged;
    if (hasCode(error, AddressBookErrorCode::ForeignDatabase))
        return texts.foreign;
    return texts.storeFailed;
}

const AlertTexts& textsOf(AddressBookAlert::Failure failure) {
    if (failure == AddressBookAlert::Failure::Opening)
        return kOpeningTexts;
    return failure == AddressBookAlert::Failure::Saving ? kSavingTexts : kChangingAccessTexts;
}

AlertKeys keysOf(AddressBookAlert::Failure failure, const foundation::Error& error) {
    // The address book opened, without the stored contacts that cannot be read.
    if (hasCode(error, AddressBookErrorCode::UnreadableContacts))
        return {"ContactsNotOpenedTitle", "ContactsNotOpenedDamaged"};
    const AlertTexts& texts = textsOf(failure);
    return {texts.title, reasonOf(texts, error)};
}

} // namespace

QString AddressBookAlert::title(Failure failure, const foundation::Error& error) {
    return Strings::localized(keysOf(failure, error).title);
}

QString AddressBookAlert::message(Failure failure, const foundation::Error& error) {
    return Strings::localized(keysOf(failure, error).message);
}

void AddressBookAlert::show(Failure failure, const foundation::Error& error, ui::View* host) {
    auto* alert = new ui::AlertView(title(failure, error), message(failure, error), QString(),
                                    {Strings::localized("Ok")});
    if (host)
        alert->showInView(host);
    else
        alert->show();
}

} // namespace addressbook
