#pragma once

// One lettered section of a contact list: its name (the upper-cased first character of its
// contacts' sort key) and its contacts in list order. Also builds a list's sections. Used by the
// thread of the contacts' address book.

#include <QList>
#include <QString>

#include "lib/QVAddressBookContact.h"

class TableViewSection {
public:
    explicit TableViewSection(const QString& name);
    static TableViewSection sectionWithName(const QString& name) { return TableViewSection(name); }

    // The contacts grouped by the first character of their sort key, upper-cased; sections sorted
    // by name in Norwegian order, contacts keeping the list's order inside each section.
    static QList<TableViewSection> sectionsFromContacts(const QList<QVAddressBookContact>& contacts);

    const QString& name() const { return m_name; }
    qsizetype count() const { return m_items.size(); }
    const QVAddressBookContact& itemAtIndex(qsizetype index) const { return m_items.at(index); }
    void addItem(const QVAddressBookContact& item) { m_items.append(item); }
    void removeAllObjects() { m_items.clear(); }

private:
    QString m_name;
    QList<QVAddressBookContact> m_items;
};
