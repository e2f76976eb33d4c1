/*
 * Fires the stored delegate with the editor and no person when the Cancel item is invoked; either
 * party may go away first, and a missing delegate makes the invocation do nothing.
 */
#include "QVSpecialBarButtonItem.h"

QVSpecialBarButtonItem::QVSpecialBarButtonItem(addressbook::NewPersonViewControllerDelegate* delegate,
                                               addressbook::NewPersonViewController* controller)
    : ui::BarButtonItem(addressbook::NewPersonViewController::kCancelTitle, [this] { wasInvoked(); })
    , m_delegate(delegate)
    , m_controller(controller) {
    setKeyEquivalent(Qt::Key_Escape);
}

void QVSpecialBarButtonItem::wasInvoked() {
    if (m_delegate)
        m_delegate->newPersonViewController(m_controller, nullptr);
}
