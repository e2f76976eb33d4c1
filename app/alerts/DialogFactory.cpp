/*
 * Shows the app's stock alerts by pairing a localized message key with one of two shapes: an alert
 * with only "Ok", or the settings dialog, which adds a "Settings" button when the platform gives a
 * settings address. Each variant without a close block forwards an empty one, so its "Ok" only
 * closes.
 */
#include "DialogFactory.h"

#include <QUrl>

#include "platform/foundation/Strings.h"
#include "platform/ui/Application.h"

using foundation::Strings;

namespace {

// An alert with only the "Ok" button, running the close block when there is one.
void showOkAlert(const QString& message, AlertView::CloseBlock closeBlock = {}) {
    // An empty title for the first button and an empty action for it leave "Ok" as the only
    // button; with an empty close block "Ok" just closes.
    AlertView::alertViewWithTitle(QString(), message, QString(), Strings::localized("Ok"), {},
                                  std::move(closeBlock))
        ->show();
}

} // namespace

void DialogFactory::showLocationDeniedWithCloseBlock(AlertView::CloseBlock closeBlock) {
    showSettingsDialogWithMessage(Strings::localized("ErrorLocationAccessNotGranted"), std::move(closeBlock));
}

void DialogFactory::showLocationDenied() {
    showLocationDeniedWithCloseBlock({});
}

void DialogFactory::showAddressBookDeniedWithCloseBlock(AlertView::CloseBlock closeBlock) {
    showSettingsDialogWithMessage(Strings::localized("ErrorAddressBookAccessNotGranted"),
                                  std::move(closeBlock));
}

void DialogFactory::showAddressBookDenied() {
    showAddressBookDeniedWithCloseBlock({});
}

void DialogFactory::showLocationMissing() {
    showOkAlert(Strings::localized("ErrorMissingLocation"));
}

void DialogFactory::showLocationMissingTryLater() {
    showOkAlert(Strings::localized("ErrorMissingLocationTryLater"));
}

void DialogFactory::showDirectionsFailedWithCloseBlock(AlertView::CloseBlock closeBlock) {
    showOkAlert(Strings::localized("ErrorDirectionsFailed"), std::move(closeBlock));
}

// Empty button titles give a spinner with no buttons. The returned QPointer becomes null once the
// alert is gone, so the caller can test it before dismissing.
QPointer<AlertView> DialogFactory::showFetchingFacebookId() {
    QPointer<AlertView> alert = AlertView::alertViewSpinnerWithTitle(
        QString(), Strings::localized("FetchingFacebookId"), QString(), QString());
    alert->show();
    return alert;
}

void DialogFactory::showFetchingFacebookIdFailed() {
    showOkAlert(Strings::localized("FetchingFacebookIdError"));
}

void DialogFactory::showSettingsDialogWithMessage(const QString& message, AlertView::CloseBlock closeBlock) {
    // Both stay empty when the platform has no settings address, and the alert then has only "Ok",
    // like showOkAlert.
    QString settingsTitle;
    AlertView::CloseBlock openSettings;
    // The platform gives the address of the app's settings page where it has one, whatever system
    // version the device runs as.
    const QUrl settingsUrl = ui::Application::shared().openSettingsURL();
    if (!settingsUrl.isEmpty()) {
        settingsTitle = Strings::localized("Settings");
        // The address is captured by value, so the button still opens it after this call has
        // returned.
        openSettings = [settingsUrl] {
            ui::Application::shared().openURL(settingsUrl);
        };
    }
    AlertView* alert =
        AlertView::alertViewWithTitle(QString(), message, settingsTitle, Strings::localized("Ok"),
                                      std::move(openSettings), std::move(closeBlock));
    // Escape taps "Ok", which only closes, never "Settings", which opens the settings page.
    alert->setEscapeKeyButtonIndex(alert->proceedButtonIndex());
    alert->show();
}
