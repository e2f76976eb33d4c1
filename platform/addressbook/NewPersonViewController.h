#pragma once

// The contact editor: shows a new or an existing person of an address-book handle and edits its
// names, organisation, numbers, e-mail addresses, postal addresses, home page and note. Done
// writes the edits into the person (a new one when none is displayed), adds it to the address
// book when needed, saves the handle and reports the person; when the save fails, an alert says
// why and the editor stays as it is. Cancel reverts the handle and reports no person. Its Cancel
// button is the navigation item's left item, takes Escape, and may be replaced; its Done button
// takes Ctrl+Return and Ctrl+S. GUI thread only; does not own its delegate.

#include <memory>
#include <optional>

#include "platform/ui/View.h" // ViewController.h needs View complete for its QPointer
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/WeakDelegate.h"

#include "AddressBook.h"
#include "NewPersonViewControllerDelegate.h"
#include "PersonForm.h"

namespace addressbook {

class PersonFieldCell;

class NewPersonViewController : public ui::ViewController,
                                public ui::TableViewDataSource,
                                public ui::TableViewDelegate {
    Q_OBJECT

public:
    // The title of the editor's Cancel button.
    static inline const QString kCancelTitle = QStringLiteral("Avbryt");

    NewPersonViewController();
    ~NewPersonViewController() override;

    const std::shared_ptr<AddressBook>& addressBook() const { return m_addressBook; }
    void setAddressBook(std::shared_ptr<AddressBook> addressBook) { m_addressBook = std::move(addressBook); }
    const std::shared_ptr<Person>& displayedPerson() const { return m_displayedPerson; }
    void setDisplayedPerson(std::shared_ptr<Person> person);
    NewPersonViewControllerDelegate* newPersonViewDelegate() const { return m_delegate.get(); }
    void setNewPersonViewDelegate(NewPersonViewControllerDelegate* delegate) { m_delegate = delegate; }

    // The fields as the user has edited them so far, one row each.
    const PersonForm& form() const { return m_form; }
    ui::TableView* tableView() const { return m_tableView; }

    // What the Done and Cancel buttons do.
    void done();
    void cancel();

    void viewDidLoad() override;

    int numberOfSectionsInTableView(ui::TableView* tableView) override;
    int tableViewNumberOfRowsInSection(ui::TableView* tableView, int section) override;
    ui::TableViewCell* tableViewCellForRowAtIndexPath(ui::TableView* tableView,
                                                      const ui::IndexPath& indexPath) override;
    QString tableViewTitleForHeaderInSection(ui::TableView* tableView, int section) override;
    // As high as the row's caption and value need at the table's width.
    qreal tableViewHeightForRowAtIndexPath(ui::TableView* tableView, const ui::IndexPath& indexPath) override;

private:
    // Adds the person to the address book when it is not in it yet, and saves; the error, or nothing.
    std::optional<foundation::Error> addAndSave(const std::shared_ptr<Person>& person);
    // Groups the form's fields into sections by their section title, in order, and fits the
    // caption column to their captions.
    void groupFieldsIntoSections();
    // Gives the rows the heights their values need now; the line being typed into the note stays
    // in sight as the note grows.
    void fitRowsToValues();

    std::shared_ptr<AddressBook> m_addressBook;
    std::shared_ptr<Person> m_displayedPerson;
    ui::WeakDelegate<NewPersonViewControllerDelegate> m_delegate;
    PersonForm m_form{PersonData()};
    QList<QList<qsizetype>> m_sections; // the field indices of each section
    ui::TableView* m_tableView = nullptr;
    // Shows each field in turn to measure its row; never on screen.
    std::unique_ptr<PersonFieldCell> m_sizingCell;
    qreal m_captionColumnWidth = 0;
};

} // namespace addressbook
