#pragma once

// Told when a contact list of the contact update has loaded. GUI thread; must be a QObject.

class UpdateContactsDataSource;

class UpdateContactsDataSourceDelegate {
public:
    virtual ~UpdateContactsDataSourceDelegate() = default;
    virtual void dataSourceDidFinishLoadingContacts(UpdateContactsDataSource* dataSource) = 0;
};
