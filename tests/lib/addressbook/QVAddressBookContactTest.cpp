/*
 * Checks QVAddressBookContact, whose getters and writers read and change the Person record
 * returned by recordRef(). Each test starts from Person::create(), and some seed the record
 * directly so the getters are judged against a known layout. The cases cover number cleaning,
 * label lookup where the first entry of a label wins, writers that append after existing entries
 * and report failure through a returned optional, the first-address fallback, trimming,
 * social-service detection and PNG image storage.
 */
#include <gtest/gtest.h>

#include "lib/QVAddressBookContact.h"
#include "platform/addressbook/Person.h"

using namespace addressbook;

namespace {

struct NumberCase {
    QString written;
    QString cleaned;
};

class NumberCleaningTest : public testing::TestWithParam<NumberCase> {};

// Writes the whole phone list straight into the record, bypassing the contact's writers, so the
// record holds entries in exactly the order given here.
QVAddressBookContact contactWithPhones(const MultiValue& phones) {
    QVAddressBookContact contact(Person::create());
    contact.recordRef()->setMultiValue(Property::Phone, phones);
    return contact;
}

} // namespace

TEST_P(NumberCleaningTest, KeepsOnlyPlusAndDigitsInTheirOrder) {
    EXPECT_EQ(QVAddressBookContact::removeInvalidCharactersFromNumber(GetParam().written),
              GetParam().cleaned);
    // Stored under kMobileLabel, the same raw text must come back from mobileNumber() already
    // cleaned, so the getter applies the same rule as the static helper.
    EXPECT_EQ(contactWithPhones({{kMobileLabel, GetParam().written}}).mobileNumber(), GetParam().cleaned);
}

// Spaces, parentheses, dashes, dots, slashes and tabs are dropped. Letters go too, but a digit
// after them stays, so "ext 1" appends a final 1 to 22334455. A plus stays where it stands, even
// after 00. The non-ASCII digit in the fourth case is dropped, and text with no digits cleans to
// an empty string.
INSTANTIATE_TEST_SUITE_P(
    Numbers, NumberCleaningTest,
    testing::Values(NumberCase{QStringLiteral("+47 (22) 33-44 55"), QStringLiteral("+4722334455")},
                    NumberCase{QStringLiteral("912 34 567"), QStringLiteral("91234567")},
                    NumberCase{QStringLiteral("tlf.\t22.33/44 55 ext 1"), QStringLiteral("223344551")},
                    NumberCase{QStringLiteral("00+47 ٣"), QStringLiteral("00+47")},
                    NumberCase{QStringLiteral("ingen"), QStringLiteral("")}));

// A null input comes back null rather than empty, so an absent number stays distinguishable from
// one that cleaned to nothing.
TEST(QVAddressBookContactTest, NullNumberStaysNull) {
    EXPECT_TRUE(QVAddressBookContact::removeInvalidCharactersFromNumber(QString()).isNull());
}

// There are two home entries, and homeNumber() returns the first, 22111111. With no mobile entry,
// mobileNumber() is null, and numbersListAsString() joins every cleaned number, the main one
// included, with commas in record order.
TEST(QVAddressBookContactTest, NumbersByLabelTakeTheFirstOfThatLabelAndKeepRecordOrder) {
    const QVAddressBookContact contact = contactWithPhones({{kHomeLabel, QStringLiteral("22 11 11 11")},
                                                            {kWorkLabel, QStringLiteral("23 00 00 01")},
                                                            {kHomeLabel, QStringLiteral("22 22 22 22")},
                                                            {kMainLabel, QStringLiteral("80 00 00 00")}});
    EXPECT_TRUE(contact.mobileNumber().isNull());
    EXPECT_EQ(contact.homeNumber(), QStringLiteral("22111111"));
    EXPECT_EQ(contact.workNumber(), QStringLiteral("23000001"));
    EXPECT_EQ(contact.numbersListAsString(), QStringLiteral("22111111,23000001,22222222,80000000"));
    // The plain text "Home" matches no stored label, so the lookup yields an invalid QVariant
    // rather than a home number.
    EXPECT_EQ(contact.firstValueWithKey(QStringLiteral("Home"), Property::Phone), QVariant());
}

TEST(QVAddressBookContactTest, WritersAddLabelledValuesAfterTheExistingOnes) {
    QVAddressBookContact contact = contactWithPhones({{kWorkLabel, QStringLiteral("1")}});
    // Writers return an optional that is empty on success. Both new phone entries land after the
    // existing work entry, in call order.
    EXPECT_FALSE(contact.addMobileNumber(QStringLiteral("2")).has_value());
    EXPECT_FALSE(contact.addHomeNumber(QStringLiteral("3")).has_value());
    // addEmail stores the address under kWorkLabel, and setHomepage stores under kHomePageLabel in
    // the Url property, where homepage() reads it back.
    EXPECT_FALSE(contact.addEmail(QStringLiteral("a@b.no")).has_value());
    EXPECT_FALSE(contact.setHomepage(QStringLiteral("https://b.no")).has_value());
    EXPECT_EQ(contact.recordRef()->multiValue(Property::Phone),
              MultiValue({{kWorkLabel, QStringLiteral("1")},
                          {kMobileLabel, QStringLiteral("2")},
                          {kHomeLabel, QStringLiteral("3")}}));
    EXPECT_EQ(contact.recordRef()->multiValue(Property::Email),
              MultiValue({{kWorkLabel, QStringLiteral("a@b.no")}}));
    EXPECT_EQ(contact.homepage(), QStringLiteral("https://b.no"));
    EXPECT_EQ(contact.firstValueWithKey(kHomePageLabel, Property::Url),
              QVariant(QStringLiteral("https://b.no")));

    // deleteNumbers() removes the phone property outright: afterwards the record holds no phone
    // value at all, not an empty list, and the joined string is an empty QString.
    EXPECT_FALSE(contact.deleteNumbers().has_value());
    EXPECT_TRUE(contact.numbers().isEmpty());
    EXPECT_EQ(contact.numbersListAsString(), QString());
    EXPECT_FALSE(contact.recordRef()->multiValue(Property::Phone).has_value());
    // A non-string value for Email is refused, and the refusal comes back as a filled optional.
    EXPECT_TRUE(contact.addValue(42, kHomeLabel, Property::Email).has_value());
}

