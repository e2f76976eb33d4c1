#pragma once

// Searches contacts for a text by name, by number or by either, ignoring case, on a queue it is
// given, and hands the kept contacts, sorted by name, to its delegate on the GUI thread. Only the
// latest search reaches the delegate: a search that ends after a newer one was asked is dropped.
// Start searches on the GUI thread; the contacts are read on the queue only. The delegate is not
// owned.

#include <functional>
#include <memory>

#include <QList>
#include <QObject>

#include "platform/ui/WeakDelegate.h"

#include "AddressBookSearcherDelegate.h"

class AddressBookSearcher : public QObject {
    Q_OBJECT

public:
    // Runs work off the GUI thread, one piece after the other.
    using Queue = std::function<void(std::function<void()> work)>;
    enum class Match { Name, Number, NameAndNumber };

    AddressBookSearcher(AddressBookSearcherDelegate* delegate, Queue queue);
    static std::unique_ptr<AddressBookSearcher> searcherWithDelegate(AddressBookSearcherDelegate* delegate,
                                                                     Queue queue);

    // Keeps the contacts whose composite name, numbers or either contain the query; an empty
    // query keeps every contact.
    void searchForQuery(const QString& query, Match match, const QList<QVAddressBookContact>& contacts);
    void searchForQueryUsingNameInContacts(const QString& query,
                                           const QList<QVAddressBookContact>& contacts) {
        searchForQuery(query, Match::Name, contacts);
    }
    void searchForQueryUsingNumberInContacts(const QString& query,
                                             const QList<QVAddressBookContact>& contacts) {
        searchForQuery(query, Match::Number, contacts);
    }
    void searchForQueryUsingNameAndNumberInContacts(const QString& query,
                                                    const QList<QVAddressBookContact>& contacts) {
        searchForQuery(query, Match::NameAndNumber, contacts);
    }

    // By composite name, ascending; equal names keep their order.
    static QList<QVAddressBookContact> sortContacts(QList<QVAddressBookContact> contacts);
    static bool contactMatches(const QVAddressBookContact& contact, const QString& query, Match match);

private:
    void deliver(quint64 searchNumber, const QList<QVAddressBookContact>& results);

    ui::WeakDelegate<AddressBookSearcherDelegate> m_delegate;
    Queue m_queue;
    quint64 m_latestSearch = 0;
};
