/*
 * Runs the contact rewrite on a thread made with QThread::create. The thread body looks up the
 * marked contact through the helper's own address-book handle, clears its numbers, adds the new
 * ones and saves. Each step's status is posted to the GUI thread, and the result is delivered last
 * with a blocking call. The thread body and each posted status hold a shared pointer to the
 * helper, so it lives on after the starting screen drops it, until that work is done.
 */
#include "MarketingContactHelper.h"

#include <QCoreApplication>

#include "platform/foundation/Format.h"
#include "platform/foundation/MainQueue.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Image.h"

using foundation::Strings;

namespace {

const QString kContactImageName = QStringLiteral("contact_image_terror.png");

} // namespace

std::shared_ptr<MarketingContactHelper>
MarketingContactHelper::helperWithDelegate(QVWeakDelegate<MarketingContactHelperDelegate> delegate,
                                           const QString& contactNoteIdentifier) {
    // new rather than make_shared, because the constructor is private.
    return std::shared_ptr<MarketingContactHelper>(
        new MarketingContactHelper(delegate, contactNoteIdentifier));
}

MarketingContactHelper::MarketingContactHelper(QVWeakDelegate<MarketingContactHelperDelegate> delegate,
                                               const QString& contactNoteIdentifier)
    : m_delegate(delegate)
    , m_contactNoteIdentifier(contactNoteIdentifier) {}

void MarketingContactHelper::updateMarketingContactWithNumbers(const QStringList& numbers) {
    m_addContactThread =
        QThread::create([self = shared_from_this(), numbers] { self->addNumbersToContact(numbers); });
    // The thread object deletes itself once finished; the QPointer then reads null, which
    // isUpdating counts as not updating.
    QObject::connect(m_addContactThread, &QThread::finished, m_addContactThread, &QObject::deleteLater);
    m_addContactThread->start();
}

bool MarketingContactHelper::isUpdating() const {
    return m_addContactThread && !m_addContactThread->isFinished();
}

void MarketingContactHelper::addNumbersToContact(const QStringList& numbers) {
    std::optional<QVAddressBookContact> contact =
        m_addressBookHelper.contactWithNote(m_contactNoteIdentifier);
    // With no marked contact the thread ends without any status or result, so the delegate hears
    // nothing.
    if (!contact)
        return;
    // Old numbers go first, so the contact ends up with exactly the given list.
    contact->deleteNumbers();
    const ui::Image image = ui::Image::named(kContactImageName);
    // A missing image leaves the contact's current picture as it is.
    if (!image.isNull())
        contact->setImage(image.toImage());
    const QString addingFormat = Strings::localized(QStringLiteral("MarketingContactHelperAddingMessage"));
    const qint64 numberCount = numbers.size();
    // Example: three numbers fill the localized format with (1, 3), (2, 3) and (3, 3), each posted
    // before that number is added.
    for (qint64 i = 0; i < numberCount; ++i) {
        postStatus(foundation::Format::fill(addingFormat, {i + 1, numberCount}));
        addNumber(numbers.at(i), *contact);
    }
    postStatus(Strings::localized(QStringLiteral("MarketingContactHelperSavingContact")));
    if (const std::optional<foundation::Error> error = m_addressBookHelper.saveChanges())
        reportResult([error = *error](MarketingContactHelperDelegate& delegate) {
            delegate.marketingContactHelperContactNotSaved(error);
        });
    else
        reportResult([numberCount](MarketingContactHelperDelegate& delegate) {
            delegate.marketingContactHelperContactAdded(numberCount);
        });
}

void MarketingContactHelper::addNumber(const QString& number, QVAddressBookContact& contact) {
    if (!number.isEmpty())
        contact.addMobileNumber(number);
}

void MarketingContactHelper::postStatus(const QString& status) {
    // Posted without waiting; self keeps the helper alive until the queued call runs, and the
    // delegate is checked there, on the GUI thread.
    foundation::MainQueue::async([self = shared_from_this(), status] {
        if (MarketingContactHelperDelegate* delegate = self->m_delegate.get())
            delegate->marketingContactHelperStatusUpdated(status);
    });
}

void MarketingContactHelper::reportResult(
    const std::function<void(MarketingContactHelperDelegate&)>& tellDelegate) {
    // Queued behind the status texts, on the same receiver, so the result always comes last.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, &tellDelegate] {
            // The reference capture holds because BlockingQueuedConnection keeps the update thread
            // waiting until this call has run.
            if (MarketingContactHelperDelegate* delegate = m_delegate.get())
                tellDelegate(*delegate);
        },
        Qt::BlockingQueuedConnection);
}
