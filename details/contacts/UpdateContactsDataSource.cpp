/*
 * Keeps one contact list of the contact update. loadContacts opens a fresh helper in the shared
 * store on the queue, applies the selection, builds sections of copies, and posts the contacts,
 * the sections and any damage to the GUI thread. Filtering hands m_contacts to the searcher, and
 * showSectionsOf turns its results into sections on the queue. Every request takes the next number
 * in m_latestRequest; sectionsReady and didFinishSearchingWithResults drop answers that are no
 * longer the latest. The table callbacks read only m_tableSections, which changes on the GUI
 * thread alone.
 */
#include "UpdateContactsDataSource.h"

#include "app/errors/ErrorHandler.h"
#include "lib/QVAddressBookHelper.h"
#include "platform/addressbook/AddressBookAlert.h"
#include "platform/foundation/MainQueue.h"

#include "ContactTableCell.h"

// Each queued load captures this through a shared pointer, so the helper stays alive while that
// work runs, even if the list is gone.
struct UpdateContactsDataSource::Store {
    std::unique_ptr<QVAddressBookHelper> helper;
};

namespace {

// Sections of copies, so that the GUI thread never reads the queue's records.
QList<TableViewSection> sectionsOfCopies(const QList<QVAddressBookContact>& contacts) {
    QList<QVAddressBookContact> copies;
    copies.reserve(contacts.size());
    for (const QVAddressBookContact& contact : contacts)
        copies.append(QVAddressBookContact(contact.recordRef()->detachedCopy()));
    return TableViewSection::sectionsFromContacts(copies);
}

} // namespace

UpdateContactsDataSource::UpdateContactsDataSource(ui::TableView* table,
                                                   UpdateContactsDataSourceDelegate* delegate,
                                                   Selection selection,
                                                   AddressBookSearcher::Match filterMatch, Queue queue)
    : m_runOnQueue(queue ? std::move(queue)
                         : [this](std::function<void()> work) { m_ownQueue.start(std::move(work)); })
    , m_store(std::make_shared<Store>())
    , m_selection(std::move(selection))
    , m_filterMatch(filterMatch)
    , m_searcher(AddressBookSearcher::searcherWithDelegate(this, m_runOnQueue))
    , m_table(table)
    , m_delegate(delegate) {
    // One thread makes the pool a serial queue, which the one-handle rule needs. It is set before
    // the first load is queued.
    m_ownQueue.setMaxThreadCount(1);
    loadContacts(QString());
}

// m_ownQueue is declared first, so it is destroyed last, and QThreadPool's destructor waits for
// work still running.
UpdateContactsDataSource::~UpdateContactsDataSource() = default;

void UpdateContactsDataSource::loadContacts(const QString& query) {
    // Any show or filter that started earlier is now stale.
    const quint64 request = ++m_latestRequest;
    m_runOnQueue([self = QPointer(this), store = m_store, selection = m_selection, request, query] {
        // A new handle sees the address book as it is stored now.
        store->helper = std::make_unique<QVAddressBookHelper>();
        const QList<QVAddressBookContact> contacts = selection(store->helper->writableContacts());
        const QList<TableViewSection> sections = sectionsOfCopies(contacts);
        // Damage is read on the queue but reported on the GUI thread.
        const std::optional<foundation::Error> damage = store->helper->damage();
        foundation::MainQueue::async([self, request, query, contacts, sections, damage] {
            if (!self)
                return;
            if (damage)
                ErrorHandler::handleAddressBookError(addressbook::AddressBookAlert::Failure::Opening,
                                                     *damage);
            // The contacts are replaced even when the answer is stale, so a later filter works on
            // the newest read.
            self->m_contacts = contacts;
            // With a query, the reload filters only if nothing newer came. For example,
            // reload("ann") takes request 5; if a filter takes 6 before the answer arrives, the
            // reload skips its own filter and the newer one stands.
            if (query.isEmpty())
                self->sectionsReady(request, sections);
            else if (request == self->m_latestRequest)
                self->filterWithQuery(query);
            // The delegate hears once, on the first answer, even if that answer is stale or
            // damaged.
            if (!self->m_loaded) {
                self->m_loaded = true;
                if (self->m_delegate)
                    self->m_delegate->dataSourceDidFinishLoadingContacts(self);
            }
        });
    });
}

void UpdateContactsDataSource::reloadContactsWithQuery(const QString& query) {
    loadContacts(query);
}

void UpdateContactsDataSource::prepareDataSource() {
    showSectionsOf(m_contacts);
}

void UpdateContactsDataSource::filterWithQuery(const QString& query) {
    if (query.isEmpty()) {
        prepareDataSource();
        return;
    }
    // The search keeps its own number so that its results can be matched against later requests.
    m_searchRequest = ++m_latestRequest;
    m_searcher->searchForQuery(query, m_filterMatch, m_contacts);
}

void UpdateContactsDataSource::didFinishSearchingWithResults(const QList<QVAddressBookContact>& results) {
    // Accepted results still go through showSectionsOf, which takes a newer number of its own.
    if (m_searchRequest == m_latestRequest)
        showSectionsOf(results);
}

void UpdateContactsDataSource::showSectionsOf(const QList<QVAddressBookContact>& contacts) {
    const quint64 request = ++m_latestRequest;
    m_runOnQueue([self = QPointer(this), request, contacts] {
        const QList<TableViewSection> sections = sectionsOfCopies(contacts);
        foundation::MainQueue::async([self, request, sections] {
            if (self)
                self->sectionsReady(request, sections);
        });
    });
}

void UpdateContactsDataSource::sectionsReady(quint64 request, const QList<TableViewSection>& sections) {
    if (request != m_latestRequest)
        return; // a newer request is on its way
    m_tableSections = sections;
    if (m_table)
        m_table->reloadData();
}

// indexPath must address a row of the shown sections.
QVAddressBookContact UpdateContactsDataSource::contactInIndexPath(const ui::IndexPath& indexPath) const {
    return m_tableSections.at(indexPath.section).itemAtIndex(indexPath.row);
}

int UpdateContactsDataSource::numberOfSectionsInTableView(ui::TableView*) {
    return int(m_tableSections.size());
}

int UpdateContactsDataSource::tableViewNumberOfRowsInSection(ui::TableView*, int section) {
    return int(m_tableSections.at(section).count());
}

ui::TableViewCell* UpdateContactsDataSource::tableViewCellForRowAtIndexPath(ui::TableView* tableView,
                                                                            const ui::IndexPath& indexPath) {
    auto* cell =
        qobject_cast<ContactTableCell*>(tableView->dequeueReusableCell(ContactTableCell::kReuseIdentifier));
    if (!cell)
        cell = new ContactTableCell();
    cell->populateCellWithContact(contactInIndexPath(indexPath));
    return cell;
}

QString UpdateContactsDataSource::tableViewTitleForHeaderInSection(ui::TableView*, int section) {
    return m_tableSections.at(section).name();
}

QStringList UpdateContactsDataSource::sectionIndexTitlesForTableView(ui::TableView*) {
    QStringList titles;
    for (const TableViewSection& section : m_tableSections)
        titles.append(section.name());
    return titles;
}
