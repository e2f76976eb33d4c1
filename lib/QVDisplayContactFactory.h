#pragma once

// Prepares the contact editor for showing an address-book person modally: inside a navigation
// controller of its own, with a Cancel button that tells the delegate no person was made.
// GUI thread only. The caller presents (and so owns) the returned navigation controller; the
// delegate is not owned.

#include <memory>

#include <QString>

#include "platform/addressbook/AddressBook.h"
#include "platform/addressbook/NewPersonViewController.h"
#include "platform/ui/NavigationController.h"

class QVDisplayContactFactory {
public:
    // The person of that record id in the address book; an editor without a displayed person when
    // there is none.
    static ui::NavigationController* modalDisplayContactControllerWithContactId(
        qint64 contactId, const std::shared_ptr<addressbook::AddressBook>& addressBook,
        addressbook::NewPersonViewControllerDelegate* delegate, const QString& title);
    static ui::NavigationController*
    modalDisplayContactControllerWithContactRef(const std::shared_ptr<addressbook::Person>& person,
                                                const std::shared_ptr<addressbook::AddressBook>& addressBook,
                                                addressbook::NewPersonViewControllerDelegate* delegate,
                                                const QString& title);
    // Makes a QVSpecialBarButtonItem the editor's left navigation item.
    static void addCancelBtnToController(addressbook::NewPersonViewController* controller,
                                         addressbook::NewPersonViewControllerDelegate* delegate);
};
