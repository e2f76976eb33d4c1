/*
 * Tests how ContactMerger copies a search entry (a person, a company, a place or a group title)
 * into an address-book contact. Each table case gives the contact's fields before, a factory for
 * the entry and the fields expected after. The fixture saves the starting contact in a temporary
 * store; the test then merges, checks the record, saves, and reads the contact back by id through
 * a fresh helper. write and expectFields walk the same two property tables, so both sides see the
 * same fields. Separate tests cover a missing contact or entry, merging twice, the street line,
 * and an editor cancel that throws an unsaved merge away.
 */
#include <gtest/gtest.h>

#include <functional>

#include <QObject>

#include "client/model/AddressEntry.h"
#include "client/model/CompanyEntry.h"
#include "client/model/HeaderEntry.h"
#include "client/model/PersonEntry.h"
#include "details/ContactMerger.h"
#include "details/DisplayContactFactory.h"
#include "details/SpecialBarButtonItem.h"
#include "lib/QVAddressBookHelper.h"
#include "platform/addressbook/TemporaryStore.h"
#include "platform/ui/NavigationItem.h"

namespace addressbook {

// Declared in addressbook so gtest finds it for LabeledValue by argument-dependent lookup; it
// prints the label, then the value through the global PrintTo.
inline void PrintTo(const LabeledValue& value, std::ostream* os) {
    *os << value.label.toStdString() << ": ";
    ::PrintTo(value.value, os);
}

} // namespace addressbook

using namespace addressbook;

