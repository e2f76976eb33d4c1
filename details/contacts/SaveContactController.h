#pragma once

// The screen that copies a directory entry into the address book: it lists the writable contacts
// that resemble the entry (best first) and all of them alphabetically; tapping one merges the
// entry into it, the save button makes a new contact (in a source the user picks when there are
// several), and the contact editor confirms or cancels the change. GUI thread only; the screen
// owns its entry and the address-book handle that holds any unsaved merge.

#include <memory>

#include <QHash>

#include "app/BaseController.h"
#include "lib/QVAddressBookHelper.h"
#include "platform/addressbook/NewPersonViewControllerDelegate.h"
#include "platform/ui/TableView.h"
#include "platform/ui/WeakDelegate.h"

#include "SaveContactControllerDelegate.h"
#include "TableViewSection.h"

class Entry;

namespace ui {
class ActionSheet;
class Button;
class SegmentedControl;
} // namespace ui

class SaveContactController : public BaseController,
                              public SaveContactControllerDelegate,
                              public ui::TableViewDataSource,
                              public ui::TableViewDelegate,
                              public addressbook::NewPersonViewControllerDelegate {
    Q_OBJECT

public:
    static constexpr int kFilteredSegment = 0;
    static constexpr int kAllContactsSegment = 1;

    explicit SaveContactController(std::shared_ptr<Entry> entry);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    void dismissController() override;

    int numberOfSectionsInTableView(ui::TableView* tableView) override;
    int tableViewNumberOfRowsInSection(ui::TableView* tableView, int section) override;
    ui::TableViewCell* tableViewCellForRowAtIndexPath(ui::TableView* tableView,
                                                      const ui::IndexPath& indexPath) override;
    QString tableViewTitleForHeaderInSection(ui::TableView* tableView, int section) override;
    QStringList sectionIndexTitlesForTableView(ui::TableView* tableView) override;
    qreal tableViewHeightForRowAtIndexPath(ui::TableView* tableView, const ui::IndexPath& indexPath) override;
    // Merges the entry into the row's contact and opens the editor.
    void tableViewDidSelectRowAtIndexPath(ui::TableView* tableView, const ui::IndexPath& indexPath) override;

    // The save button: a new contact, in a chosen source when there are several.
    void newContactTouched();
    void segmentedValueChanged();
    // The source chooser's answer: a recorded source gets the new contact, anything else nothing.
    void actionSheet(ui::ActionSheet* actionSheet, int buttonIndex);
    // Saved: the screen closes. Cancelled: the address book's unsaved changes are thrown away.
    void newPersonViewController(addressbook::NewPersonViewController* controller,
                                 std::shared_ptr<addressbook::Person> person) override;

    const QList<QVAddressBookContact>& contacts() const { return m_contacts; }
    const QList<QVAddressBookContact>& filteredContacts() const { return m_filteredContacts; }
    ui::TableView* table() const { return m_table; }
    ui::SegmentedControl* segmentedControl() const { return m_segmentedControl; }
    ui::Button* saveButton() const { return m_saveBtn; }

private:
    void addressBookAccessGranted();
    void loadContacts();
    // The contacts that score above 0 against the entry, highest score first.
    QList<QVAddressBookContact> resemblingContacts() const;
    void updateSegments();
    const QList<TableViewSection>& shownSections() const;
    void showSourceChooser(const QList<QVAddressBookSource>& sources);
    void mergeIntoNewContact(std::optional<QVAddressBookContact> contact);
    void presentEditor(ui::ViewController* editor);

    std::shared_ptr<Entry> m_entry;
    std::unique_ptr<QVAddressBookHelper> m_addressBookHelper;
    QList<QVAddressBookContact> m_contacts;
    QList<QVAddressBookContact> m_filteredContacts;
    QList<TableViewSection> m_allContactsHeaders;
    QList<TableViewSection> m_filteredContactsHeaders;
    QHash<QString, QVAddressBookSource> m_buttonIndexAndSource;
    ui::View* m_segmentContainer = nullptr;
    ui::SegmentedControl* m_segmentedControl = nullptr;
    ui::TableView* m_table = nullptr;
    ui::View* m_buttonContainer = nullptr;
    ui::Button* m_saveBtn = nullptr;
    ui::WeakDelegate<SaveContactControllerDelegate> m_delegate;
};
