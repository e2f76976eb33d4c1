/*
 * Drives the modal editor that QVDisplayContactFactory builds for a record id: a navigation
 * controller whose top controller is a NewPersonViewController, with a QVSpecialBarButtonItem as
 * its first left button for cancel. The fixture saves one contact before each test. Edits made
 * through the fixture's helper stay pending in the shared address book, so the tests can see
 * whether cancel reverts them and done saves them. Each completion reaches the delegate once, with
 * a null person on cancel.
 */
#include <gtest/gtest.h>

#include <QObject>

#include "lib/QVAddressBookHelper.h"
#include "lib/QVDisplayContactFactory.h"
#include "lib/QVSpecialBarButtonItem.h"
#include "platform/addressbook/TemporaryStore.h"
#include "platform/ui/NavigationItem.h"

using namespace addressbook;

namespace {

// Records each completion and, like the app's screens, reverts the address book on cancel.
class RecordingDelegate : public QObject, public NewPersonViewControllerDelegate {
    Q_OBJECT

public:
    // Records what the delegate received on one completion; a null person marks a cancel.
    struct Call {
        NewPersonViewController* controller;
        std::shared_ptr<Person> person;
    };

    void newPersonViewController(NewPersonViewController* controller,
                                 std::shared_ptr<Person> person) override {
        calls.append({controller, person});
        // Reverting only on cancel, and only when the controller has an address book, drops
        // pending edits so that stored and in-memory data match again.
        if (!person && controller->addressBook())
            controller->addressBook()->revert();
    }

    QList<Call> calls;
};

// store is declared before helper so the temporary store exists before the helper is built; the
// constructor then saves one contact and keeps its id.
struct EditorFixture : testing::Test {
    EditorFixture() {
        std::optional<QVAddressBookContact> contact = helper.createContact();
        contact->setFirstName(QStringLiteral("Kari"));
        contact->addHomeNumber(QStringLiteral("22 33 44 55"));
        helper.saveChanges();
        recordId = contact->recordId();
    }

    NewPersonViewController* editorOf(ui::NavigationController* navigation) {
        return qobject_cast<NewPersonViewController*>(navigation->topViewController());
    }

    // A fresh helper sees only saved data, so this shows what actually reached the store.
    PersonData storedData() { return QVAddressBookHelper().contactById(recordId)->recordRef()->data(); }

    TemporaryStore store;
    QVAddressBookHelper helper;
    qint64 recordId = kInvalidRecordId;
    RecordingDelegate delegate;
};

} // namespace

TEST_F(EditorFixture, SpecialCancelTellsTheDelegateOnceWithNoPersonAndTheStoreStaysAsItWas) {
    const PersonData before = storedData();
    QVAddressBookContact contact = *helper.contactById(recordId);
    contact.setLastName(QStringLiteral("Nordmann"));
    contact.addMobileNumber(QStringLiteral("+4791234567"));
    std::unique_ptr<ui::NavigationController> navigation(
        QVDisplayContactFactory::modalDisplayContactControllerWithContactId(
            recordId, helper.addressBook(), &delegate, QStringLiteral("Rediger kontakt")));
    NewPersonViewController* editor = editorOf(navigation.get());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->title(), QStringLiteral("Rediger kontakt"));
    // The editor shows the very Person the helper holds, pending edits included.
    EXPECT_EQ(editor->displayedPerson(), contact.recordRef());

    auto* cancel =
        qobject_cast<QVSpecialBarButtonItem*>(editor->navigationItem()->leftBarButtonItems().value(0));
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->title(), NewPersonViewController::kCancelTitle);
    cancel->trigger();

    ASSERT_EQ(delegate.calls.size(), 1);
    EXPECT_EQ(delegate.calls.first().controller, editor);
    EXPECT_FALSE(delegate.calls.first().person);
    EXPECT_FALSE(helper.hasChanges());
    // The revert undid the pending last name and mobile number in memory as well as in the store.
    EXPECT_TRUE(contact.recordRef()->data() == before);
    EXPECT_TRUE(storedData() == before);
}

TEST_F(EditorFixture, SpecialCancelReachesNoOneOnceDelegateAndEditorAreGone) {
    auto* late = new RecordingDelegate;
    std::unique_ptr<ui::NavigationController> navigation(
        QVDisplayContactFactory::modalDisplayContactControllerWithContactId(recordId, helper.addressBook(),
                                                                            late, QString()));
    auto* cancel = qobject_cast<QVSpecialBarButtonItem*>(
        editorOf(navigation.get())->navigationItem()->leftBarButtonItems().value(0));
    EXPECT_EQ(cancel->controller(), editorOf(navigation.get()));
    // Deleting the delegate nulls the button's delegate, so triggering afterwards reaches nobody.
    delete late;
    EXPECT_FALSE(cancel->delegate());
    cancel->trigger(); // must not reach the deleted delegate
}

TEST_F(EditorFixture, DoneSavesTheDisplayedPersonWithItsPendingChangesAndReportsIt) {
    QVAddressBookContact contact = *helper.contactById(recordId);
    contact.setOrganization(QStringLiteral("Firma AS"));
    std::unique_ptr<ui::NavigationController> navigation(
        QVDisplayContactFactory::modalDisplayContactControllerWithContactId(recordId, helper.addressBook(),
                                                                            &delegate, QString()));
    // done() saves the organization change made before the editor opened and reports the same
    // Person.
    editorOf(navigation.get())->done();

    ASSERT_EQ(delegate.calls.size(), 1);
    EXPECT_EQ(delegate.calls.first().person, contact.recordRef());
    EXPECT_FALSE(helper.hasChanges());
    EXPECT_EQ(storedData().text(Property::Organization), QStringLiteral("Firma AS"));
}

TEST_F(EditorFixture, UnknownIdGivesAnEditorWithoutPersonWhoseDoneMakesANewOne) {
    std::unique_ptr<ui::NavigationController> navigation(
        QVDisplayContactFactory::modalDisplayContactControllerWithContactId(
            recordId + 1, helper.addressBook(), &delegate, QString()));
    NewPersonViewController* editor = editorOf(navigation.get());
    EXPECT_FALSE(editor->displayedPerson());
    // With no displayed person, done() creates and saves a new record, which gets a real id and
    // brings the store to two contacts.
    editor->done();

    ASSERT_EQ(delegate.calls.size(), 1);
    ASSERT_TRUE(delegate.calls.first().person);
    EXPECT_NE(delegate.calls.first().person->recordId(), kInvalidRecordId);
    EXPECT_EQ(QVAddressBookHelper().contacts().size(), 2);
}

#include "QVDisplayContactFactoryTest.moc"
