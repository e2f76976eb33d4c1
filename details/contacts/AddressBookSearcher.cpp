/*
 * Each search is numbered on the GUI thread, filtered and sorted on the given queue, then posted
 * back to the GUI thread, where only the newest number is handed to the delegate. The queued work
 * captures the query and the contacts by value, and it captures the searcher through a QPointer,
 * so a searcher destroyed in the meantime is skipped.
 */
#include "AddressBookSearcher.h"

#include <algorithm>

#include <QPointer>

#include "lib/QVString.h"
#include "platform/foundation/MainQueue.h"

AddressBookSearcher::AddressBookSearcher(AddressBookSearcherDelegate* delegate, Queue queue)
    : m_delegate(delegate)
    , m_queue(std::move(queue)) {}

std::unique_ptr<AddressBookSearcher>
AddressBookSearcher::searcherWithDelegate(AddressBookSearcherDelegate* delegate, Queue queue) {
    return std::make_unique<AddressBookSearcher>(delegate, std::move(queue));
}

void AddressBookSearcher::searchForQuery(const QString& query, Match match,
                                         const QList<QVAddressBookContact>& contacts) {
    // The counter goes up before the work is queued. If searches 1 and 2 are asked in turn and 1
    // finishes late, it finds m_latestSearch at 2 and deliver drops it.
    const quint64 searchNumber = ++m_latestSearch;
    m_queue([self = QPointer(this), searchNumber, query, match, contacts] {
        QList<QVAddressBookContact> kept;
        for (const QVAddressBookContact& contact : contacts) {
            if (contactMatches(contact, query, match))
                kept.append(contact);
        }
        // Sorting runs after filtering, so only the kept contacts are compared.
        kept = sortContacts(std::move(kept));
        // The searcher is only looked at on the GUI thread.
        foundation::MainQueue::async([self, searchNumber, kept] {
            // The QPointer is null once the searcher is gone, so results that arrive after that
            // are thrown away.
            if (self)
                self->deliver(searchNumber, kept);
        });
    });
}

void AddressBookSearcher::deliver(quint64 searchNumber, const QList<QVAddressBookContact>& results) {
    // m_latestSearch changes only in searchForQuery, and this check runs on the main queue, so
    // both read the same counter on one thread.
    if (searchNumber != m_latestSearch)
        return; // a newer search is on its way
    if (m_delegate)
        m_delegate->didFinishSearchingWithResults(results);
}

bool AddressBookSearcher::contactMatches(const QVAddressBookContact& contact, const QString& query,
                                         Match match) {
    // An empty query keeps the contact whatever the match mode.
    if (query.isEmpty())
        return true;
    // NameAndNumber passes both guards, so a hit in either field keeps the contact. Name skips the
    // number test, and Number skips the name test.
    const bool byName =
        match != Match::Number && QVString::containsStringCaseInsensitive(contact.compositeName(), query);
    const bool byNumber =
        match != Match::Name && QVString::containsStringCaseInsensitive(contact.numbersListAsString(), query);
    return byName || byNumber;
}

QList<QVAddressBookContact> AddressBookSearcher::sortContacts(QList<QVAddressBookContact> contacts) {
    // A stable sort, so contacts with equal composite names keep the order in which the filter
    // kept them, which is their input order.
    std::stable_sort(contacts.begin(), contacts.end(),
                     [](const QVAddressBookContact& a, const QVAddressBookContact& b) {
                         return QVString::isBeforeInNorwegianOrder(a.compositeName(), b.compositeName());
                     });
    return contacts;
}
