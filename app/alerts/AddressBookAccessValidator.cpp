#include "AddressBookAccessValidator.h"

#include <QPointer>

#include "app/alerts/DialogFactory.h"
#include "app/errors/ErrorHandler.h"
#include "client/config/Is.h"
#include "platform/addressbook/AddressBookAlert.h"
#include "platform/addressbook/AddressBookStore.h"
#include "platform/foundation/MainQueue.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/ViewController.h"

bool AddressBookAccessValidator::hasAccess() {
    if (!Is::version6OrHigher())
        return true;
    return addressbook::AddressBookStore::authorizationStatus() ==
           addressbook::AuthorizationStatus::Authorized;
}

void AddressBookAccessValidator::requestAccess(CompletionHandler handler) {
    queryForAddressBookAccess(
        [handler = std::move(handler)](bool granted, const std::optional<foundation::Error>&) {
            handler(granted);
        });
}

void AddressBookAccessValidator::dispatchCompletionHandler(CompletionHandler handler, bool granted) {
    foundation::MainQueue::async([handler = std::move(handler), granted] { handler(granted); });
}

void AddressBookAccessValidator::queryForAddressBookAccess(AccessHandler handler) {
    if (!Is::version6OrHigher()) {
        dispatchCompletionHandler(
            [handler = std::move(handler)](bool granted) { handler(granted, std::nullopt); }, true);
        return;
    }
    // The answer may come on any thread, or at once when the store remembers it.
    addressbook::AddressBookStore::requestAccess(
        [handler = std::move(handler)](bool granted, const std::optional<foundation::Error>& error) {
            dispatchCompletionHandler([handler, error](bool answer) { handler(answer, error); }, granted);
        });
}

void AddressBookAccessValidator::checkAccessForScreen(QObject* screen, std::function<void()> granted,
                                                      std::function<void()> denialClosed) {
    if (hasAccess()) {
        granted();
        return;
    }
    // The answer and the dialog may outlive the screen.
    queryForAddressBookAccess(
        [guard = QPointer(screen), granted = std::move(granted), denialClosed = std::move(denialClosed)](
            bool accessGranted, const std::optional<foundation::Error>& error) {
            if (!guard)
                return;
            if (accessGranted) {
                granted();
                return;
            }
            auto closed = [guard, denialClosed] {
                if (guard)
                    denialClosed();
            };
            // A store that cannot be read is no refusal by the user: the alert says why it could not be
            // opened (a full disk, a read-only file system, a damaged or foreign file).
            if (error)
                ErrorHandler::handleAddressBookError(addressbook::AddressBookAlert::Failure::Opening, *error,
                                                     std::move(closed));
            else
                DialogFactory::showAddressBookDeniedWithCloseBlock(std::move(closed));
        });
}

void AddressBookAccessValidator::catchUpWhenAccessIsGiven(ui::ViewController* screen,
                                                          std::function<void()> granted) {
    // The screen observes: once it is gone, nothing runs.
    foundation::NotificationCenter::defaultCenter().addObserver(
        screen, addressbook::kAuthorizationStatusDidChangeNotification,
        [screen, granted = std::move(granted)](const QVariantMap&) {
            if (screen->isAppeared() && hasAccess())
                granted();
        });
}
