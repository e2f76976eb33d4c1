/*
 * Drives the marketing-contact screen pushed over a main menu, against a local dev server and a
 * temporary address book. Tapping the add button fetches numbers, shows a progress alert, writes
 * or refreshes the contact that carries the marketing note, and ends on a result alert whose Close
 * leaves the screen. Cases cover refreshing an existing marked contact, refused access, an
 * unreadable stored contact, a failed or cancelled request, choosing a source and a failed save.
 * With no queued fault the server's reply leads to 14 numbers, which the default-reply tests
 * expect.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "../../app/AlertTest.h"
#include "app/BaseController.h"
#include "app/style/DesignElements.h"
#include "app/style/FontFactory.h"
#include "details/telemarketing/MarketingContactController.h"
#include "devserver/DevServer.h"
#include "lib/QVAddressBookHelper.h"
#include "platform/addressbook/AddressBookStore.h"
#include "platform/addressbook/TemporaryStore.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/ManualClock.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "support/DeviceScope.h"
#include "support/EventLoop.h"
#include "support/LogCapture.h"
#include "support/SqliteFiles.h"
#include "support/TestEnvironment.h"

using foundation::Strings;

namespace addressbook {

// Lets gtest print an address book entry as label and value when a phone comparison fails.
inline void PrintTo(const LabeledValue& value, std::ostream* os) {
    *os << value.label.toStdString() << ": ";
    ::PrintTo(value.value, os);
}

} // namespace addressbook

using addressbook::LabeledValue;
using addressbook::MultiValue;
using addressbook::Property;
using addressbook::TemporaryStore;

namespace {

QString resultMessage(qint64 count) {
    return foundation::Format::fill(Strings::localized("MarketingContactControllerContactAdded"), {count});
}

// Builds the list of entries the refreshed contact should hold, each one under the mobile label.
MultiValue mobileNumbers(const QStringList& numbers) {
    MultiValue values;
    for (const QString& number : numbers)
        values.append({addressbook::kMobileLabel, number});
    return values;
}

MultiValue phonesOf(const QVAddressBookContact& contact) {
    // A contact with no phone property counts as having an empty list.
    return contact.recordRef()->multiValue(Property::Phone).value_or(MultiValue());
}

// A queued fault carrying only a body makes the server answer the next request with this
// successful reply of the given numbers.
devserver::Fault replyWithNumbers(const QStringList& numbers) {
    const QJsonObject reply{{"resultCode", "SUCCESS"},
                            {"numbers", QJsonArray::fromStringList(numbers)},
                            {"timestamp", qint64(1765584000000)}};
    return devserver::Fault{.body = QJsonDocument(reply).toJson()};
}

// The screen pushed over a main menu, against the stand-in service and a temporary address book.
class MarketingContactControllerTest : public AlertTest {
protected:
    // Port 0 lets the server take any free port, and the bundle's BaseURL is then pointed at it,
    // so the screen talks to this server.
    MarketingContactControllerTest() {
        EXPECT_TRUE(server.listen(0));
        environment.useBundleWithConstants({{"BaseURL", server.baseUrl().toString()}});
        // Completing an appearance transition makes the navigation controller appear before any
        // screen is pushed.
        navigation.beginAppearanceTransition(true, false);
        navigation.endAppearanceTransition();
    }

    void open() {
        navigation.pushViewController(screen, false);
        // Pushing is followed by 20 ms of events, the time the screen gets to check address book
        // access before a test looks at it.
        processEventsFor(20);
    }
    void tapAdd() { screen->addButton()->sendActions(ui::Control::Event::TouchUpInside); }
    // Waits for the alert with this message to be the only dialog on screen.
    static bool waitForAlert(const QString& message) {
        // Progress and result alerts are different dialogs, so this waits until the progress one
        // is gone and only the expected message is showing.
        return processEventsUntil([&] {
            const QList<ui::DialogView*> shown = ui::DialogView::shownDialogs();
            return shown.size() == 1 && shown.first()->message() == message;
        });
    }
    static void tapButtonTitled(ui::DialogView* dialog, const QString& title) {
        for (int index = 0; index < dialog->numberOfButtons(); ++index) {
            if (dialog->buttonTitleAtIndex(index) == title)
                return dialog->tapButton(index);
        }
        // Reached only when no button has the title, so a wrong title fails the test instead of
        // passing quietly.
        ADD_FAILURE() << "no button " << title.toStdString();
    }
    static QList<QVAddressBookContact> storedContacts() { return QVAddressBookHelper().contacts(); }
    // The contact's other fields let the refresh tests check that only its phone numbers change.
    static QVAddressBookContact addContact(const QString& note, const QStringList& homeNumbers) {
        QVAddressBookHelper helper;
        QVAddressBookContact contact = *helper.createContact();
        contact.setFirstName(QStringLiteral("Ola"));
        contact.setOrganization(QStringLiteral("Nordmann AS"));
        contact.addEmail(QStringLiteral("ola@example.no"));
        contact.setNote(note);
        for (const QString& number : homeNumbers)
            contact.addHomeNumber(number);
        // A false result from saveChanges is what these tests take as a successful save.
        EXPECT_FALSE(helper.saveChanges());
        return contact;
    }
    bool isOpen() const { return navigation.topViewController() == screen; }

    // Members are built in this order, so the device, clock, environment, server and store all
    // exist before the screen is created.
    DeviceScope device{QStringLiteral("7.1")};
    const LogCapture quietLog;
    foundation::ManualClockScope clock;
    TestEnvironment environment;
    devserver::DevServer server;
    // Held by pointer so a test can swap in a store that denies access.
    std::unique_ptr<TemporaryStore> store = std::make_unique<TemporaryStore>();
    BaseController* root = new BaseController;
    ui::NavigationController navigation{root};
    MarketingContactController* screen = new MarketingContactController;
};

TEST_F(MarketingContactControllerTest, ExplainsItselfAndOffersTheButtonBelowTheTextOnceAccessIsKnown) {
    EXPECT_EQ(screen->view()->backgroundColor(), DesignElements::backgroundGreyColor());
    const ui::Label* label = screen->label();
    EXPECT_EQ(label->text(), Strings::localized("MarketingContactControllerInfoLabel"));
    EXPECT_EQ(label->font(), FontFactory::font_OpenSansRegularWithSize(14));
    EXPECT_EQ(label->textColor(), DesignElements::textBlackColor());
    // Before the screen appears, address book access is not known yet, so the button stays hidden.
    EXPECT_TRUE(screen->addButton()->isHidden());

    open();
    // The label must be at least as tall as its text needs at its width, so no line is cut off.
    EXPECT_GE(label->frame().height(), label->sizeThatFits(QSizeF(label->frame().width(), 10000)).height());
    EXPECT_GT(screen->addButton()->frame().top(), label->frame().bottom());
    EXPECT_FALSE(screen->addButton()->isHidden());
}

TEST_F(MarketingContactControllerTest, CreatesTheMarkedContactWithEveryNumberAsSentAndClosesWithTheResult) {
    open();
    ASSERT_FALSE(screen->addButton()->isHidden());
    EXPECT_EQ(screen->addButton()->currentTitle(),
              Strings::localized("MarketingContactControllerAddButtonTitle"));

    tapAdd();
    AlertView* progress = shownAlert();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->message(), Strings::localized("MarketingContactControllerFetchingContact"));
    EXPECT_EQ(buttonTitles(progress), QStringList{Strings::localized("Cancel")});
    // The progress alert offers only Cancel; the wait ends when the result for 14 numbers replaces
    // it.
    ASSERT_TRUE(waitForAlert(resultMessage(14)));

    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().method, "GET");
    EXPECT_EQ(server.requests().first().path, "/kvserver/api/v1/telemarketing/latest");
    const QList<QVAddressBookContact> contacts = storedContacts();
    ASSERT_EQ(contacts.size(), 1);
    EXPECT_EQ(contacts.first().organization(), Strings::localized("MarketingContactName"));
    EXPECT_EQ(contacts.first().note(), Strings::localized("MarketingContactNote"));
    EXPECT_TRUE(contacts.first().hasImage());
    const MultiValue phones = phonesOf(contacts.first());
    ASSERT_EQ(phones.size(), 14);
    // Numbers are stored as sent, spaces included, under the mobile label.
    EXPECT_EQ(phones.first(), (LabeledValue{addressbook::kMobileLabel, QStringLiteral("+47 20 10 40 90")}));

    AlertView* result = shownAlert();
    EXPECT_EQ(buttonTitles(result), QStringList{Strings::localized("Close")});
    tapButtonTitled(result, Strings::localized("Close"));
    EXPECT_FALSE(isOpen());
}

struct RefreshCase {
    const char* name;
    QStringList reply;
    QStringList storedNumbers;
};

void PrintTo(const RefreshCase& refreshCase, std::ostream* os) {
    *os << refreshCase.name;
}

class RefreshTest : public MarketingContactControllerTest, public testing::WithParamInterface<RefreshCase> {};

// The first stored contact is unmarked and must come through untouched; the second carries the
// marketing note and is the one refreshed.
TEST_P(RefreshTest, ReplacesOnlyTheNumbersOfTheMarkedContact) {
    const RefreshCase& c = GetParam();
    const QVAddressBookContact other = addContact(QStringLiteral("venn"), {QStringLiteral("22 11 00 99")});
    const QVAddressBookContact marked = addContact(Strings::localized("MarketingContactNote"),
                                                   {QStringLiteral("12345678"), QStringLiteral("87654321")});
    server.pushFault(replyWithNumbers(c.reply));
    open();
    // An existing marked contact turns the button title into the update one.
    EXPECT_EQ(screen->addButton()->currentTitle(),
              Strings::localized("MarketingContactControllerAddButtonUpdateTitle"));

    tapAdd();
    // The result counts every number in the reply, empty ones included, so the first case reports
    // 4 while only 3 are stored.
    ASSERT_TRUE(waitForAlert(resultMessage(c.reply.size())));

    const QList<QVAddressBookContact> contacts = storedContacts();
    ASSERT_EQ(contacts.size(), 2);
    // The refreshed contact keeps its record id, so it is updated in place and no new contact is
    // added.
    const QVAddressBookContact& refreshed = contacts.at(1);
    EXPECT_EQ(refreshed.recordId(), marked.recordId());
    EXPECT_EQ(phonesOf(refreshed), mobileNumbers(c.storedNumbers));
    // The refresh adds the image to the marked contact; the other contact still has none.
    EXPECT_TRUE(refreshed.hasImage());
    EXPECT_EQ(refreshed.firstName(), "Ola");
    EXPECT_EQ(refreshed.organization(), "Nordmann AS");
    EXPECT_EQ(refreshed.emails(), QStringList{"ola@example.no"});
    EXPECT_EQ(phonesOf(contacts.at(0)), phonesOf(other));
    EXPECT_FALSE(contacts.at(0).hasImage());
}

INSTANTIATE_TEST_SUITE_P(Cases, RefreshTest,
                         testing::Values(RefreshCase{"emptyNumbersAreSkippedButCounted",
                                                     {"+47 22 33 44 55", "", "004799887766", "815 00 000"},
                                                     {"+47 22 33 44 55", "004799887766", "815 00 000"}},
                                         RefreshCase{"anEmptyListLeavesNoNumber", {}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MarketingContactControllerTest, RefusedAccessShowsTheDenialAndLeavesTheScreen) {
    store.reset(); // the store puts back the one it replaced, so the old one goes first
    // With access denied, opening shows the denial and the button never appears.
    store = std::make_unique<TemporaryStore>(TemporaryStore::Access::Denied);
    open();
    ASSERT_TRUE(waitForAlert(Strings::localized("ErrorAddressBookAccessNotGranted")));
    EXPECT_TRUE(screen->addButton()->isHidden());
    tapButtonTitled(shownAlert(), Strings::localized("Ok"));
    EXPECT_FALSE(isOpen());
}

TEST_F(MarketingContactControllerTest, AContactThatCannotBeReadIsReported) {
    addContact(Strings::localized("MarketingContactNote"), {QStringLiteral("12345678")});
    // Overwriting the stored card makes the marked contact unreadable when the screen loads it.
    runSql(store->databasePath(), "UPDATE contacts SET vcard = 'damaged'");
    open();
    ASSERT_TRUE(processEventsUntil([] { return ui::DialogView::shownDialogs().size() == 1; }));
    EXPECT_EQ(shownAlert()->title(), Strings::localized("ContactsNotOpenedTitle"));
    EXPECT_EQ(shownAlert()->message(), Strings::localized("ContactsNotOpenedDamaged"));
    // The read failure leaves the button showing, unlike refused access.
    EXPECT_FALSE(screen->addButton()->isHidden());
}

TEST_F(MarketingContactControllerTest, AFailedRequestShowsTheErrorAlertAndTouchesNoContact) {
    const QVAddressBookContact marked =
        addContact(Strings::localized("MarketingContactNote"), {QStringLiteral("12345678")});
    // A status 500 makes the fetch fail before any contact is changed.
    server.pushFault(devserver::Fault{.status = 500});
    open();
    tapAdd();
    ASSERT_TRUE(processEventsUntil([] {
        const QList<ui::DialogView*> shown = ui::DialogView::shownDialogs();
        // The error's text is not fixed here, so the wait only asks for a single dialog that is
        // not the progress one.
        return shown.size() == 1 &&
               shown.first()->message() != Strings::localized("MarketingContactControllerFetchingContact");
    }));
    AlertView* error = shownAlert();
    EXPECT_EQ(buttonTitles(error), QStringList{Strings::localized("Close")});
    tapButtonTitled(error, Strings::localized("Close"));
    processEventsFor(50);

    // Closing the error keeps the user on the screen, unlike closing the result.
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    const QList<QVAddressBookContact> contacts = storedContacts();
    ASSERT_EQ(contacts.size(), 1);
    EXPECT_EQ(phonesOf(contacts.first()), phonesOf(marked));
}

TEST_F(MarketingContactControllerTest, CancellingTheFetchReturnsToTheButton) {
    // A 60-second header delay keeps the request pending long enough to cancel it.
    server.pushFault(devserver::Fault{.headerDelayMs = 60000});
    open();
    tapAdd();
    ASSERT_TRUE(processEventsUntil([&] { return server.requests().size() == 1; }));
    tapButtonTitled(shownAlert(), Strings::localized("Cancel"));
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    EXPECT_TRUE(storedContacts().isEmpty());

    // The queued fault was spent on the first request, so this one gets the default reply and
    // succeeds.
    tapAdd();
    ASSERT_TRUE(waitForAlert(resultMessage(14)));
    EXPECT_EQ(storedContacts().size(), 1);
}

// The address book's sources besides the local one, which the store starts with.
struct SourceCase {
    const char* name;
    bool keepLocal;
    QList<QPair<QString, qint64>> added; // name and type
    // The chooser's expected titles include its cancel button.
    QStringList chooserButtons;          // empty: no chooser is expected
    int tappedButton;
    const char* expectedSource; // nameOrType of the contact's source; nullptr: no contact is expected
};

void PrintTo(const SourceCase& sourceCase, std::ostream* os) {
    *os << sourceCase.name;
}

class SourceTest : public MarketingContactControllerTest, public testing::WithParamInterface<SourceCase> {
protected:
    void setUpSources(const SourceCase& c) {
        // The local source is looked up before others are added, while it is still the first one.
        const qint64 local = QVAddressBookHelper().sources().first().recordRef().recordId();
        for (const auto& [name, type] : c.added) {
            // An ASSERT here only leaves this helper, so a failed source setup still lets the test
            // body run.
            ASSERT_TRUE(addressbook::AddressBookStore::addSource(name, type));
        }
        if (!c.keepLocal) {
            ASSERT_TRUE(addressbook::AddressBookStore::removeSource(local));
        }
    }
    // The source of the one stored contact.
    static QString sourceOfContact() {
        const QVAddressBookHelper helper;
        for (const QVAddressBookSource& source : helper.sources()) {
            if (!helper.addressBook()->peopleInSource(source.recordRef()).isEmpty())
                return source.nameOrType();
        }
        return QString();
    }
};

TEST_P(SourceTest, TheNewContactGoesToTheLocalSourceTheOnlyOneOrTheChosenOne) {
    const SourceCase& c = GetParam();
    setUpSources(c);
    open();
    tapAdd();

    if (!c.chooserButtons.isEmpty()) {
        // Two dialogs are the progress alert and, on top of it, the source chooser.
        ASSERT_TRUE(processEventsUntil([] { return ui::DialogView::shownDialogs().size() == 2; }));
        auto* chooser = qobject_cast<ui::ActionSheet*>(ui::DialogView::shownDialogs().last());
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->title(), Strings::localized("MarketingContactControllerChooseSource"));
        QStringList titles;
        for (int index = 0; index < chooser->numberOfButtons(); ++index)
            titles.append(chooser->buttonTitleAtIndex(index));
        EXPECT_EQ(titles, c.chooserButtons);
        chooser->tapButton(c.tappedButton);
    }

    // A cancelled chooser must leave no dialog and no contact behind.
    if (!c.expectedSource) {
        processEventsFor(50);
        EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
        EXPECT_TRUE(storedContacts().isEmpty());
        return;
    }
    ASSERT_TRUE(waitForAlert(resultMessage(14)));
    ASSERT_EQ(storedContacts().size(), 1);
    EXPECT_EQ(sourceOfContact(), c.expectedSource);
}

const qint64 kExchange = addressbook::kSourceTypeExchange;
const qint64 kMobileMe = addressbook::kSourceTypeMobileMe;
const qint64 kCardDav = addressbook::kSourceTypeCardDav;

INSTANTIATE_TEST_SUITE_P(
    Cases, SourceTest,
    testing::Values(SourceCase{"localAmongOthers", true, {{"Jobb", kExchange}}, {}, 0, "Lokal"},
                    SourceCase{"onlyOneSource", false, {{"Jobb", kExchange}}, {}, 0, "Jobb"},
                    SourceCase{"chosen",
                               false,
                               {{"Jobb", kExchange}, {"", kCardDav}, {"", kMobileMe}},
                               {"Jobb", "MobileMe", "Avbryt"},
                               1,
                               "MobileMe"},
                    SourceCase{"chooserCancelled",
                               false,
                               {{"Jobb", kExchange}, {"Hjem", kExchange}},
                               {"Jobb", "Hjem", "Avbryt"},
                               2,
                               nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MarketingContactControllerTest, ANewContactThatCannotBeSavedShowsTheErrorAndNoResult) {
    const qint64 local = QVAddressBookHelper().sources().first().recordRef().recordId();
    const std::optional<qint64> work = addressbook::AddressBookStore::addSource("Jobb", kExchange);
    ASSERT_TRUE(work && addressbook::AddressBookStore::addSource("Hjem", kExchange));
    ASSERT_TRUE(addressbook::AddressBookStore::removeSource(local));
    open();
    tapAdd();
    ASSERT_TRUE(processEventsUntil([] { return ui::DialogView::shownDialogs().size() == 2; }));

    // The chooser's first button still names the removed source, so saving the new contact there
    // has to fail.
    ASSERT_TRUE(addressbook::AddressBookStore::removeSource(*work)); // gone before the contact is saved
    qobject_cast<ui::ActionSheet*>(ui::DialogView::shownDialogs().last())->tapButton(0);
    ASSERT_TRUE(processEventsUntil([] { return ui::DialogView::shownDialogs().size() == 1; }));
    processEventsFor(50);

    AlertView* error = shownAlert();
    ASSERT_NE(error, nullptr);
    // The alert must be neither the result nor the progress message, so it can only be the save
    // error.
    EXPECT_NE(error->message(), resultMessage(14));
    EXPECT_NE(error->message(), Strings::localized("MarketingContactControllerFetchingContact"));
    EXPECT_EQ(buttonTitles(error), QStringList{Strings::localized("Close")});
    tapButtonTitled(error, Strings::localized("Close"));
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(storedContacts().isEmpty());
}

} // namespace
