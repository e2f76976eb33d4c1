/*
 * Checks how a contact is matched against a query by name, by number or by both. It also checks
 * how AddressBookSearcher runs a search as work given to a queue and reports the kept contacts,
 * sorted, to its delegate. The fixture gives the searcher a HeldQueue, so nothing runs until a
 * test drains the queue or runs its pieces in a chosen order. A ResultRecorder turns each delivery
 * into row texts.
 */
#include <gtest/gtest.h>

#include "details/contacts/AddressBookSearcher.h"

#include "ContactFixtures.h"

namespace {

using Match = AddressBookSearcher::Match;

struct MatchCase {
    const char* name;
    ContactFields contact;
    const char* query;
    Match match;
    bool kept;
};

void PrintTo(const MatchCase& matchCase, std::ostream* os) {
    *os << matchCase.name;
}

class ContactMatchTest : public testing::TestWithParam<MatchCase> {};

TEST_P(ContactMatchTest, KeepsTheContactWhenItsNameOrNumbersHoldTheQuery) {
    const MatchCase& c = GetParam();
    EXPECT_EQ(
        AddressBookSearcher::contactMatches(memoryContact(c.contact), QString::fromUtf8(c.query), c.match),
        c.kept);
}

// A name match ignores case and can span the gap between first and last name, as "i NORD" does. A
// contact with no names is matched by its organisation. A number match finds the query's digits in
// a stored number even when the stored form has a plus sign and spaces. An empty query keeps even
// a contact with nothing in it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContactMatchTest,
    testing::Values(
        MatchCase{
            "nameIgnoringCase", {.firstName = "Kari", .lastName = "Nordmann"}, "i NORD", Match::Name, true},
        MatchCase{
            "organisationIsTheNameWithoutNames", {.organization = "Rema Bygg"}, "bygg", Match::Name, true},
        MatchCase{"nameDoesNotSearchNumbers",
                  {.firstName = "Kari", .mobileNumbers = {"99887766"}},
                  "9988",
                  Match::Name,
                  false},
        MatchCase{"numbersAsStored", {.homeNumbers = {"+47 99 88 77 66"}}, "4799887", Match::Number, true},
        MatchCase{"numbersDoNotSearchNames", {.firstName = "Kari"}, "kari", Match::Number, false},
        MatchCase{"eitherFindsAName", {.firstName = "Øystein"}, "øy", Match::NameAndNumber, true},
        MatchCase{"eitherFindsANumber", {.workNumbers = {"22334455"}}, "3344", Match::NameAndNumber, true},
        MatchCase{"eitherFindsNeither",
                  {.firstName = "Kari", .homeNumbers = {"22334455"}},
                  "ola",
                  Match::NameAndNumber,
                  false},
        MatchCase{"emptyQueryKeepsAContactWithNothing", {}, "", Match::Number, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Writes down the rows of every result it gets.
class ResultRecorder : public QObject, public AddressBookSearcherDelegate {
public:
    // Called once per finished search, so the count of recorded lists is the count of deliveries.
    void didFinishSearchingWithResults(const QList<QVAddressBookContact>& results) override {
        deliveries.append(rowsOf(results));
    }
    QList<QStringList> deliveries;
};

class AddressBookSearcherTest : public testing::Test {
protected:
    HeldQueue queue;
    ResultRecorder recorder;
    std::unique_ptr<AddressBookSearcher> searcher =
        AddressBookSearcher::searcherWithDelegate(&recorder, queue.queue());
    // Five contacts: two with both names, one with a first name and a mobile number, one with only
    // a last name, and one with only a home number.
    const QList<QVAddressBookContact> contacts{
        memoryContact({.firstName = "Åse", .lastName = "Karlsen"}),
        memoryContact({.firstName = "Kari", .mobileNumbers = {"99887766"}}),
        memoryContact({.lastName = "Ærlig"}), memoryContact({.firstName = "Bjørn", .lastName = "Kaspersen"}),
        memoryContact({.homeNumbers = {"12345678"}})};
};

TEST_F(AddressBookSearcherTest, HandsTheKeptContactsSortedByNameToTheDelegate) {
    searcher->searchForQueryUsingNameInContacts(QStringLiteral("ka"), contacts);
    EXPECT_TRUE(recorder.deliveries.isEmpty()); // nothing before the queue has run
    queue.drain();
    ASSERT_EQ(recorder.deliveries.size(), 1);
    // Rows sort by their title, first name first, with Æ, Ø and Å after the other letters, so the
    // row starting with Å comes last.
    EXPECT_EQ(recorder.deliveries.first(), (QStringList{"Bjørn Kaspersen", "Kari 99887766", "Åse Karlsen"}));

    searcher->searchForQueryUsingNumberInContacts(QString(), contacts);
    queue.drain();
    ASSERT_EQ(recorder.deliveries.size(), 2);
    EXPECT_EQ(recorder.deliveries.last(),
              (QStringList{"Ukjent 12345678", "Bjørn Kaspersen", "Kari 99887766", "Ærlig", "Åse Karlsen"}));
}

TEST_F(AddressBookSearcherTest, AnOlderSearchThatEndsLastIsDropped) {
    searcher->searchForQueryUsingNameAndNumberInContacts(QStringLiteral("k"), contacts);
    searcher->searchForQueryUsingNameAndNumberInContacts(QStringLiteral("kari"), contacts);
    queue.run(1); // the newer search is quicker
    // The older search, run after the newer one has already delivered, hands nothing to the
    // delegate.
    queue.run(0);
    EXPECT_EQ(recorder.deliveries, QList<QStringList>{{"Kari 99887766"}});
}

TEST_F(AddressBookSearcherTest, ASearchEndingAfterTheSearcherWentReachesNoOne) {
    searcher->searchForQueryUsingNameInContacts(QStringLiteral("kari"), contacts);
    // Destroying the searcher leaves its work in the queue; when that work runs later it must
    // reach no delegate.
    searcher.reset();
    queue.drain();
    EXPECT_TRUE(recorder.deliveries.isEmpty());
}

} // namespace
