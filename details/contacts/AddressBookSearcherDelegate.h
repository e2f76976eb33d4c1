#pragma once

// Takes the contacts an AddressBookSearcher kept for the latest query. GUI thread; must be a QObject.

#include <QList>

#include "lib/QVAddressBookContact.h"

class AddressBookSearcherDelegate {
public:
    virtual ~AddressBookSearcherDelegate() = default;
    virtual void didFinishSearchingWithResults(const QList<QVAddressBookContact>& results) = 0;
};
