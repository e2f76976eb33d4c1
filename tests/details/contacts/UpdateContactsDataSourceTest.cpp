/*
 * Checks the three contact-list data sources against one address-book store holding five contacts.
 * Each list is built through a ListFactory on a HeldQueue, and its loading and filtering work only
 * finishes when the test drains or runs that queue. This lets tests look at a list before and
 * after it loads, and decide the order in which competing filter answers arrive. The parameterised
 * test takes each list through loading, filtering and clearing the filter. The filter tests use
 * the all-contacts list to check that the latest query wins, that reloading reads the store again,
 * and that shown contacts are detached copies.
 */
#include <gtest/gtest.h>

#include "details/contacts/UpdateAllContactsDataSource.h"
#include "details/contacts/UpdateUnnamedContactsDataSource.h"
#include "details/contacts/UpdateUnnumberedContactsDataSource.h"
#include "platform/addressbook/TemporaryStore.h"
#include "support/TestEnvironment.h"

#include "ContactFixtures.h"

namespace {

using ListFactory =
    std::function<std::unique_ptr<UpdateContactsDataSource>(UpdateContactsDataSourceDelegate*, HeldQueue&)>;

// Wraps a data-source type as a ListFactory so that one parameter table can hold different list
// types. The first constructor argument is nullptr, and the list's work goes onto the held queue.
template <typename List> ListFactory factory() {
    return [](UpdateContactsDataSourceDelegate* delegate, HeldQueue& queue) {
        return std::make_unique<List>(nullptr, delegate, queue.queue());
    };
}

// Counts finished-load callbacks, so tests can check that filtering and reloading with a query
// report no second load.
class LoadRecorder : public QObject, public UpdateContactsDataSourceDelegate {
public:
    void dataSourceDidFinishLoadingContacts(UpdateContactsDataSource*) override { ++loads; }
    int loads = 0;
};

// A store with named, unnamed and number-less contacts, and one with neither name nor number.
class ContactListFixture {
protected:
    // The contacts are two named people, one with only an organisation, one with only a home
    // number, and one with nothing. The expected rows show the organisation as the row's name, and
    // show "Ukjent" where there is neither name nor organisation.
    ContactListFixture() {
        storeContact({.firstName = "Kari", .lastName = "Nordmann", .mobileNumbers = {"99887766"}});
        storeContact({.organization = "Rema Bygg"});
        storeContact({.homeNumbers = {"22334455"}});
        storeContact({});
        storeContact({.firstName = "Ola", .lastName = "Olsen"});
    }
    QStringList shownRows() const { return rowsOf(list->tableSections()); }
    // Drains the queue after building the list, so the first load has finished before the test
    // body runs.
    void open(const ListFactory& make) {
        list = make(&recorder, queue);
        queue.drain();
    }

