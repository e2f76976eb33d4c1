#include "AddressBookAccessValidator.h"

#include "client/config/Is.h"
#include "platform/addressbook/AddressBookStore.h"
#include "platform/foundation/MainQueue.h"

bool AddressBookAccessValidator::hasAccess() {
    if (!Is::version6OrHigher())
        return true;
    return addressbook::AddressBookStore::authorizationStatus() ==
           addressbook::AuthorizationStatus::Authorized;
}

void AddressBookAccessValidator::requestAccess(CompletionHandler handler) {
    queryForAddressBookAccess(std::move(handler));
}

void AddressBookAccessValidator::dispatchCompletionHandler(CompletionHandler handler, bool granted) {
    foundation::MainQueue::async([handler = std::move(handler), granted] { handler(granted); });
}

void AddressBookAccessValidator::queryForAddressBookAccess(CompletionHandler handler) {
    if (!Is::version6OrHigher()) {
        dispatchCompletionHandler(std::move(handler), true);
        return;
    }
    // The answer may come on any thread, or at once when the store remembers it; an error is ignored.
    addressbook::AddressBookStore::requestAccess(
        [handler = std::move(handler)](bool granted, const std::optional<foundation::Error>&) {
            dispatchCompletionHandler(handler, granted);
        });
}
