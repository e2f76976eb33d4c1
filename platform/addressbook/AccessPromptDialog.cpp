/*
 * Shows the address-book access question as an alert on the main queue and passes the user's
 * answer to the callback. Only the button at kAllowButton answers yes; any other index answers no.
 */
#include "AccessPromptDialog.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/MainQueue.h"
#include "platform/ui/AlertView.h"

namespace addressbook {

void AccessPromptDialog::ask(const AddressBookStore::AccessAnswer& answer) {
    foundation::MainQueue::async([answer] {
        auto* alert =
            new ui::AlertView(title(), QString(), QStringLiteral("Ikke tillat"), {QStringLiteral("OK")});
        alert->setCallback([answer](int buttonIndex) { answer(buttonIndex == kAllowButton); });
        alert->show();
    });
}

QString AccessPromptDialog::title() {
    return QStringLiteral("«%1» vil ha tilgang til kontaktene dine").arg(foundation::Bundle::displayName());
}

} // namespace addressbook