    TestEnvironment environment;
    addressbook::TemporaryStore store;
    HeldQueue queue;
    LoadRecorder recorder;
    std::unique_ptr<UpdateContactsDataSource> list;
};

// One parameter row: a list type, the rows it shows unfiltered, a query, and the rows that query
// leaves.
struct ListCase {
    const char* name;
    ListFactory make;
    QStringList rows;
    const char* query;
    QStringList filteredRows;
};

// Lets gtest print a failing case by its name rather than dumping the struct's bytes.
void PrintTo(const ListCase& listCase, std::ostream* os) {
    *os << listCase.name;
}

class ContactListTest : public ContactListFixture, public testing::TestWithParam<ListCase> {};

TEST_P(ContactListTest, ShowsItsContactsInSectionsAndFiltersThemByItsOwnTest) {
    const ListCase& c = GetParam();
    list = c.make(&recorder, queue);
    // Loading waits on the held queue, so a fresh list reports not loaded and shows no rows.
    EXPECT_FALSE(list->isLoaded());
    EXPECT_TRUE(shownRows().isEmpty());
    queue.drain();
    EXPECT_TRUE(list->isLoaded());
    EXPECT_EQ(recorder.loads, 1);
    EXPECT_EQ(shownRows(), c.rows);

    list->filterWithQuery(QString::fromUtf8(c.query));
    queue.drain();
    EXPECT_EQ(shownRows(), c.filteredRows);

    // An empty query brings back every loaded row without another load, as the unchanged load
    // count below confirms.
    list->filterWithQuery(QString());
    queue.drain();
    EXPECT_EQ(shownRows(), c.rows);
    EXPECT_EQ(recorder.loads, 1);
}

const QStringList kAllRows{"Kari Nordmann 99887766", "Ola Olsen", "Rema Bygg", "Ukjent 22334455", "Ukjent"};
// The unnamed list keeps only the two contacts with neither name nor organisation. The unnumbered
// list keeps the three contacts without a number.
const QStringList kUnnamedRows{"Ukjent 22334455", "Ukjent"};
const QStringList kUnnumberedRows{"Ola Olsen", "Rema Bygg", "Ukjent"};

// Each list filters on its own field. The unnamed list matches numbers but not the shown "Ukjent".
// The unnumbered list matches names regardless of case ("BYGG" finds "Rema Bygg") but never a
// number.
INSTANTIATE_TEST_SUITE_P(
    Lists, ContactListTest,
    testing::Values(
        ListCase{"allByName",
                 factory<UpdateAllContactsDataSource>(),
                 kAllRows,
                 "nord",
                 {"Kari Nordmann 99887766"}},
        ListCase{
            "allByNumber", factory<UpdateAllContactsDataSource>(), kAllRows, "2233", {"Ukjent 22334455"}},
        ListCase{"unnamedByNumber",
                 factory<UpdateUnnamedContactsDataSource>(),
                 kUnnamedRows,
                 "2233",
                 {"Ukjent 22334455"}},
        ListCase{"unnamedNotByName", factory<UpdateUnnamedContactsDataSource>(), kUnnamedRows, "ukjent", {}},
        ListCase{"unnumberedByName",
                 factory<UpdateUnnumberedContactsDataSource>(),
                 kUnnumberedRows,
                 "BYGG",
                 {"Rema Bygg"}},
        ListCase{"unnumberedNotByNumber",
                 factory<UpdateUnnumberedContactsDataSource>(),
                 kUnnumberedRows,
                 "2233",
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

class ContactListFilterTest : public ContactListFixture, public testing::Test {
protected:
    ContactListFilterTest() { open(factory<UpdateAllContactsDataSource>()); }
};

TEST_F(ContactListFilterTest, TypingShowsTheLatestTextsResultWhateverFinishesFirst) {
    // Three queries are queued before any of them answers. Whatever order the answers come back
    // in, the shown rows must be those for the last query.
    list->filterWithQuery(QStringLiteral("o"));
    list->filterWithQuery(QStringLiteral("ol"));
    list->filterWithQuery(QStringLiteral("ola"));
    queue.run(2); // the latest text is quickest
    queue.drain();
    EXPECT_EQ(shownRows(), QStringList{"Ola Olsen"});
}

TEST_F(ContactListFilterTest, AFilterAnsweredAfterTheTextWasClearedIsDropped) {
    // The "ola" answer is still queued when the text is cleared, so it must be discarded and every
    // row stays shown.
    list->filterWithQuery(QStringLiteral("ola"));
    list->filterWithQuery(QString());
    queue.drain();
    EXPECT_EQ(shownRows(), kAllRows);
}

TEST_F(ContactListFilterTest, ReloadingReadsTheStoreAgainAndKeepsTheFilter) {
    // This contact is added after the first load, so it can only appear if reloading reads the
    // store again. The reload applies "ola", which both "Ola Olsen" and "Olav" match.
    storeContact({.firstName = "Olav", .homeNumbers = {"55555555"}});
    list->reloadContactsWithQuery(QStringLiteral("ola"));
    queue.drain();
    EXPECT_EQ(shownRows(), (QStringList{"Ola Olsen", "Olav 55555555"}));
    EXPECT_EQ(recorder.loads, 1);
}

TEST_F(ContactListFilterTest, TheShownContactsAreCopiesThatFollowNoChangeInTheStore) {
    // Section 0, row 0 is the first shown contact. It has a valid record id yet reports not being
    // in the address book, which shows that rows are detached copies.
    const QVAddressBookContact shown = list->contactInIndexPath({0, 0});
    EXPECT_EQ(rowText(shown), "Kari Nordmann 99887766");
    EXPECT_FALSE(shown.recordRef()->isInAddressBook());
    EXPECT_NE(shown.recordId(), addressbook::kInvalidRecordId);
}

} // namespace
