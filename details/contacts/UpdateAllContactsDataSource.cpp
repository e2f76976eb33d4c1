/*
 * Sets up the shared update list to keep every contact and to search by name and number.
 */
#include "UpdateAllContactsDataSource.h"

// The selector hands back the writable contacts unchanged.
UpdateAllContactsDataSource::UpdateAllContactsDataSource(ui::TableView* table,
                                                         UpdateContactsDataSourceDelegate* delegate,
                                                         Queue queue)
    : UpdateContactsDataSource(
          table, delegate, [](const QList<QVAddressBookContact>& allContacts) { return allContacts; },
          AddressBookSearcher::Match::NameAndNumber, std::move(queue)) {}
