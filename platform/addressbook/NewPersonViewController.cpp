#include "NewPersonViewController.h"

#include "platform/foundation/Log.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationItem.h"

namespace addressbook {

NewPersonViewController::NewPersonViewController() {
    navigationItem()->setLeftBarButtonItem(new ui::BarButtonItem(kCancelTitle, [this] { cancel(); }));
    navigationItem()->setRightBarButtonItem(
        new ui::BarButtonItem(QStringLiteral("Ferdig"), [this] { done(); }));
}

void NewPersonViewController::setDisplayedPerson(std::shared_ptr<Person> person) {
    m_displayedPerson = std::move(person);
    m_form = PersonForm(m_displayedPerson ? m_displayedPerson->data() : PersonData());
}

void NewPersonViewController::viewDidLoad() {}

void NewPersonViewController::done() {
    if (!m_addressBook) {
        QV_LOG_ERROR(this, QStringLiteral("The contact editor has no address book to save into"));
        return;
    }
    const std::shared_ptr<Person> person = m_displayedPerson ? m_displayedPerson : Person::create();
    m_form.applyTo(*person);
    if (!person->isInAddressBook()) {
        if (const auto error = m_addressBook->addRecord(person)) {
            QV_LOG_ERROR(this, error->localizedDescription());
            return;
        }
    }
    if (const auto error = m_addressBook->save()) {
        QV_LOG_ERROR(this, error->localizedDescription());
        return;
    }
    if (m_delegate)
        m_delegate->newPersonViewController(this, person);
}

void NewPersonViewController::cancel() {
    if (m_addressBook)
        m_addressBook->revert();
    if (m_delegate)
        m_delegate->newPersonViewController(this, nullptr);
}

} // namespace addressbook
