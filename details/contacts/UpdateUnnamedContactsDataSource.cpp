/*
 * Builds the list of unnamed contacts. It gives the base list allUnnamedContacts as its selection,
 * which runs on the queue for every load, and number matching for filters.
 */
#include "UpdateUnnamedContactsDataSource.h"

UpdateUnnamedContactsDataSource::UpdateUnnamedContactsDataSource(ui::TableView* table,
                                                                 UpdateContactsDataSourceDelegate* delegate,
                                                                 Queue queue)
    : UpdateContactsDataSource(table, delegate, &allUnnamedContacts, AddressBookSearcher::Match::Number,
                               std::move(queue)) {}

QList<QVAddressBookContact>
UpdateUnnamedContactsDataSource::allUnnamedContacts(const QList<QVAddressBookContact>& allContacts) {
    QList<QVAddressBookContact> unnamed;
    for (const QVAddressBookContact& contact : allContacts) {
        // Only an empty composite name selects a contact.
        if (contact.compositeName().isEmpty())
            unnamed.append(contact);
    }
    return unnamed;
}