namespace {

// The fields a merge can touch, as a contact holds them before and after.
struct MergedFields {
    // To write an empty field means "leave unset", and to expectFields it means "expect empty", so
    // a case lists only the fields it cares about.
    QString firstName = {};
    QString lastName = {};
    QString organization = {};
    QString note = {};
    MultiValue phones = {};
    MultiValue emails = {};
    MultiValue urls = {};
    MultiValue addresses = {};
};

struct MergeCase {
    const char* name;
    MergedFields given;
    // A factory, so each test instance merges a freshly built entry.
    std::function<std::shared_ptr<Entry>()> entry;
    MergedFields expected;
};

void PrintTo(const MergeCase& mergeCase, std::ostream* os) {
    *os << mergeCase.name;
}

// Pairs each property with its member pointer, so write and expectFields loop over the same
// fields; a field added here is covered by both.
const std::pair<Property, QString MergedFields::*> kTextFields[] = {
    {Property::FirstName, &MergedFields::firstName},
    {Property::LastName, &MergedFields::lastName},
    {Property::Organization, &MergedFields::organization},
    {Property::Note, &MergedFields::note}};
const std::pair<Property, MultiValue MergedFields::*> kMultiValueFields[] = {
    {Property::Phone, &MergedFields::phones},
    {Property::Email, &MergedFields::emails},
    {Property::Url, &MergedFields::urls},
    {Property::Address, &MergedFields::addresses}};

// Only non-empty fields are written, so the new contact keeps the other properties unset.
void write(const MergedFields& fields, Person& person) {
    for (const auto& [property, field] : kTextFields) {
        if (!(fields.*field).isEmpty())
            person.setText(property, fields.*field);
    }
    for (const auto& [property, field] : kMultiValueFields) {
        if (!(fields.*field).isEmpty())
            person.setMultiValue(property, fields.*field);
    }
}

void expectFields(const Person& person, const MergedFields& expected) {
    for (const auto& [property, field] : kTextFields)
        EXPECT_EQ(person.text(property), expected.*field) << int(property);
    // A property the person lacks compares as an empty MultiValue; the property number is streamed
    // to tell failures apart.
    for (const auto& [property, field] : kMultiValueFields)
        EXPECT_EQ(person.multiValue(property).value_or(MultiValue()), expected.*field) << int(property);
}

ContactPoint contactPoint(ContactPointType type, const QString& value) {
    ContactPoint point;
    point.type = type;
    point.value = value;
    return point;
}

// Takes any type with these five members, so it fills a person's or a company's streetAddress as
// well as an AddressEntry itself.
template <typename Texts>
void setAddress(Texts& texts, const QString& street, const QString& houseNumber, const QString& entrance,
                const QString& postCode, const QString& postArea) {
    texts.street = street;
    texts.houseNumber = houseNumber;
    texts.entrance = entrance;
    texts.postCode = postCode;
    texts.postArea = postArea;
}

// Null parts are left out of the map rather than stored as empty strings, so a case can expect an
// address that holds only a city.
QVariantMap bookAddress(const QString& street, const QString& zip, const QString& city) {
    QVariantMap address;
    if (!street.isNull())
        address.insert(kAddressStreetKey, street);
    if (!zip.isNull())
        address.insert(kAddressZipKey, zip);
    if (!city.isNull())
        address.insert(kAddressCityKey, city);
    return address;
}

// Merged into an empty contact (the first case), the eight-digit numbers come out as +47 numbers.
// The landline point 22334455 is not added again beside the stored phoneNumber, and the fax and
// Twitter points appear in no field. The web address becomes the home page and the address becomes
// "Storgata 1 B".
std::shared_ptr<Entry> kariNordmann() {
    auto person = std::make_shared<PersonEntry>();
    person->firstName = QStringLiteral("Kari");
    person->lastName = QStringLiteral("Nordmann");
    person->phoneNumber = QStringLiteral("22 33 44 55"); // a landline, still stored as mobile
    person->contactPoints = {contactPoint(ContactPointTypeEmail, QStringLiteral("kari@example.no")),
                             contactPoint(ContactPointTypeMobilePhone, QStringLiteral("912 34 567")),
                             contactPoint(ContactPointTypePhone, QStringLiteral("22334455")),
                             contactPoint(ContactPointTypeFax, QStringLiteral("22334466")),
                             contactPoint(ContactPointTypeWebAddress, QStringLiteral("https://kari.example")),
                             contactPoint(ContactPointTypeTwitter, QStringLiteral("@kari"))};
    setAddress(person->streetAddress, QStringLiteral("Storgata"), QStringLiteral("1"), QStringLiteral("B"),
               QStringLiteral("0155"), QStringLiteral("Oslo"));
    return person;
}

// Its phoneNumber and its first phone point are one number, so the merge yields three phones, not
// four. Its name becomes the organization, and its trade, opening hours, organization number and
// info text make up the note.
std::shared_ptr<Entry> nordlys() {
    auto company = std::make_shared<CompanyEntry>();
    company->name = QStringLiteral("Nordlys AS");
    company->businessName = QStringLiteral("Advokat");
    company->openingHours = QStringLiteral("08-16");
    company->organizationNumber = QStringLiteral("987654321");
    company->infoText = QStringLiteral("Vi hjelper deg.");
    company->phoneNumber = QStringLiteral("23 72 39 89");
    company->contactPoints = {contactPoint(ContactPointTypePhone, QStringLiteral("23723989")),
                              contactPoint(ContactPointTypePhone, QStringLiteral("815 00 000")),
                              contactPoint(ContactPointTypeMobilePhone, QStringLiteral("41234567")),
                              contactPoint(ContactPointTypeEmail, QStringLiteral("post@nordlys.example"))};
    setAddress(company->streetAddress, QStringLiteral("Karl Johans gate"), QStringLiteral("5"), QString(),
               QStringLiteral("0154"), QStringLiteral("Oslo"));
    return company;
}

// What the company adds to any contact without numbers and e-mail addresses.
const MultiValue kNordlysPhones = {{kWorkLabel, QStringLiteral("+4723723989")},
                                   {kWorkLabel, QStringLiteral("+4781500000")},
                                   {kMobileLabel, QStringLiteral("+4741234567")}};
const MultiValue kNordlysEmails = {{kWorkLabel, QStringLiteral("post@nordlys.example")}};

// In the second case the contact's first name, organization, URL and address stay as they are, and
// only the empty last name is filled. Its work number "+47 22 33 44 55" and its e-mail in other
// capitals count as already held, so only the mobile number is added. The sixth case keeps the
// contact's note and address in place of the company's, while still adding the company's numbers
// and e-mail.
const MergeCase kMergeCases[] = {
    {"PersonIntoEmptyContact",
     {},
     kariNordmann,
     {.firstName = QStringLiteral("Kari"),
      .lastName = QStringLiteral("Nordmann"),
      .phones = {{kMobileLabel, QStringLiteral("+4722334455")},
                 {kMobileLabel, QStringLiteral("+4791234567")}},
      .emails = {{kWorkLabel, QStringLiteral("kari@example.no")}},
      .urls = {{kHomePageLabel, QStringLiteral("https://kari.example")}},
      .addresses = {{kHomeLabel, bookAddress(QStringLiteral("Storgata 1 B"), QStringLiteral("0155"),
                                             QStringLiteral("Oslo"))}}}},
    {"PersonIntoFilledContactOnlyFillsGapsAndAddsWhatIsNew",
     {.firstName = QStringLiteral("Karianne"),
      .organization = QStringLiteral("Gammel AS"),
      .phones = {{kWorkLabel, QStringLiteral("+47 22 33 44 55")}},
      .emails = {{kHomeLabel, QStringLiteral("Kari@example.no")}},
      .urls = {{kOtherLabel, QStringLiteral("https://old.example")}},
      .addresses = {{kWorkLabel, bookAddress(QString(), QString(), QStringLiteral("Bergen"))}}},
     kariNordmann,
     {.firstName = QStringLiteral("Karianne"),
      .lastName = QStringLiteral("Nordmann"),
      .organization = QStringLiteral("Gammel AS"),
      .phones = {{kWorkLabel, QStringLiteral("+47 22 33 44 55")},
                 {kMobileLabel, QStringLiteral("+4791234567")}},
      .emails = {{kHomeLabel, QStringLiteral("Kari@example.no")}},
      .urls = {{kOtherLabel, QStringLiteral("https://old.example")}},
      .addresses = {{kWorkLabel, bookAddress(QString(), QString(), QStringLiteral("Bergen"))}}}},
    {"NumbersOfOtherLengthsAreStoredAsTheyAre",
     {},
     [] {
         auto person = std::make_shared<PersonEntry>();
         person->phoneNumber = QStringLiteral("+4791234567");
         // Numbers that are not eight digits keep their form under the home label, while the
         // mobile point "ukjent" appears in no field.
         person->contactPoints = {contactPoint(ContactPointTypePhone, QStringLiteral("+46812345678")),
                                  contactPoint(ContactPointTypePhone, QStringLiteral("1881")),
                                  contactPoint(ContactPointTypeMobilePhone, QStringLiteral("ukjent"))};
         return person;
     },
     {.phones = {{kMobileLabel, QStringLiteral("+4791234567")},
                 {kHomeLabel, QStringLiteral("+46812345678")},
                 {kHomeLabel, QStringLiteral("1881")}}}},
    {"NumbersAndAddressesCountAsHeldOnlyWhenEqual",
     {.phones = {{kHomeLabel, QStringLiteral("22334455")}, {kWorkLabel, QStringLiteral("0046 8 123 456")}},
      .emails = {{kWorkLabel, QStringLiteral("marianne@firma.no")}}},
     [] {
         auto person = std::make_shared<PersonEntry>();
         person->phoneNumber = QStringLiteral("+47 22 33 44 55");
         person->contactPoints = {contactPoint(ContactPointTypePhone, QStringLiteral("2233445")),
                                  contactPoint(ContactPointTypePhone, QStringLiteral("+468123456")),
                                  contactPoint(ContactPointTypePhone, QStringLiteral("+46 12 345")),
                                  contactPoint(ContactPointTypeMobilePhone, QStringLiteral("0046 1234")),
                                  contactPoint(ContactPointTypeEmail, QStringLiteral("anne@firma.no")),
                                  contactPoint(ContactPointTypeEmail, QStringLiteral("MARIANNE@firma.no"))};
         return person;
     },
     {.phones = {{kHomeLabel, QStringLiteral("22334455")},
                 {kWorkLabel, QStringLiteral("0046 8 123 456")},
                 {kHomeLabel, QStringLiteral("2233445")},
                 {kHomeLabel, QStringLiteral("+4612345")},
                 {kMobileLabel, QStringLiteral("00461234")}},
      .emails = {{kWorkLabel, QStringLiteral("marianne@firma.no")}, {kWorkLabel, QStringLiteral("anne@firma.no")}}}},
    {"CompanyIntoEmptyContact",
     {},
     nordlys,
     {.organization = QStringLiteral("Nordlys AS"),
      .note = QStringLiteral("Bransje: Advokat\nÅpningstider: 08-16\nOrg.nr.: 987654321\n\nVi hjelper deg."),
      .phones = kNordlysPhones,
      .emails = kNordlysEmails,
      .addresses = {{kWorkLabel, bookAddress(QStringLiteral("Karl Johans gate 5"), QStringLiteral("0154"),
                                             QStringLiteral("Oslo"))}}}},
    {"CompanyIntoContactWithNoteAndAddressKeepsBoth",
     {.note = QStringLiteral("Ring etter lunsj"),
      .addresses = {{kHomeLabel, bookAddress(QString(), QString(), QStringLiteral("Oslo"))}}},
     nordlys,
     {.organization = QStringLiteral("Nordlys AS"),
      .note = QStringLiteral("Ring etter lunsj"),
      .phones = kNordlysPhones,
      .emails = kNordlysEmails,
      .addresses = {{kHomeLabel, bookAddress(QString(), QString(), QStringLiteral("Oslo"))}}}},
    {"CompanyWithOnlyIndustryAndInfoTextGetsThemAsNoteAndNoBlankAddress",
     {},
     [] {
         // With no name and no street, the merge sets only a note: the trade line and the info
         // text, parted by a blank line.
         auto company = std::make_shared<CompanyEntry>();
         company->businessName = QStringLiteral("Rørlegger");
         company->infoText = QStringLiteral("Døgnvakt.");
         return company;
     },
     {.note = QStringLiteral("Bransje: Rørlegger\n\nDøgnvakt.")}},
    {"PlaceGetsAHomeAddressAndDropsAnEntranceWithoutHouseNumber",
     {.firstName = QStringLiteral("Ola")},
     [] {
         // With no house number the entrance B is dropped, so the street line is just "Storgata",
         // filed under the home label.
         auto place = std::make_shared<AddressEntry>();
         setAddress(*place, QStringLiteral("Storgata"), QString(), QStringLiteral("B"),
                    QStringLiteral("0155"), QStringLiteral("Oslo"));
         return place;
     },
     {.firstName = QStringLiteral("Ola"),
      .addresses = {{kHomeLabel, bookAddress(QStringLiteral("Storgata"), QStringLiteral("0155"),
                                             QStringLiteral("Oslo"))}}}},
    {"GroupTitleChangesNothing",
     {.note = QStringLiteral("Uendret")},
     [] { return HeaderEntry::headerEntryWithTitle(QStringLiteral("Personer")); },
     {.note = QStringLiteral("Uendret")}},
};

// A contact saved in a temporary address book with the case's fields.
class ContactMergerTest : public testing::TestWithParam<MergeCase> {
protected:
    // Writes the case's starting fields into a new contact and saves them, so the merge starts
    // from a stored record; any value returned by saveChanges fails the expectation.
    QVAddressBookContact savedContact(const MergedFields& fields) {
        std::optional<QVAddressBookContact> contact = m_helper.createContact();
        write(fields, *contact->recordRef());
        EXPECT_FALSE(m_helper.saveChanges().has_value());
        return *contact;
    }

