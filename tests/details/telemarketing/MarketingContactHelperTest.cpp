/*
 * Runs MarketingContactHelper against a temporary address book and records every delegate call it
 * makes, along with the thread each call arrives on. One update reports each number as it is
 * handled, then saving, then either the count of numbers or the save error. A contact counts as
 * the one to update only when its note matches the marker given to the helper.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include "details/telemarketing/MarketingContactHelper.h"
#include "lib/QVAddressBookHelper.h"
#include "platform/addressbook/TemporaryStore.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Strings.h"
#include "support/EventLoop.h"

using foundation::Strings;

namespace {

const QString kNote = QStringLiteral("marker");

// Fills the adding message with the position of the number and the total, such as 2 of 3.
QString adding(int number, int count) {
    return foundation::Format::fill(Strings::localized("MarketingContactHelperAddingMessage"),
                                    {number, count});
}

// Writes down what the helper tells it, and on which thread.
class RecordingDelegate : public QObject, public MarketingContactHelperDelegate {
    Q_OBJECT

public:
    // Each call becomes one readable entry, so a test can compare the whole sequence in one check.
    void marketingContactHelperStatusUpdated(const QString& status) override { record(status); }
    void marketingContactHelperContactAdded(qint64 numberCount) override {
        record(QStringLiteral("added %1").arg(numberCount));
    }
    void marketingContactHelperContactNotSaved(const foundation::Error& error) override {
        record(QStringLiteral("not saved: %1").arg(error.localizedDescription()));
    }

    QStringList calls;
    bool heardOnMainThread = true;

private:
    void record(const QString& call) {
        calls.append(call);
        // Stays true only while every call arrives on the thread the delegate lives on, the test's
        // main thread.
        heardOnMainThread = heardOnMainThread && QThread::currentThread() == thread();
    }
};

class MarketingContactHelperTest : public testing::Test {
protected:
    ~MarketingContactHelperTest() override {
        // Runs pending deferred deletions here, while the store and delegate still exist, since
        // members are destroyed only after this body.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Runs one update to its end.
    void update(const QStringList& numbers, RecordingDelegate* delegate) {
        const std::shared_ptr<MarketingContactHelper> helper =
            MarketingContactHelper::helperWithDelegate(delegate, kNote);
        helper->updateMarketingContactWithNumbers(numbers);
        // The helper is kept alive until it stops updating; the 20 ms after that let queued
        // delegate calls arrive.
        ASSERT_TRUE(processEventsUntil([&] { return !helper->isUpdating(); }));
        processEventsFor(20);
    }
    static void addMarkedContact() {
        QVAddressBookHelper helper;
        helper.createContact()->setNote(kNote);
        // A false result from saveChanges is what these tests take as a successful save.
        EXPECT_FALSE(helper.saveChanges());
    }

    // From now on the store refuses to change a stored contact.
    void refuseContactChanges() const {
        sqlite3* connection = nullptr;
        // A second connection to the store's own file, so the trigger applies to the helper's
        // later writes.
        ASSERT_EQ(sqlite3_open(QFile::encodeName(store.databasePath()).constData(), &connection), SQLITE_OK);
        EXPECT_EQ(
            sqlite3_exec(connection,
                         "CREATE TRIGGER refuse BEFORE UPDATE ON contacts BEGIN SELECT RAISE(ABORT, 'disk "
                         "full'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK)
            << sqlite3_errmsg(connection);
        sqlite3_close(connection);
    }

    addressbook::TemporaryStore store;
    RecordingDelegate delegate;
};

TEST_F(MarketingContactHelperTest, ReportsEachNumberThenSavingThenTheCountOnTheMainThread) {
    addMarkedContact();
    update({QStringLiteral("22 00 00 01"), QString(), QStringLiteral("22 00 00 02")}, &delegate);

    EXPECT_EQ(delegate.calls,
              (QStringList{adding(1, 3), adding(2, 3), adding(3, 3),
                           Strings::localized("MarketingContactHelperSavingContact"), "added 3"}));
    EXPECT_TRUE(delegate.heardOnMainThread);
    // Stored numbers lose their spaces, so "22 00 00 01" becomes "22000001".
    EXPECT_EQ(QVAddressBookHelper().contacts().first().numbers(), (QStringList{"22000001", "22000002"}));
}

TEST_F(MarketingContactHelperTest, AFailedSaveIsReportedInsteadOfTheCount) {
    addMarkedContact();
    refuseContactChanges();
    update({QStringLiteral("22 00 00 01")}, &delegate);

    // One adding message, then saving, then the error.
    ASSERT_EQ(delegate.calls.size(), 3);
    EXPECT_EQ(delegate.calls.at(1), Strings::localized("MarketingContactHelperSavingContact"));
    EXPECT_TRUE(delegate.calls.last().startsWith(QStringLiteral("not saved: ")))
        << delegate.calls.last().toStdString();
    EXPECT_TRUE(delegate.calls.last().contains(QStringLiteral("disk full")))
        << delegate.calls.last().toStdString();
    // The refused update leaves the marked contact without any number.
    EXPECT_TRUE(QVAddressBookHelper().contacts().first().numbers().isEmpty());
}

TEST_F(MarketingContactHelperTest, WithoutTheMarkedContactNothingIsWrittenOrReported) {
    QVAddressBookHelper seed;
    seed.createContact()->setNote(QStringLiteral("another note"));
    ASSERT_FALSE(seed.saveChanges());

    // The only contact carries a different note, so the helper finds nothing to update.
    update({QStringLiteral("22 00 00 01")}, &delegate);

    EXPECT_TRUE(delegate.calls.isEmpty());
    const QList<QVAddressBookContact> contacts = QVAddressBookHelper().contacts();
    ASSERT_EQ(contacts.size(), 1);
    EXPECT_TRUE(contacts.first().numbers().isEmpty());
}

TEST_F(MarketingContactHelperTest, AnUpdateWhoseDelegateIsGoneStillSavesAndReachesNoOne) {
    addMarkedContact();
    auto gone = std::make_unique<RecordingDelegate>();
    const std::shared_ptr<MarketingContactHelper> helper =
        MarketingContactHelper::helperWithDelegate(gone.get(), kNote);
    helper->updateMarketingContactWithNumbers({QStringLiteral("22 00 00 01")});
    // The delegate is deleted while the update is still running.
    gone.reset();
    ASSERT_TRUE(processEventsUntil([&] { return !helper->isUpdating(); }));
    processEventsFor(20);

    // The number is saved even though no delegate is left to hear about it.
    EXPECT_EQ(QVAddressBookHelper().contacts().first().numbers(), QStringList{"22000001"});
}

} // namespace

#include "MarketingContactHelperTest.moc"
