#include "AddressBookAccessValidator.h"

#include <QPointer>

#include "app/alerts/DialogFactory.h"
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

void AddressBookAccessValidator::checkAccessForScreen(QObject* screen, std::function<void()> granted,
                                                      std::function<void()> denialClosed) {
    if (hasAccess()) {
        granted();
        return;
    }
    // The answer and the dialog may outlive the screen.
    requestAccess([guard = QPointer(screen), granted = std::move(granted),
                   denialClosed = std::move(denialClosed)](bool accessGranted) {
        if (!guard)
            return;
        if (accessGranted) {
            granted();
            return;
        }
        DialogFactory::showAddressBookDeniedWithCloseBlock([guard, denialClosed] {
            if (guard)
                denialClosed();
        });
    });
}