    // Declared before the helper, so it is constructed first and destroyed last.
    TemporaryStore m_store;
    QVAddressBookHelper m_helper;
};

} // namespace

TEST_P(ContactMergerTest, MergesIntoTheContactAndTheSaveStoresIt) {
    const QVAddressBookContact contact = savedContact(GetParam().given);
    const std::shared_ptr<Entry> entry = GetParam().entry();

    // The merge changes the contact's record in memory, and that record is checked before anything
    // is saved.
    ContactMerger::mergeContact(contact, entry.get());
    expectFields(*contact.recordRef(), GetParam().expected);

    ASSERT_FALSE(m_helper.saveChanges().has_value());
    // A fresh helper reads the record back by id, so the second check goes through the store.
    const std::optional<QVAddressBookContact> stored = QVAddressBookHelper().contactById(contact.recordId());
    ASSERT_TRUE(stored.has_value());
    expectFields(*stored->recordRef(), GetParam().expected);
}

// Each case is named by its name field, which must stay a valid gtest name made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Entries, ContactMergerTest, testing::ValuesIn(kMergeCases),
                         [](const testing::TestParamInfo<MergeCase>& info) { return info.param.name; });

TEST(ContactMergerNothingTest, NoContactOrNoEntryChangesNothing) {
    QVAddressBookContact contact(Person::create());
    const std::shared_ptr<Entry> entry = kariNordmann();
    ContactMerger::mergeContact(std::nullopt, entry.get());
    ContactMerger::mergeContact(contact, nullptr);
    // Neither call may touch the contact: a null contact with a real entry, then a real contact
    // with no entry, must leave its data equal to a default PersonData.
    EXPECT_TRUE(contact.recordRef()->data() == PersonData());
}

