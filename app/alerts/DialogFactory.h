#pragma once

// The stock dialogs: position or address-book access denied (with a way to the app's settings
// page where the system has one), position missing, route planning failed, and the progress and
// failure of looking up a social-network page id. Each is shown at once, without a title.
// GUI thread only.

#include <QPointer>

#include "AlertView.h"

class DialogFactory {
public:
    static void showLocationDeniedWithCloseBlock(AlertView::CloseBlock closeBlock);
    static void showLocationDenied();
    static void showAddressBookDeniedWithCloseBlock(AlertView::CloseBlock closeBlock);
    static void showAddressBookDenied();
    static void showLocationMissing();
    static void showLocationMissingTryLater();
    static void showDirectionsFailedWithCloseBlock(AlertView::CloseBlock closeBlock);
    // A spinning alert without buttons; the caller dismisses it.
    static QPointer<AlertView> showFetchingFacebookId();
    static void showFetchingFacebookIdFailed();

    // "Settings" (where the system has a settings page for the app) opens that page; "Ok", which
    // Escape taps too, runs the close block.
    static void showSettingsDialogWithMessage(const QString& message, AlertView::CloseBlock closeBlock);
};
