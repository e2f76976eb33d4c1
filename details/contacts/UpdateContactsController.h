#pragma once

// The screen that completes existing address-book contacts from the directory. It lists the
// writable contacts three ways (all, without name, without number) under a search bar whose scope
// buttons switch the list and whose text filters it. A chosen contact offers its name,
// organisation, numbers and address as search texts; the chosen text runs a free-text search
// screen with this screen as its delegate, and the entry opened there is merged into the contact
// and shown in the contact editor. Saving keeps the merge and closes the search; cancelling throws
// the merge away and keeps the search. On tablets a delegate shows the search screen and the
// editor. GUI thread only. The screen owns its lists and the address-book handle of the merge;
// the delegate is not owned.

#include <memory>
#include <optional>

#include <QPointer>

#include "app/BaseController.h"
#include "app/search/BaseSearchControllerDelegate.h"
#include "app/search/SearchPhoneController.h"
#include "lib/QVAddressBookContact.h"
#include "platform/addressbook/NewPersonViewControllerDelegate.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/SearchBar.h"
#include "platform/ui/TableView.h"
#include "platform/ui/WeakDelegate.h"

#include "UpdateContactsControllerDelegate.h"
#include "UpdateContactsDataSourceDelegate.h"

class QVAddressBookHelper;
class UpdateContactsDataSource;

namespace ui {
class ActionSheet;
} // namespace ui

class UpdateContactsController : public BaseController,
                                 public addressbook::NewPersonViewControllerDelegate,
                                 public BaseSearchControllerDelegate,
                                 public ui::TableViewDelegate,
                                 public ui::SearchBarDelegate,
                                 public UpdateContactsDataSourceDelegate {
    Q_OBJECT

public:
    enum Scope { kAllContactsScope = 0, kUnnamedContactsScope = 1, kUnnumberedContactsScope = 2 };
    static constexpr qreal kSearchBarHeight = 88;
    static constexpr int kNumberOfDataSources = 3;

    explicit UpdateContactsController(UpdateContactsControllerDelegate* delegate = nullptr);
    ~UpdateContactsController() override;

    // The texts a contact offers to search for: its name, its organisation when that differs, its
    // home, work and mobile numbers and its address, each only when not empty.
    static QStringList searchTextsForContact(const QVAddressBookContact& contact);

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    // BaseSearchControllerDelegate: merges the opened entry into the chosen contact and shows the editor.
    void didLoadEntryDetail(const std::shared_ptr<DetailsResult>& details) override;
    // Throws away a merge the editor did not save.
    void revertContact();

    // Offers the row's contact's search texts (or searches the only one at once).
    void tableViewDidSelectRowAtIndexPath(ui::TableView* tableView, const ui::IndexPath& indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(ui::TableView* tableView, const ui::IndexPath& indexPath) override;

    void searchBarTextDidBeginEditing(ui::SearchBar* searchBar) override;
    void searchBarTextDidChange(ui::SearchBar* searchBar, const QString& searchText) override;
    void searchBarSearchButtonClicked(ui::SearchBar* searchBar) override;
    void searchBarCancelButtonClicked(ui::SearchBar* searchBar) override;
    // Clears the filter and shows the scope's list in full.
    void searchBarSelectedScopeButtonIndexDidChange(ui::SearchBar* searchBar, int selectedScope) override;

    // Once all three lists have loaded, the search bar opens for input and all contacts show.
    void dataSourceDidFinishLoadingContacts(UpdateContactsDataSource* dataSource) override;
    // A search text chosen on the sheet starts its search; the last button closes the sheet.
    void actionSheet(ui::ActionSheet* actionSheet, int buttonIndex);
    // Saved: the search closes and the lists read the saved contact. Cancelled: the merge goes.
    void newPersonViewController(addressbook::NewPersonViewController* controller,
                                 std::shared_ptr<addressbook::Person> person) override;

    ui::TableView* table() const { return m_table; }
    ui::SearchBar* searchField() const { return m_searchField; }
    ui::ActivityIndicator* spinner() const { return m_spinner; }
    UpdateContactsDataSource* currentDataSource() const { return m_currentDS; }
    UpdateContactsDataSource* dataSourceForScope(int scope) const;
    SearchPhoneController* searchController() const { return m_searchController; }
    const std::optional<QVAddressBookContact>& currentContact() const { return m_currentContact; }
    const QString& currentQuery() const { return m_currentQuery; }

private:
    void addressBookAccessGranted();
    void closeSearchField();
    void setCurrentQuery(const QString& query);
    void openSearchWithQuery(const QString& query);
    ui::ViewController* editorPresenter();
    void reloadListsFromAddressBook();

    QPointer<ui::TableView> m_table;
    QPointer<ui::SearchBar> m_searchField;
    QPointer<ui::ActivityIndicator> m_spinner;
    std::unique_ptr<UpdateContactsDataSource> m_allContactsDS;
    std::unique_ptr<UpdateContactsDataSource> m_unnamedContactsDS;
    std::unique_ptr<UpdateContactsDataSource> m_unnumberedContactsDS;
    UpdateContactsDataSource* m_currentDS = nullptr;
    qint64 m_numOfDataSourcesInitialized = 0;
    QString m_currentQuery;
    std::optional<QVAddressBookContact> m_currentContact;
    // The handle that holds a merge until the editor saves or cancels it.
    std::unique_ptr<QVAddressBookHelper> m_mergeHelper;
    bool m_addressBookAccess = false;
    QPointer<SearchPhoneController> m_searchController;
    ui::WeakDelegate<UpdateContactsControllerDelegate> m_delegate;
};
