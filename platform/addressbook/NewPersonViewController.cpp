/*
 * Drives the contact editor: a PersonForm holds the edited copy of the person's fields, and a
 * table shows one PersonFieldCell per field, grouped into sections. Cells report edits back into
 * the form by field index, and ask for the row heights to be fitted again when their value may
 * need more or less room. Done writes the form into the displayed person (or into a new one) and
 * saves it through the address book; Cancel reverts the address book. Either one then tells the
 * delegate how the editor ended.
 */
#include "NewPersonViewController.h"

#include "platform/foundation/Log.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TextView.h"
#include "platform/ui/View.h"

#include "AddressBookAlert.h"
#include "PersonFieldCell.h"

namespace addressbook {

NewPersonViewController::NewPersonViewController()
    : m_sizingCell(std::make_unique<PersonFieldCell>()) {
    // Kept separate because the header allows the left item to be replaced by another.
    auto* cancelItem = new ui::BarButtonItem(kCancelTitle, [this] { cancel(); });
    cancelItem->setKeyEquivalent(Qt::Key_Escape);
    navigationItem()->setLeftBarButtonItem(cancelItem);
    auto* doneItem = new ui::BarButtonItem(QStringLiteral("Ferdig"), [this] { done(); });
    doneItem->setKeyEquivalents(
        {QKeyCombination(Qt::CTRL, Qt::Key_Return), QKeyCombination(Qt::CTRL, Qt::Key_S)});
    navigationItem()->setRightBarButtonItem(doneItem);
}

NewPersonViewController::~NewPersonViewController() = default;

// The form is rebuilt from the person's current data, or from empty data when person is null, so
// edits typed into the previous form are dropped.
void NewPersonViewController::setDisplayedPerson(std::shared_ptr<Person> person) {
    m_displayedPerson = std::move(person);
    m_form = PersonForm(m_displayedPerson ? m_displayedPerson->data() : PersonData());
    groupFieldsIntoSections();
    // Before viewDidLoad there is no table yet; viewDidLoad groups the fields and loads the table
    // then.
    if (m_tableView)
        m_tableView->reloadData();
}

// Only neighbouring fields with the same section title share a section. For example, titles
// "Name", "Name", "Phone", "Name" give three sections: [0, 1], [2] and [3].
void NewPersonViewController::groupFieldsIntoSections() {
    m_sections.clear();
    const QList<PersonForm::Field>& fields = m_form.fields();
    for (qsizetype index = 0; index < fields.size(); ++index) {
        if (index == 0 || fields.at(index).section != fields.at(index - 1).section)
            m_sections.append(QList<qsizetype>());
        m_sections.last().append(index);
    }
    // The sizing cell measures with the captions' font, and the same width is later handed to
    // every visible cell, so the measured heights and the drawn rows agree.
    m_captionColumnWidth = m_sizingCell->widestCaptionWidth(fields);
    m_sizingCell->setCaptionColumnWidth(m_captionColumnWidth);
}

void NewPersonViewController::viewDidLoad() {
    m_tableView = new ui::TableView(view()->bounds());
    m_tableView->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    m_tableView->setAllowsSelection(false);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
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
    // The table asks only for paths inside the counts reported above, so at() stays in range.
    const qsizetype index = m_sections.at(indexPath.section).at(indexPath.row);
    const PersonForm::Field& field = m_form.fields().at(index);
    auto* cell = qobject_cast<PersonFieldCell*>(
        tableView->dequeueReusableCell(PersonFieldCell::reuseIdentifier(field.multiline)));
    // These connections are made only once, for a new cell. A reused cell keeps them, and because
    // fieldEdited carries the index set by showField, an edit still reaches the right field of the
    // form.
    if (!cell) {
        cell = new PersonFieldCell(field.multiline);
        connect(cell, &PersonFieldCell::fieldEdited, this,
                [this](qsizetype edited, const QString& text) { m_form.setText(edited, text); });
        // Once the table is done with what changed the row (ending its editing by handing the cell
        // out again, for one).
        connect(cell, &PersonFieldCell::heightMayHaveChanged, this, &NewPersonViewController::fitRowsToValues,
                Qt::QueuedConnection);
    }
    cell->setCaptionColumnWidth(m_captionColumnWidth);
    cell->showField(index, field);
    return cell;
}

qreal NewPersonViewController::tableViewHeightForRowAtIndexPath(ui::TableView* tableView,
                                                                const ui::IndexPath& indexPath) {
    const qsizetype index = m_sections.at(indexPath.section).at(indexPath.row);
    // One cell measures every row in turn, so the height follows the form's current text,
    // including text still being typed.
    m_sizingCell->showField(index, m_form.fields().at(index));
    return m_sizingCell->sizeThatFits(QSizeF(tableView->bounds().width(), 0)).height();
}

void NewPersonViewController::fitRowsToValues() {
    // Layout runs at once so that the cursor rect below is converted with the rows' new frames.
    m_tableView->reloadRowHeights();
    m_tableView->layoutIfNeeded();
    // Only a multi-line text view is followed; a one-line field does not change its row's height
    // while it is typed into.
    auto* typing = qobject_cast<ui::TextView*>(ui::TextInput::firstResponder());
    if (typing && typing->isDescendantOfView(m_tableView))
        m_tableView->scrollRectToVisible(typing->convertRect(typing->cursorRect(), m_tableView), false);
}

QString NewPersonViewController::tableViewTitleForHeaderInSection(ui::TableView* /*tableView*/, int section) {
    const QList<qsizetype> fields = m_sections.value(section);
    return fields.isEmpty() ? QString() : m_form.fields().at(fields.first()).section;
}

// With no address book, the editor logs, does nothing else and tells the delegate nothing.
void NewPersonViewController::done() {
    if (!m_addressBook) {
        QV_LOG_ERROR(this, QStringLiteral("The contact editor has no address book to save into"));
        return;
    }
    if (!m_displayedPerson)
        m_displayedPerson = Person::create(); // kept, so that Done once more saves this one again
    // The form's values go into the person before the save, so a failed save leaves them in the
    // person's record as well.
    m_form.applyTo(*m_displayedPerson);
    if (const std::optional<foundation::Error> error = addAndSave(m_displayedPerson)) {
        // The editor stays with what was typed: Done once more may succeed, Cancel drops it all.
        QV_LOG_ERROR(this,
                     QStringLiteral("The contact was not saved: %1").arg(error->localizedDescription()));
        AddressBookAlert::show(AddressBookAlert::Failure::Saving, *error);
        return;
    }
    if (m_delegate)
        m_delegate->newPersonViewController(this, m_displayedPerson);
}

// A person already in the address book is only saved; when adding fails, the save is not tried.
std::optional<foundation::Error> NewPersonViewController::addAndSave(const std::shared_ptr<Person>& person) {
    if (!person->isInAddressBook()) {
        if (const auto error = m_addressBook->addRecord(person))
            return error;
    }
    return m_addressBook->save();
}

// The delegate is told even when there is no address book to revert.
void NewPersonViewController::cancel() {
    if (m_addressBook)
        m_addressBook->revert();
    if (m_delegate)
        m_delegate->newPersonViewController(this, nullptr);
}

} // namespace addressbook
