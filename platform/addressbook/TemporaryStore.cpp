/*
 * Points the address-book store at a database in the temporary folder while the object lives and,
 * unless access stays undetermined, settles the access request with the chosen answer.
 */
#include "TemporaryStore.h"

#include "AddressBookStore.h"

namespace addressbook {

TemporaryStore::TemporaryStore(Access access)
    : m_previousPath(AddressBookStore::databasePath()) {
    AddressBookStore::setDatabasePath(databasePath());
    if (access == Access::NotDetermined)
        return;
    const AddressBookStore::AccessPrompt previousPrompt = AddressBookStore::accessPrompt();
    // The prompt answers at once with the chosen access, without asking anyone.
    AddressBookStore::setAccessPrompt(
        [access](const AddressBookStore::AccessAnswer& answer) { answer(access == Access::Granted); });
    AddressBookStore::requestAccess([](bool, const std::optional<foundation::Error>&) {});
    AddressBookStore::setAccessPrompt(previousPrompt);
}

TemporaryStore::~TemporaryStore() {
    // The previous path comes back first; the temporary folder goes when m_dir is destroyed after
    // this body.
    AddressBookStore::setDatabasePath(m_previousPath);
}

} // namespace addressbook
