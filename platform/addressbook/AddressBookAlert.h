#pragma once

// The alerts that tell the person that the address book could not be opened, a contact could not
// be saved or the app's access to the contacts could not be changed, and why: the disk is full, the
// address book may not be written, the app may not open its file or too many files are open, its
// file is damaged or is no address book, or the store failed otherwise; and that some stored
// contacts could not be read. Their texts come from the string table, so that the app's own alerts
// can say the same. GUI thread only.

#include <QString>

#include "platform/foundation/Error.h"

namespace ui {
class View;
} // namespace ui

namespace addressbook {

class AddressBookAlert {
public:
    // What failed.
    enum class Failure { Opening, Saving, ChangingAccess };

    // What failed, by the address book's error: opening the address book, opening some of its
    // contacts, saving, or changing the access.
    static QString title(Failure failure, const foundation::Error& error);
    // Why, by the address book's error.
    static QString message(Failure failure, const foundation::Error& error);
    // The platform's alert with the title, the reason and one button to close it, in the key window
    // or over the host where one is given.
    static void show(Failure failure, const foundation::Error& error, ui::View* host = nullptr);
};

} // namespace addressbook
