/*
 * Runs the contact-update screen. After access is granted it creates three lists on one table and
 * waits for all of them to report loading before it enables search and shows the all-contacts
 * list. The search bar's scope buttons switch lists, and its text filters the current one. Picking
 * a contact offers its texts for a phone search. A returned detail result is merged into the
 * contact through a separate address-book handle, and the editor is shown. The editor's answer
 * either reverts the merge or reloads every list.
 */
#include "UpdateContactsController.h"

#include "app/alerts/AddressBookAccessValidator.h"
#include "app/search/AlwaysShowScopeSearchBar.h"
#include "app/style/DesignElements.h"
#include "client/details/DetailsResult.h"
#include "details/ContactMerger.h"
#include "details/DisplayContactFactory.h"
#include "lib/QVAddressBookHelper.h"
#include "lib/QVDevice.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/NavigationController.h"

#include "ContactTableCell.h"
#include "UpdateAllContactsDataSource.h"
#include "UpdateUnnamedContactsDataSource.h"
#include "UpdateUnnumberedContactsDataSource.h"

using foundation::Strings;

namespace {

// Search bar height on systems older than version 6; newer ones use kSearchBarHeight.
constexpr qreal kOneRowSearchBarHeight = 44;
const QPointF kSpinnerOrigin(141, 190);
const QColor kSearchBarTint(238, 238, 239);

// The street, then the city after a blank; empty for a contact without an address.
QString addressTextOf(const QVAddressBookContact& contact) {
    const QVAddressBookAddress address = contact.address();
    if (address.isEmpty())
        return {};
    QString text = address.street();
    // A city with no street gives just the city, with no leading blank.
    if (!address.city().isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + address.city();
    return text;
}

} // namespace

UpdateContactsController::UpdateContactsController(UpdateContactsControllerDelegate* delegate)
    : m_delegate(delegate) {}

UpdateContactsController::~UpdateContactsController() = default;

QStringList UpdateContactsController::searchTextsForContact(const QVAddressBookContact& contact) {
    const QString name = contact.compositeName();
    const QString organization = contact.organization();
    // The organisation is dropped when it equals the name, then empty texts are removed. A contact
    // named "Acme", with organisation "Acme" and only a mobile number, gives two texts: the name
    // and the number.
    const QStringList candidates{name,
                                 organization != name ? organization : QString(),
                                 contact.homeNumber(),
                                 contact.workNumber(),
                                 contact.mobileNumber(),
                                 addressTextOf(contact)};
    QStringList texts;
    for (const QString& candidate : candidates) {
        if (!candidate.isEmpty())
            texts.append(candidate);
    }
    return texts;
}

void UpdateContactsController::viewDidLoad() {
    BaseController::viewDidLoad();
    setTitle(Strings::localized("NavTitleUpdateContacts"));
    const QRectF bounds = view()->bounds();

    const qreal searchBarHeight = QVDevice::isVersion6OrHigher() ? kSearchBarHeight : kOneRowSearchBarHeight;
    m_searchField = new AlwaysShowScopeSearchBar(QRectF(0, 0, bounds.width(), searchBarHeight));
    m_searchField->setAutoresizingMask(ui::FlexibleWidth);
    m_searchField->setScopeButtonTitles({Strings::localized("UpdateContactsScopeAll"),
                                         Strings::localized("UpdateContactsScopeUnnamed"),
                                         Strings::localized("UpdateContactsScopeUnnumbered")});
    if (QVDevice::isVersion7OrHigher()) {
        m_searchField->setTintColor(DesignElements::backgroundBlueColor());
        m_searchField->setBarTintColor(kSearchBarTint);
    }
    // Kept disabled until every list has reported loading.
    m_searchField->setEnabled(false);
    m_searchField->setDelegate(this);
    view()->addSubview(m_searchField);

    m_table = new ui::TableView();
    m_table->setFrame(QRectF(0, searchBarHeight, bounds.width(), bounds.height() - searchBarHeight));
    m_table->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    m_table->setRowHeight(ContactTableCell::kRowHeight);
    m_table->setBackgroundColor(DesignElements::backgroundGreyColor());
    m_table->setDelegate(this);
    view()->addSubview(m_table);

    m_spinner = new ui::ActivityIndicator(ui::ActivityIndicator::Style::WhiteLarge);
    m_spinner->setColor(Qt::darkGray);
    m_spinner->setHidesWhenStopped(true);
    m_spinner->setFrame(QRectF(kSpinnerOrigin, m_spinner->frame().size()));
    view()->addSubview(m_spinner);
    // Spins until dataSourceDidFinishLoadingContacts sees the last list report.
    m_spinner->startAnimating();
    AddressBookAccessValidator::catchUpWhenAccessIsGiven(this, [this] { addressBookAccessGranted(); });
}

void UpdateContactsController::viewDidAppear(bool animated) {
    BaseController::viewDidAppear(animated);
    // Once access is known, later appearances skip the check.
    if (m_addressBookAccess)
        return;
    AddressBookAccessValidator::checkAccessForScreen(
        this, [this] { addressBookAccessGranted(); }, [this] { popViewController(); });
}

void UpdateContactsController::addressBookAccessGranted() {
    // Both the validator's catch-up and viewDidAppear's check can call in, so only the first call
    // builds the lists.
    if (m_addressBookAccess)
        return;
    m_addressBookAccess = true;
    // The three lists share m_table, but none becomes its data source until all have reported.
    m_allContactsDS = std::make_unique<UpdateAllContactsDataSource>(m_table, this);
    m_unnamedContactsDS = std::make_unique<UpdateUnnamedContactsDataSource>(m_table, this);
    m_unnumberedContactsDS = std::make_unique<UpdateUnnumberedContactsDataSource>(m_table, this);
}

void UpdateContactsController::dataSourceDidFinishLoadingContacts(UpdateContactsDataSource*) {
    // Counts reports from the lists. Only the report that brings the count to kNumberOfDataSources
    // switches the table on.
    if (++m_numOfDataSourcesInitialized != kNumberOfDataSources)
        return;
    m_searchField->setEnabled(true);
    m_spinner->stopAnimating();
    // Always starts on the all-contacts list.
    m_currentDS = m_allContactsDS.get();
    m_table->setDataSource(m_currentDS);
    m_table->reloadData();
}

UpdateContactsDataSource* UpdateContactsController::dataSourceForScope(int scope) const {
    switch (scope) {
    case kAllContactsScope:
        return m_allContactsDS.get();
    case kUnnamedContactsScope:
        return m_unnamedContactsDS.get();
    case kUnnumberedContactsScope:
        return m_unnumberedContactsDS.get();
    // An unknown scope gives null, and callers skip it.
    default:
        return nullptr;
    }
}

qreal UpdateContactsController::tableViewHeightForRowAtIndexPath(ui::TableView*, const ui::IndexPath&) {
    return ContactTableCell::kRowHeight;
}

void UpdateContactsController::searchBarTextDidBeginEditing(ui::SearchBar* searchBar) {
    searchBar->setShowsCancelButton(true, true);
}

void UpdateContactsController::searchBarTextDidChange(ui::SearchBar*, const QString& searchText) {
    setCurrentQuery(searchText);
}

void UpdateContactsController::searchBarSearchButtonClicked(ui::SearchBar* searchBar) {
    // Refilters only when the text differs from the query already applied.
    if (searchBar->text() != m_currentQuery)
        setCurrentQuery(searchBar->text());
    closeSearchField();
}

void UpdateContactsController::searchBarCancelButtonClicked(ui::SearchBar*) {
    closeSearchField();
}

void UpdateContactsController::searchBarSelectedScopeButtonIndexDidChange(ui::SearchBar* searchBar,
                                                                          int selectedScope) {
    if (searchBar->isFirstResponder())
        closeSearchField();
    // Changing scope clears the text and the query before the new list is prepared and installed.
    searchBar->setText(QString());
    m_currentQuery.clear();
    UpdateContactsDataSource* list = dataSourceForScope(selectedScope);
    // Before access is granted there are no lists to switch to.
    if (!list)
        return;
    list->prepareDataSource();
    m_currentDS = list;
    m_table->setDataSource(list);
}

void UpdateContactsController::setCurrentQuery(const QString& query) {
    m_currentQuery = query;
    // Before loading finishes there is no current list, but the query is still stored for a later
    // reload.
    if (m_currentDS)
        m_currentDS->filterWithQuery(query);
}

void UpdateContactsController::closeSearchField() {
    m_searchField->setShowsCancelButton(false, true);
    m_searchField->resignFirstResponder();
}

void UpdateContactsController::tableViewDidSelectRowAtIndexPath(ui::TableView* tableView,
                                                                const ui::IndexPath& indexPath) {
    tableView->deselectRowAtIndexPath(indexPath, true);
    // Kept for didLoadEntryDetail, which arrives after the search returns.
    m_currentContact = m_currentDS->contactInIndexPath(indexPath);
    const QStringList texts = searchTextsForContact(*m_currentContact);
    // A single text goes straight to search. Otherwise a sheet offers them with Close as its
    // cancel button, and the guard drops the tap if this screen is gone.
    if (texts.size() == 1) {
        openSearchWithQuery(texts.first());
        return;
    }
    auto* sheet = new ui::ActionSheet(Strings::localized("SearchOptionsTitle"), Strings::localized("Close"),
                                      QString(), texts);
    sheet->setCallback([guard = QPointer(this), sheet](int buttonIndex) {
        if (guard)
            guard->actionSheet(sheet, buttonIndex);
    });
    sheet->show();
}

void UpdateContactsController::actionSheet(ui::ActionSheet* actionSheet, int buttonIndex) {
    // Close does nothing; any other button searches for its own title.
    if (buttonIndex != actionSheet->cancelButtonIndex())
        openSearchWithQuery(actionSheet->buttonTitleAtIndex(buttonIndex));
}

void UpdateContactsController::openSearchWithQuery(const QString& query) {
    // The delegate shows the search screen when one is set; otherwise it is pushed onto this
    // screen's stack.
    m_searchController = new SearchPhoneController(query, this);
    if (m_delegate)
        m_delegate->openSearchController(m_searchController);
    else
        pushViewController(m_searchController);
}

void UpdateContactsController::didLoadEntryDetail(const std::shared_ptr<DetailsResult>& details) {
    // Results with no chosen contact or no details are ignored.
    if (!m_currentContact || !details)
        return;
    // A handle of its own on this thread holds the merge; the lists' handles stay on their queues.
    m_mergeHelper = std::make_unique<QVAddressBookHelper>();
    // A new helper per result replaces the last one, so revertContact only undoes the latest
    // merge.
    const qint64 recordId = m_currentContact->recordId();
    ContactMerger::mergeContact(m_mergeHelper->contactById(recordId), details->entry.get());
    ui::NavigationController* editor = DisplayContactFactory::modalDisplayContactControllerWithContactId(
        recordId, m_mergeHelper->addressBook(), this, Strings::localized("EditContact"));
    if (m_delegate)
        m_delegate->showDisplayContactController(editor);
    else
        editorPresenter()->presentViewController(editor, true);
}

// The search screen covers this one on phones, so the editor comes over the whole stack.
ui::ViewController* UpdateContactsController::editorPresenter() {
    if (ui::NavigationController* navigation = navigationController())
        return navigation;
    return this;
}

void UpdateContactsController::newPersonViewController(addressbook::NewPersonViewController*,
                                                       std::shared_ptr<addressbook::Person> person) {
    // Dismisses only when something is presented over the presenter; the delegate is told either
    // way.
    if (editorPresenter()->presentedViewController())
        editorPresenter()->dismissViewController(true);
    if (m_delegate)
        m_delegate->dismissNewPersonController();
    // Cancelled: the merge handle's changes are reverted and the lists stay as they were.
    if (!person) {
        revertContact();
        return;
    }
    // Saved: the search screen closes and every list rereads the book.
    if (m_delegate)
        m_delegate->hideSearchController();
    else
        popViewController();
    reloadListsFromAddressBook();
}

void UpdateContactsController::revertContact() {
    // Reverts only when a merge handle exists and holds changes.
    if (m_mergeHelper && m_mergeHelper->hasChanges())
        m_mergeHelper->addressBook()->revert();
}

// The saved contact may now have a name or a number, so every list reads the address book again.
void UpdateContactsController::reloadListsFromAddressBook() {
    for (int scope : {kAllContactsScope, kUnnamedContactsScope, kUnnumberedContactsScope}) {
        UpdateContactsDataSource* list = dataSourceForScope(scope);
        // The current list reloads with the active query so its filter stays; the others reload
        // unfiltered. With "ola" typed on the unnamed list, only that list gets "ola".
        if (list)
            list->reloadContactsWithQuery(list == m_currentDS ? m_currentQuery : QString());
    }
}