TEST(ContactMergerRepeatTest, MergingTheSameEntryAgainAddsNothing) {
    // Covers a person and a company; the second merge must find everything already held and leave
    // the data as the first merge left it.
    for (const std::shared_ptr<Entry>& entry : {kariNordmann(), nordlys()}) {
        QVAddressBookContact contact(Person::create());
        ContactMerger::mergeContact(contact, entry.get());
        const PersonData once = contact.recordRef()->data();
        ContactMerger::mergeContact(contact, entry.get());
        EXPECT_TRUE(contact.recordRef()->data() == once);
    }
}

TEST(ContactMergerStreetTest, StreetTextTakesTheEntranceOnlyWithAHouseNumber) {
    // The entrance is joined only after a house number, and with no street the result is null
    // whatever else is given.
    const struct {
        QString street, houseNumber, entrance, expected;
    } cases[] = {{QStringLiteral("Storgata"), QStringLiteral("1"), QStringLiteral("B"),
                  QStringLiteral("Storgata 1 B")},
                 {QStringLiteral("Storgata"), QStringLiteral("12"), QString(), QStringLiteral("Storgata 12")},
                 {QStringLiteral("Storgata"), QString(), QStringLiteral("B"), QStringLiteral("Storgata")},
                 {QString(), QStringLiteral("1"), QStringLiteral("B"), QString()}};
    for (const auto& c : cases) {
        const QString text = ContactMerger::addressFromStreet(c.street, c.houseNumber, c.entrance);
        EXPECT_EQ(text, c.expected);
        // A missing street must give a null string, not just an empty one, and the other results
        // must not be null.
        EXPECT_EQ(text.isNull(), c.expected.isNull());
    }
}

