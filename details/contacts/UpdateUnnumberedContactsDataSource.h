#pragma once

// The contact update's list of the writable contacts without a phone number, filtered by name.
// GUI thread only.

#include "UpdateContactsDataSource.h"

class UpdateUnnumberedContactsDataSource : public UpdateContactsDataSource {
    Q_OBJECT

public:
    UpdateUnnumberedContactsDataSource(ui::TableView* table, UpdateContactsDataSourceDelegate* delegate,
                                       Queue queue = {});

    // The contacts without any number, in their order. Any thread that may read them.
    static QList<QVAddressBookContact> allUnnumberedContacts(const QList<QVAddressBookContact>& allContacts);
};
