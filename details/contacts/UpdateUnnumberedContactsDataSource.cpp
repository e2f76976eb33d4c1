/*
 * Builds the list of contacts without numbers. It gives the base list allUnnumberedContacts as its
 * selection and name matching for filters.
 */
#include "UpdateUnnumberedContactsDataSource.h"

UpdateUnnumberedContactsDataSource::UpdateUnnumberedContactsDataSource(
    ui::TableView* table, UpdateContactsDataSourceDelegate* delegate, Queue queue)
    : UpdateContactsDataSource(table, delegate, &allUnnumberedContacts, AddressBookSearcher::Match::Name,
                               std::move(queue)) {}

QList<QVAddressBookContact>
UpdateUnnumberedContactsDataSource::allUnnumberedContacts(const QList<QVAddressBookContact>& allContacts) {
    QList<QVAddressBookContact> unnumbered;
    for (const QVAddressBookContact& contact : allContacts) {
        // A contact whose numbersListAsString is empty is kept, in input order.
        if (contact.numbersListAsString().isEmpty())
            unnumbered.append(contact);
    }
    return unnumbered;
}