namespace {

// Reverts the address book when the editor reports no person, as the contact screens do.
class RevertingDelegate : public QObject, public NewPersonViewControllerDelegate {
    Q_OBJECT

public:
    // Counts each report; a null person makes it revert the controller's address book, which
    // throws away unsaved changes.
    void newPersonViewController(NewPersonViewController* controller,
                                 std::shared_ptr<Person> person) override {
        ++calls;
        if (!person)
            controller->addressBook()->revert();
    }

    int calls = 0;
};

} // namespace

TEST(ContactMergerEditorTest, MergeStaysUnsavedAndTheEditorsCancelThrowsItAway) {
    TemporaryStore store;
    QVAddressBookHelper helper;
    std::optional<QVAddressBookContact> contact = helper.createContact();
    contact->setFirstName(QStringLiteral("Ola"));
    ASSERT_FALSE(helper.saveChanges().has_value());
    const PersonData before = contact->recordRef()->data();

    const std::shared_ptr<Entry> entry = kariNordmann();
    ContactMerger::mergeContact(contact, entry.get());
    // The merge leaves the helper with unsaved changes, while the stored record, read through a
    // fresh helper, still equals the data from before.
    EXPECT_TRUE(helper.hasChanges());
    EXPECT_TRUE(QVAddressBookHelper().contactById(contact->recordId())->recordRef()->data() == before);

    RevertingDelegate delegate;
    std::unique_ptr<ui::NavigationController> navigation(
        DisplayContactFactory::modalDisplayContactControllerWithContactRef(
            contact->recordRef(), helper.addressBook(), &delegate, QStringLiteral("Legg til kontakt")));
    // The modal controller's top screen is the editor, whose first left bar button is expected to
    // be the cancel, a SpecialBarButtonItem.
    auto* editor = qobject_cast<NewPersonViewController*>(navigation->topViewController());
    ASSERT_TRUE(editor);
    auto* cancel =
        qobject_cast<SpecialBarButtonItem*>(editor->navigationItem()->leftBarButtonItems().value(0));
    ASSERT_TRUE(cancel);
    cancel->trigger();

    // Triggering cancel must report to the delegate exactly once. The changes being gone and the
    // record being back to before require that report to carry no person, since only a null person
    // makes the delegate revert.
    EXPECT_EQ(delegate.calls, 1);
    EXPECT_FALSE(helper.hasChanges());
    EXPECT_TRUE(contact->recordRef()->data() == before);
}

#include "ContactMergerTest.moc"
