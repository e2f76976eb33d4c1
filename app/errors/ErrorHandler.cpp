/*
 * Turns request and address-book errors into alerts. handleError shows the forced-upgrade alert
 * when the error is in the HTTP domain with the forced-upgrade status. Otherwise it shows a
 * close-only alert with the reply's own message when the error carries one as text, or else the
 * error's localised description.
 */
#include "ErrorHandler.h"

#include "platform/foundation/Format.h"
#include "platform/foundation/Strings.h"

#include "app/AppDelegate.h"
#include "client/request/ErrorFactory.h"
#include "lib/QVHttpReplyReader.h"
#include "lib/QVString.h"

using foundation::Strings;

namespace {

// Both the domain and the code must match. The same code in another domain gets a plain error
// alert.
bool isForcedUpgrade(const foundation::Error& error) {
    return error.isOfDomain(QString::fromLatin1(ErrorFactory::kHttpErrorDomain)) &&
           error.isOfCode(QVHttpReplyReader::kStatusUpgradeForced);
}

QVariant underlyingError(const foundation::Error& error) {
    return error.userInfo().value(QString::fromLatin1(foundation::kUnderlyingErrorKey));
}

} // namespace

void ErrorHandler::handleError(const foundation::Error& error, AlertView::CloseBlock closeBlock) {
    if (isForcedUpgrade(error))
        showForcedUpgradeAlert();
    else
        showErrorAlert(error, std::move(closeBlock));
}

void ErrorHandler::handleAddressBookError(addressbook::AddressBookAlert::Failure failure,
                                          const foundation::Error& error, AlertView::CloseBlock closeBlock) {
    using addressbook::AddressBookAlert;
    // Title and message both come from the address-book alert for this failure and error; the only
    // button is the localised Close.
    AlertView::alertViewWithTitle(AddressBookAlert::title(failure, error),
                                  AddressBookAlert::message(failure, error), Strings::localized("Close"),
                                  QString(), std::move(closeBlock))
        ->show();
}

bool ErrorHandler::errorHasMessage(const foundation::Error& error) {
    const QVariant message = underlyingError(error);
    // Only a QString value counts. A value of any other type under the key is treated as no
    // message, even one that would convert to text.
    return message.typeId() == QMetaType::QString && QVString::notNilOrEmpty(message);
}

void ErrorHandler::showForcedUpgradeAlert() {
    // The app's name is filled into the localised template.
    const QString message =
        foundation::Format::fill(Strings::localized("ErrorOldVersionForce"), {AppDelegate::appName()});
    // The alert has no cancel title and an empty close block. The only button, Update, runs the
    // handler that opens the application URL.
    AlertView* alert = AlertView::alertViewWithTitle(
        QString(), message, QString(), Strings::localized("Update"), {}, &AppDelegate::openApplicationUrl);
    // Escape taps no button: the only one, "Update", opens the store page.
    alert->setEscapeKeyButtonIndex(AlertView::kNoButton);
    alert->show();
}

void ErrorHandler::showErrorAlert(const foundation::Error& error, AlertView::CloseBlock closeBlock) {
    // This uses the same test as errorHasMessage, so the underlying value is shown only when it is
    // a non-empty string.
    const QString message =
        errorHasMessage(error) ? underlyingError(error).toString() : error.localizedDescription();
    AlertView::alertViewWithTitle(QString(), message, Strings::localized("Close"), QString(),
                                  std::move(closeBlock))
        ->show();
}
