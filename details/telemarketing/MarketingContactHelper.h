#pragma once

// Rewrites the telemarketing-warning contact (found by its marker note) with the given numbers on
// a thread of its own, through an address-book handle of its own, and tells its delegate the
// progress on the GUI thread. Create and start updates on the GUI thread. Always held by
// std::shared_ptr: a running update keeps its helper alive until it ends, and is never cancelled.
// One update per helper, since the update thread takes over its address-book handle.
// The delegate is not owned; once it is gone the calls reach no one.

#include <functional>
#include <memory>

#include <QPointer>
#include <QStringList>
#include <QThread>

#include "lib/QVAddressBookHelper.h"
#include "lib/QVWeakDelegate.h"

#include "MarketingContactHelperDelegate.h"

class MarketingContactHelper : public std::enable_shared_from_this<MarketingContactHelper> {
public:
    static std::shared_ptr<MarketingContactHelper>
    helperWithDelegate(QVWeakDelegate<MarketingContactHelperDelegate> delegate,
                       const QString& contactNoteIdentifier);
    Q_DISABLE_COPY_MOVE(MarketingContactHelper)

    // Starts the update on a new thread and returns at once.
    void updateMarketingContactWithNumbers(const QStringList& numbers);
    // Whether the last update's thread still runs. GUI thread only.
    bool isUpdating() const;

private:
    MarketingContactHelper(QVWeakDelegate<MarketingContactHelperDelegate> delegate,
                           const QString& contactNoteIdentifier);

    // The update thread's body: every number of the marked contact replaced by the given ones.
    void addNumbersToContact(const QStringList& numbers);
    static void addNumber(const QString& number, QVAddressBookContact& contact);
    // From the update thread: the status without waiting, the result once the GUI thread has taken it.
    void postStatus(const QString& status);
    void reportResult(const std::function<void(MarketingContactHelperDelegate&)>& tellDelegate);

    QPointer<QThread> m_addContactThread;
    QVWeakDelegate<MarketingContactHelperDelegate> m_delegate; // read on the GUI thread only
    QVAddressBookHelper m_addressBookHelper; // used by the update thread only, once it started
    const QString m_contactNoteIdentifier;
};
