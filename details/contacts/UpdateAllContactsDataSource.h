#pragma once

// The contact update's list of every writable contact, filtered by name or number. GUI thread only.

#include "UpdateContactsDataSource.h"

class UpdateAllContactsDataSource : public UpdateContactsDataSource {
    Q_OBJECT

public:
    UpdateAllContactsDataSource(ui::TableView* table, UpdateContactsDataSourceDelegate* delegate,
                                Queue queue = {});
};
