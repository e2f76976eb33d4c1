#pragma once

// Contacts for the contact-update tests, kept in the address-book store or only in memory, the
// rows a contact list shows, and a queue that runs work only when the test says.

#include <functional>

#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include "details/contacts/ContactTableCell.h"
#include "details/contacts/TableViewSection.h"
#include "lib/QVAddressBookContact.h"
#include "lib/QVAddressBookHelper.h"

struct ContactFields {
    QString firstName{};
    QString lastName{};
    QString organization{};
    QStringList homeNumbers{};
    QStringList workNumbers{};
    QStringList mobileNumbers{};
    QString street{};
    QString city{};
};

inline void fillContact(QVAddressBookContact& contact, const ContactFields& fields) {
    contact.setFirstName(fields.firstName);
    contact.setLastName(fields.lastName);
    contact.setOrganization(fields.organization);
    for (const QString& number : fields.homeNumbers)
        contact.addHomeNumber(number);
    for (const QString& number : fields.workNumbers)
        contact.addWorkNumber(number);
    for (const QString& number : fields.mobileNumbers)
        contact.addMobileNumber(number);
    if (!fields.street.isEmpty() || !fields.city.isEmpty()) {
        QVAddressBookAddress address;
        address.setStreet(fields.street);
        address.setCity(fields.city);
        contact.addHomeAddress(address);
    }
}

// Saved into the store through a handle of its own.
inline QVAddressBookContact storeContact(const ContactFields& fields) {
    QVAddressBookHelper helper;
    QVAddressBookContact contact = *helper.createContact();
    fillContact(contact, fields);
    helper.saveChanges();
    return contact;
}

inline QVAddressBookContact memoryContact(const ContactFields& fields) {
    QVAddressBookContact contact(addressbook::Person::create());
    fillContact(contact, fields);
    return contact;
}

// A row as the user reads it: the title, and the numbers when there are any.
inline QString rowText(const QVAddressBookContact& contact) {
    const QString numbers = contact.numbersListAsString();
    return ContactTableCell::sortKeyFromContact(contact) + (numbers.isEmpty() ? QString() : " " + numbers);
}

inline QStringList rowsOf(const QList<TableViewSection>& sections) {
    QStringList rows;
    for (const TableViewSection& section : sections) {
        for (qsizetype row = 0; row < section.count(); ++row)
            rows.append(rowText(section.itemAtIndex(row)));
    }
    return rows;
}

inline QStringList rowsOf(const QList<QVAddressBookContact>& contacts) {
    QStringList rows;
    for (const QVAddressBookContact& contact : contacts)
        rows.append(rowText(contact));
    return rows;
}

// The rows of every contact in the address-book store.
inline QStringList storedContacts() {
    return rowsOf(QVAddressBookHelper().contacts());
}

// Keeps the work it is given until the test runs it, in any order, on the test's thread.
class HeldQueue {
public:
    std::function<void(std::function<void()>)> queue() {
        return [this](std::function<void()> work) {
            m_work.append(std::move(work));
        };
    }
    qsizetype size() const { return m_work.size(); }
    // Runs one piece and delivers what it posted to the GUI thread.
    void run(qsizetype index) {
        m_work.takeAt(index)();
        QCoreApplication::sendPostedEvents();
    }
    // Runs everything in order, including the work that running adds.
    void drain() {
        while (!m_work.isEmpty())
            run(0);
    }

private:
    QList<std::function<void()>> m_work;
};
