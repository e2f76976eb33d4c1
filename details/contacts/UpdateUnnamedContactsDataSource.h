#pragma once

// The contact update's list of the writable contacts without a name, filtered by number. GUI
// thread only.

#include "UpdateContactsDataSource.h"

class UpdateUnnamedContactsDataSource : public UpdateContactsDataSource {
    Q_OBJECT

public:
    UpdateUnnamedContactsDataSource(ui::TableView* table, UpdateContactsDataSourceDelegate* delegate,
                                    Queue queue = {});

    // The contacts whose composite name is empty, in their order. Any thread that may read them.
    static QList<QVAddressBookContact> allUnnamedContacts(const QList<QVAddressBookContact>& allContacts);
};