TEST(QVAddressBookContactTest, AddressIsTheFirstPostalAddressOrAnEmptyOne) {
    QVAddressBookContact contact(Person::create());
    EXPECT_TRUE(contact.address().isEmpty());

    QVAddressBookAddress work;
    work.setCity(QStringLiteral("Bergen"));
    QVAddressBookAddress home;
    home.setStreet(QStringLiteral("Storgata 1 B"));
    home.setZip(QStringLiteral("0150"));
    home.setCity(QStringLiteral("Oslo"));
    EXPECT_FALSE(contact.addWorkAddress(work).has_value());
    EXPECT_FALSE(contact.addHomeAddress(home).has_value());

    // The work address was added first, so address() returns it, with only its city set and an
    // empty street, rather than the fuller home address.
    const QVAddressBookAddress first = contact.address();
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(first.city(), QStringLiteral("Bergen"));
    EXPECT_TRUE(first.street().isEmpty());
    // The home address is the second entry, stored as a map holding exactly the street, zip and
    // city keys that were set.
    const MultiValue stored = *contact.recordRef()->multiValue(Property::Address);
    EXPECT_EQ(stored.at(1).label, kHomeLabel);
    EXPECT_EQ(stored.at(1).value.toMap(), QVariantMap({{kAddressStreetKey, QStringLiteral("Storgata 1 B")},
                                                       {kAddressZipKey, QStringLiteral("0150")},
                                                       {kAddressCityKey, QStringLiteral("Oslo")}}));
}

TEST(QVAddressBookContactTest, TextsAreTrimmedOfBlanksAndTabsAndNullWhenUnset) {
    QVAddressBookContact contact(Person::create());
    EXPECT_TRUE(contact.firstName().isNull());
    EXPECT_TRUE(contact.compositeName().isEmpty());
    // Setters trim spaces and tabs at both ends but keep newlines, so the note keeps its final
    // line break and loses only the blank after it.
    contact.setFirstName(QStringLiteral(" \tKari "));
    contact.setLastName(QStringLiteral("Nordmann\t"));
    contact.setNote(QStringLiteral("  linje 1\nlinje 2\n "));
    EXPECT_EQ(contact.firstName(), QStringLiteral("Kari"));
    // compositeName() puts two spaces between first and last name here, and it was empty before
    // any name was set.
    EXPECT_EQ(contact.compositeName(), QStringLiteral("Kari  Nordmann"));
    EXPECT_EQ(contact.note(), QStringLiteral("linje 1\nlinje 2\n"));
    contact.setFirstName(QString());
    EXPECT_TRUE(contact.firstName().isNull());
}

// isFromSocialService() is true only when an instant-message entry names the social-network
// service constant; another service, or no such entry at all, gives false.
TEST(QVAddressBookContactTest, SocialServiceIsTheSocialNetworksInstantMessageService) {
    const auto withHandle = [](const QString& service) {
        QVAddressBookContact contact(Person::create());
        contact.addValue(QVariantMap{{kInstantMessageServiceKey, service},
                                     {kInstantMessageUsernameKey, QStringLiteral("u")}},
                         QString(), Property::InstantMessage);
        return contact;
    };
    EXPECT_TRUE(withHandle(kInstantMessageServiceFacebook).isFromSocialService());
    EXPECT_FALSE(withHandle(QStringLiteral("Skype")).isFromSocialService());
    EXPECT_FALSE(QVAddressBookContact(Person::create()).isFromSocialService());
}

TEST(QVAddressBookContactTest, ImageIsStoredAsPngAndANullImageChangesNothing) {
    QVAddressBookContact contact(Person::create());
    EXPECT_FALSE(contact.setImage(QImage()).has_value());
    EXPECT_FALSE(contact.hasImage());

    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(Qt::red);
    EXPECT_FALSE(contact.setImage(image).has_value());
    ASSERT_TRUE(contact.hasImage());
    // The stored bytes decode as PNG to the same 3 by 2 size, and the corner pixel at (2, 1) keeps
    // the fill colour.
    const QImage stored = QImage::fromData(contact.recordRef()->imageData(), "PNG");
    EXPECT_EQ(stored.size(), image.size());
    EXPECT_EQ(stored.pixelColor(2, 1), QColor(Qt::red));
}
