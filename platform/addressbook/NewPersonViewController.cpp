#include "NewPersonViewController.h"

#include "platform/foundation/Log.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/View.h"

#include "PersonFieldCell.h"

namespace addressbook {

NewPersonViewController::NewPersonViewController() {
    auto* cancelItem = new ui::BarButtonItem(kCancelTitle, [this] { cancel(); });
    cancelItem->setKeyEquivalent(Qt::Key_Escape);
    navigationItem()->setLeftBarButtonItem(cancelItem);
    navigationItem()->setRightBarButtonItem(
        new ui::BarButtonItem(QStringLiteral("Ferdig"), [this] { done(); }));
}

void NewPersonViewController::setDisplayedPerson(std::shared_ptr<Person> person) {
    m_displayedPerson = std::move(person);
    m_form = PersonForm(m_displayedPerson ? m_displayedPerson->data() : PersonData());
    groupFieldsIntoSections();
    if (m_tableView)
        m_tableView->reloadData();
}

void NewPersonViewController::groupFieldsIntoSections() {
    m_sections.clear();
    const QList<PersonForm::Field>& fields = m_form.fields();
    for (qsizetype index = 0; index < fields.size(); ++index) {
        if (index == 0 || fields.at(index).section != fields.at(index - 1).section)
            m_sections.append(QList<qsizetype>());
        m_sections.last().append(index);
    }
}

void NewPersonViewController::viewDidLoad() {
    m_tableView = new ui::TableView(view()->bounds());
    m_tableView->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    m_tableView->setAllowsSelection(false);
    m_tableView->setDataSource(this);
    view()->addSubview(m_tableView);
    groupFieldsIntoSections();
    m_tableView->reloadData();
}

int NewPersonViewController::numberOfSectionsInTableView(ui::TableView* /*tableView*/) {
    return int(m_sections.size());
}

int NewPersonViewController::tableViewNumberOfRowsInSection(ui::TableView* /*tableView*/, int section) {
    return int(m_sections.value(section).size());
}

ui::TableViewCell* NewPersonViewController::tableViewCellForRowAtIndexPath(ui::TableView* tableView,
                                                                           const ui::IndexPath& indexPath) {
    auto* cell =
        qobject_cast<PersonFieldCell*>(tableView->dequeueReusableCell(PersonFieldCell::kReuseIdentifier));
    if (!cell) {
        cell = new PersonFieldCell;
        connect(cell, &PersonFieldCell::fieldEdited, this,
                [this](qsizetype index, const QString& text) { m_form.setText(index, text); });
    }
    const qsizetype index = m_sections.at(indexPath.section).at(indexPath.row);
    cell->showField(index, m_form.fields().at(index));
    return cell;
}

QString NewPersonViewController::tableViewTitleForHeaderInSection(ui::TableView* /*tableView*/, int section) {
    const QList<qsizetype> fields = m_sections.value(section);
    return fields.isEmpty() ? QString() : m_form.fields().at(fields.first()).section;
}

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
