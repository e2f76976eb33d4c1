/*
 * Groups contacts into lettered sections. It searches linearly through the sections built so far,
 * then orders the sections by name.
 */
#include "TableViewSection.h"

#include <algorithm>

#include "lib/QVString.h"

#include "ContactTableCell.h"

TableViewSection::TableViewSection(const QString& name)
    : m_name(name) {}

QList<TableViewSection> TableViewSection::sectionsFromContacts(const QList<QVAddressBookContact>& contacts) {
    QList<TableViewSection> sections;
    for (const QVAddressBookContact& contact : contacts) {
        // For example, sort keys "anna", "Alf" and "Bo" give section "A" holding anna and Alf,
        // then section "B". The sort key has a fallback, so the name is never empty.
        const QString name = ContactTableCell::sortKeyFromContact(contact).left(1).toUpper();
        auto section = std::find_if(sections.begin(), sections.end(), [&](const TableViewSection& candidate) {
            return candidate.name() == name;
        });
        if (section == sections.end())
            section = sections.insert(sections.end(), TableViewSection(name));
        section->addItem(contact);
    }
    // A stable sort, so only the sections move; the contacts inside each one keep the input order.
    std::stable_sort(sections.begin(), sections.end(),
                     [](const TableViewSection& a, const TableViewSection& b) {
                         return QVString::isBeforeInNorwegianOrder(a.name(), b.name());
                     });
    return sections;
}
