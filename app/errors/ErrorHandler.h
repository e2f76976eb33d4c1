#pragma once

// Shows a failed request to the user: the forced-upgrade alert that leads to the store page, or
// the error's text with a close button. GUI thread only.

#include "platform/foundation/Error.h"

#include "app/alerts/AlertView.h"

class ErrorHandler {
public:
    // The close block runs when the user closes a plain error alert; the forced-upgrade alert
    // never runs it.
    static void handleError(const foundation::Error& error, AlertView::CloseBlock closeBlock = {});
    // Whether the error carries the reply's own message, a non-empty text under the underlying-error key.
    static bool errorHasMessage(const foundation::Error& error);

private:
    static void showForcedUpgradeAlert();
    static void showErrorAlert(const foundation::Error& error, AlertView::CloseBlock closeBlock);
};
