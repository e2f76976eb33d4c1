/*
 * Wraps one address-book contact as a suggestion entry. The contact is held by value and
 * suggestionText reads its composite name on each call, so after setContact the shown text follows
 * the new contact at once.
 */
#pragma once

// A suggestion that is an address-book contact, shown by its composite name.

#include <memory>

#include "QVAddressBookContact.h"
#include "QVSuggestionsItem.h"

class QVAddressBookContactSuggestionItem : public QVSuggestionsItem {
public:
    explicit QVAddressBookContactSuggestionItem(const QVAddressBookContact& contact)
        : m_contact(contact) {}
    // Gives the item as a shared pointer holding a copy of the contact.
    static std::shared_ptr<QVAddressBookContactSuggestionItem>
    itemWithContact(const QVAddressBookContact& contact) {
        return std::make_shared<QVAddressBookContactSuggestionItem>(contact);
    }

    const QVAddressBookContact& contact() const { return m_contact; }
    void setContact(const QVAddressBookContact& contact) { m_contact = contact; }
    QString suggestionText() const override { return m_contact.compositeName(); }

private:
    QVAddressBookContact m_contact;
};
