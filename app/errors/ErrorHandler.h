#pragma once

// Shows a failed request to the user: the forced-upgrade alert that leads to the store page, or
// the error's text with a close button; and an address book that could not be opened or could not
// save a contact, with the reason. GUI thread only.

#include "platform/addressbook/AddressBookAlert.h"
#include "platform/foundation/Error.h"

#include "app/alerts/AlertView.h"

class ErrorHandler {
public:
    // The close block runs when the user closes a plain error alert; the forced-upgrade alert
    // never runs it.
    static void handleError(const foundation::Error& error, AlertView::CloseBlock closeBlock = {});
    // The address book's error of a failed opening or save: titled by what failed, with the reason (a
    // full disk, a read-only address book, a damaged or foreign file, another failure) and a close
    // button that runs the block.
    static void handleAddressBookError(addressbook::AddressBookAlert::Failure failure,
                                       const foundation::Error& error, AlertView::CloseBlock closeBlock = {});
    // Whether the error carries the reply's own message, a non-empty text under the underlying-error key.
    static bool errorHasMessage(const foundation::Error& error);

private:
    static void showForcedUpgradeAlert();
    static void showErrorAlert(const foundation::Error& error, AlertView::CloseBlock closeBlock);
};
