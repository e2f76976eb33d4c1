#pragma once

// One contact list of the contact update: the writable contacts its subclass selects, in lettered
// sections, filtered by a text through its AddressBookSearcher. The list reads the address book
// through a handle of its own, on a serial queue of its own, so no handle is read by two threads;
// the GUI gets copies of the contacts to show. Every list request (show all, filter, reload) makes
// the answers of earlier ones stale, and a stale answer is dropped. Create and call on the GUI
// thread. Work still running when the list goes is waited for; the table and the delegate are not
// owned.

#include <functional>
#include <memory>

#include <QList>
#include <QPointer>
#include <QThreadPool>

#include "platform/ui/IndexPath.h"
#include "platform/ui/TableView.h"
#include "platform/ui/WeakDelegate.h"

#include "AddressBookSearcher.h"
#include "TableViewSection.h"
#include "UpdateContactsDataSourceDelegate.h"

class UpdateContactsDataSource : public QObject,
                                 public ui::TableViewDataSource,
                                 public AddressBookSearcherDelegate {
    Q_OBJECT

public:
    // Picks the list's contacts among the writable ones, keeping their order. Runs on the queue.
    using Selection =
        std::function<QList<QVAddressBookContact>(const QList<QVAddressBookContact>& allContacts)>;
    // Where the list's work runs, one piece after the other; none: a serial queue of the list's own.
    using Queue = AddressBookSearcher::Queue;

    ~UpdateContactsDataSource() override;

    void setDelegate(UpdateContactsDataSourceDelegate* delegate) { m_delegate = delegate; }
    bool isLoaded() const { return m_loaded; }

    // Rebuilds the sections from all the list's contacts; the table reloads when they are ready.
    void prepareDataSource();
    // An empty text shows all the list's contacts; another keeps those that match it.
    void filterWithQuery(const QString& query);
    // Reads the address book afresh (through a new handle), then filters with the query.
    void reloadContactsWithQuery(const QString& query);

    const QList<TableViewSection>& tableSections() const { return m_tableSections; }
    // A copy of the contact as the list read it.
    QVAddressBookContact contactInIndexPath(const ui::IndexPath& indexPath) const;

    int numberOfSectionsInTableView(ui::TableView* tableView) override;
    int tableViewNumberOfRowsInSection(ui::TableView* tableView, int section) override;
    ui::TableViewCell* tableViewCellForRowAtIndexPath(ui::TableView* tableView,
                                                      const ui::IndexPath& indexPath) override;
    QString tableViewTitleForHeaderInSection(ui::TableView* tableView, int section) override;
    QStringList sectionIndexTitlesForTableView(ui::TableView* tableView) override;

    // AddressBookSearcherDelegate
    void didFinishSearchingWithResults(const QList<QVAddressBookContact>& results) override;

protected:
    // Starts loading at once.
    UpdateContactsDataSource(ui::TableView* table, UpdateContactsDataSourceDelegate* delegate,
                             Selection selection, AddressBookSearcher::Match filterMatch, Queue queue);

private:
    // What the queue works on; only the queue touches it.
    struct Store;

    void loadContacts(const QString& query);
    // Sections of copies of the contacts, built on the queue, shown if no newer request came.
    void showSectionsOf(const QList<QVAddressBookContact>& contacts);
    void sectionsReady(quint64 request, const QList<TableViewSection>& sections);

    QThreadPool m_ownQueue;
    Queue m_runOnQueue;
    std::shared_ptr<Store> m_store;
    Selection m_selection;
    AddressBookSearcher::Match m_filterMatch;
    // The list's contacts, records of the queue's handle: handed back to the queue, never read here.
    QList<QVAddressBookContact> m_contacts;
    QList<TableViewSection> m_tableSections;
    std::unique_ptr<AddressBookSearcher> m_searcher;
    QPointer<ui::TableView> m_table;
    ui::WeakDelegate<UpdateContactsDataSourceDelegate> m_delegate;
    quint64 m_latestRequest = 0;
    quint64 m_searchRequest = 0;
    bool m_loaded = false;
};
