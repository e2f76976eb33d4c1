/*
 * Builds a contact editor around a person, wraps it as the root of a new navigation controller,
 * and sets a QVSpecialBarButtonItem built with the delegate and the editor as the editor's left
 * item. Both entry points end in modalDisplayContactControllerWithContactRef; the id form only
 * looks the person up first.
 */
#include "QVDisplayContactFactory.h"

#include "platform/ui/NavigationItem.h"

#include "QVSpecialBarButtonItem.h"

using namespace addressbook;

ui::NavigationController* QVDisplayContactFactory::modalDisplayContactControllerWithContactId(
    qint64 contactId, const std::shared_ptr<AddressBook>& addressBook,
    NewPersonViewControllerDelegate* delegate, const QString& title) {
    // With a null address book there is no lookup and the person is null, but the editor is still
    // built and returned.
    const std::shared_ptr<Person> person = addressBook ? addressBook->personWithId(contactId) : nullptr;
    return modalDisplayContactControllerWithContactRef(person, addressBook, delegate, title);
}

ui::NavigationController* QVDisplayContactFactory::modalDisplayContactControllerWithContactRef(
    const std::shared_ptr<Person>& person, const std::shared_ptr<AddressBook>& addressBook,
    NewPersonViewControllerDelegate* delegate, const QString& title) {
    auto* editor = new NewPersonViewController();
    editor->setTitle(title);
    editor->setAddressBook(addressBook);
    editor->setDisplayedPerson(person);
    editor->setNewPersonViewDelegate(delegate);
    auto* navigation = new ui::NavigationController(editor);
    addCancelBtnToController(editor, delegate);
    return navigation;
}

void QVDisplayContactFactory::addCancelBtnToController(NewPersonViewController* controller,
                                                       NewPersonViewControllerDelegate* delegate) {
    controller->navigationItem()->setLeftBarButtonItem(new QVSpecialBarButtonItem(delegate, controller));
}
