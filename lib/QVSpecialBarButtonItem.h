#pragma once

// The Cancel button that replaces the contact editor's own: it tells the editor's delegate that
// no person was made, as the editor does when the user cancels, and leaves reverting the address
// book to the delegate. It takes Escape, as the editor's own does. Holds neither the delegate nor
// the editor; both read as nullptr once gone. GUI thread only.

#include <QPointer>

#include "platform/addressbook/NewPersonViewController.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/WeakDelegate.h"

class QVSpecialBarButtonItem : public ui::BarButtonItem {
    Q_OBJECT

public:
    QVSpecialBarButtonItem(addressbook::NewPersonViewControllerDelegate* delegate,
                           addressbook::NewPersonViewController* controller);

    // Sends the delegate the editor and no person.
    void wasInvoked();

    addressbook::NewPersonViewControllerDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(addressbook::NewPersonViewControllerDelegate* delegate) { m_delegate = delegate; }
    addressbook::NewPersonViewController* controller() const { return m_controller; }
    void setController(addressbook::NewPersonViewController* controller) { m_controller = controller; }

private:
    ui::WeakDelegate<addressbook::NewPersonViewControllerDelegate> m_delegate;
    QPointer<addressbook::NewPersonViewController> m_controller;
};
