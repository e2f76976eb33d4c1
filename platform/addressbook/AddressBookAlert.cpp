#include "AddressBookAlert.h"

#include <utility>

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
    const char* noPermission;     // the app may not open the file
    const char* tooManyOpenFiles; // no file descriptor is left to open it
    const char* damaged;          // the file is damaged
    const char* foreign;          // the file is a database of something else, or of a newer version
    const char* storeFailed;
};

constexpr AlertTexts kOpeningTexts{.title = "AddressBookNotOpenedTitle",
                                   .diskFull = "AddressBookNotOpenedDiskFull",
                                   .readOnly = "AddressBookNotOpenedReadOnly",
                                   .noPermission = "AddressBookNotOpenedNoPermission",
                                   .tooManyOpenFiles = "AddressBookNotOpenedTooManyOpenFiles",
                                   .damaged = "AddressBookNotOpenedDamaged",
                                   .foreign = "AddressBookNotOpenedForeign",
                                   .storeFailed = "AddressBookNotOpenedStoreFailed"};
constexpr AlertTexts kSavingTexts{.title = "ContactNotSavedTitle",
                                  .diskFull = "ContactNotSavedDiskFull",
                                  .readOnly = "ContactNotSavedReadOnly",
                                  .noPermission = "ContactNotSavedNoPermission",
                                  .tooManyOpenFiles = "ContactNotSavedTooManyOpenFiles",
                                  .damaged = "ContactNotSavedDamaged",
                                  .foreign = "ContactNotSavedForeign",
                                  .storeFailed = "ContactNotSavedStoreFailed"};
// The access is kept in the address book: a change of it fails as a save does.
constexpr AlertTexts kChangingAccessTexts = [] {
    AlertTexts texts = kSavingTexts;
    texts.title = "ContactsAccessNotChangedTitle";
    return texts;
}();

// The keys of an alert's title and message.
struct AlertKeys {
    const char* title;
    const char* message;
};

const char* reasonOf(const AlertTexts& texts, const foundation::Error& error) {
    const std::pair<AddressBookErrorCode, const char*> reasons[] = {
        {AddressBookErrorCode::DiskFull, texts.diskFull},
        {AddressBookErrorCode::ReadOnly, texts.readOnly},
        {AddressBookErrorCode::NoPermission, texts.noPermission},
        {AddressBookErrorCode::TooManyOpenFiles, texts.tooManyOpenFiles},
        {AddressBookErrorCode::NotADatabase, texts.damaged},
        {AddressBookErrorCode::ForeignDatabase, texts.foreign},
    };
    for (const auto& [code, reason] : reasons) {
        if (isAddressBookError(error, code))
            return reason;
    }
    return texts.storeFailed;
}

const AlertTexts& textsOf(AddressBookAlert::Failure failure) {
    if (failure == AddressBookAlert::Failure::Opening)
        return kOpeningTexts;
    return failure == AddressBookAlert::Failure::Saving ? kSavingTexts : kChangingAccessTexts;
}

AlertKeys keysOf(AddressBookAlert::Failure failure, const foundation::Error& error) {
    // The address book opened, without the stored contacts that cannot be read.
    if (isAddressBookError(error, AddressBookErrorCode::UnreadableContacts))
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
