/*
 * Checks how EntryDataSource turns entry groups, loose entries and an ad cell into an ordered list
 * of rows, reading each row back as a short string through describeRow. Each test feeds a fresh
 * source through appendEntryGroups, prependEntryGroups, appendEntries, removeEntryGroups or
 * setAdWrapperCell, then compares the row strings with the expected order. A parametrised suite
 * fixes where each ad type's row stands. Other tests cover the empty view, page offers with no
 * page loader, and which cell class each kind of entry gets.
 */
#include <memory>

#include <gtest/gtest.h>

#include "ResultEntries.h"
#include "ResultRows.h"
#include "app/ads/AdType.h"
#include "app/ads/AdWrapperCell.h"
#include "app/results/AddressEntryCell.h"
#include "app/results/CompanyEntryCell.h"
#include "app/results/EmptyScrollViewCell.h"
#include "app/results/EntryDataSource.h"
#include "app/results/HeaderEntryCell.h"
#include "app/results/PersonEntryCell.h"
#include "app/results/ResultCellCommons.h"
#include "client/model/HeaderEntry.h"
#include "platform/ui/Label.h"

namespace {

// Walks the rows by index from 0 to entryViewCount and describes each one, so an unexpected cell
// class shows up as "?" in the comparison instead of failing any other way.
QStringList rows(EntryDataSource& dataSource) {
    QStringList described;
    for (int i = 0; i < dataSource.entryViewCount(); ++i)
        described.append(describeRow(dataSource.entryViewAtIndex(i)));
    return described;
}

// The ad cell is 320 wide and zero high. Only its type decides where the data source puts its row,
// as the placement cases show.
std::unique_ptr<AdWrapperCell> adCell(int adType) {
    return std::make_unique<AdWrapperCell>(adType, QRectF(0, 0, 320, 0), nullptr);
}

class EntryDataSourceTest : public testing::Test {
protected:
    // The second argument is the text the empty view's label shows (checked below). Each test gets
    // its own source, which starts with no ad cell and no page loader.
    EntryDataSource dataSource{QStringLiteral("rør"), QStringLiteral("Ingen treff")};
};

// A prepended group goes before everything appended earlier. A named group gets a "[name]" title
// row before its entries. An unnamed group's entries and loose entries follow with no title.
TEST_F(EntryDataSourceTest, NamedGroupsGetATitleRowAndUnnamedOnesDoNot) {
    dataSource.appendEntryGroups({companyGroup(QStringLiteral("Rørleggere"), 2, QStringLiteral("a")),
                                  companyGroup(QString(), 1, QStringLiteral("b"))});
    dataSource.prependEntryGroups({companyGroup(QStringLiteral("Først"), 1, QStringLiteral("z"))});
    dataSource.appendEntries({place(QStringLiteral("Storgata 1"))});

    EXPECT_EQ(rows(dataSource),
              QStringList({"[Først]", "z1", "[Rørleggere]", "a1", "a2", "b1", "Storgata 1"}));
}

// Two pages whose groups share a name at the seam, the ad row within the upper one: dropping
// either page takes its own title rows and no other.
TEST_F(EntryDataSourceTest, RemovingGroupsTakesExactlyTheirOwnRowsAndTitles) {
    // The upper page ends with an "Asker" group and the lower page starts with one, so the two
    // title rows carry the same text.
    const QList<EntryGroup> upper{companyGroup(QStringLiteral("Oslo"), 1, QStringLiteral("a")),
                                  companyGroup(QStringLiteral("Asker"), 2, QStringLiteral("b"))};
    const QList<EntryGroup> lower{companyGroup(QStringLiteral("Asker"), 1, QStringLiteral("c")),
                                  companyGroup(QStringLiteral("Oslo"), 1, QStringLiteral("d"))};
    // Dropping the lower page leaves the upper page with its ad still after b1. Dropping the upper
    // page moves the companies ad after d1, the second entry of what remains.
    const struct {
        QList<EntryGroup> dropped;
        QStringList expectedRows;
    } cases[] = {{lower, {"[Oslo]", "a1", "[Asker]", "b1", "ad", "b2"}},
                 {upper, {"[Asker]", "c1", "[Oslo]", "d1", "ad"}}};
    for (const auto& c : cases) {
        // A fresh source for each case, so one case's removal cannot change the starting rows of
        // the other.
        EntryDataSource twoPages(QStringLiteral("rør"), QStringLiteral("Ingen treff"));
        twoPages.setAdWrapperCell(adCell(kAdTypeCompanies));
        twoPages.appendEntryGroups(upper);
        twoPages.appendEntryGroups(lower);
        // The companies ad stands after the second entry counted across groups: a1 is first and b1
        // second, so the ad splits the upper "Asker" group before b2.
        ASSERT_EQ(rows(twoPages), QStringList({"[Oslo]", "a1", "[Asker]", "b1", "ad", "b2", "[Asker]", "c1",
                                               "[Oslo]", "d1"}));

        twoPages.removeEntryGroups(c.dropped);
        EXPECT_EQ(rows(twoPages), c.expectedRows);
    }
}

// Removal goes by object identity. company() makes a new shared object on every call, so the
// rebuilt group and entry equal the shown ones in content only, and every row stays.
TEST_F(EntryDataSourceTest, RemovingKeepsRowsOfEqualEntriesThatAreNotTheSameObjects) {
    dataSource.appendEntryGroups({companyGroup(QStringLiteral("Like"), 2, QStringLiteral("a"))});

    dataSource.removeEntryGroups({companyGroup(QStringLiteral("Like"), 2, QStringLiteral("a"))});
    dataSource.removeEntries({company(QStringLiteral("a1"))});
    EXPECT_EQ(rows(dataSource), QStringList({"[Like]", "a1", "a2"}));
}

// The name becomes the test's suffix through the lambda in INSTANTIATE_TEST_SUITE_P.
struct AdPlacementCase {
    const char* name;
    int adType;
    int entryCount;
    QStringList expectedRows;
};

class AdPlacementTest : public EntryDataSourceTest, public testing::WithParamInterface<AdPlacementCase> {};

// Two named groups of 2 and entryCount - 2 companies (or one unnamed group when fewer).
TEST_P(AdPlacementTest, AdRowStandsWhereItsTypeSays) {
    const AdPlacementCase& c = GetParam();
    // With more than two entries the rows are split into two named groups of 2 and entryCount - 2.
    // Otherwise one unnamed group is used and there are no title rows, e.g. entryCount 1 gives
    // just "a1".
    if (c.entryCount > 2) {
        dataSource.appendEntryGroups(
            {companyGroup(QStringLiteral("G1"), 2, QStringLiteral("a")),
             companyGroup(QStringLiteral("G2"), c.entryCount - 2, QStringLiteral("b"))});
    } else {
        dataSource.appendEntryGroups({companyGroup(QString(), c.entryCount, QStringLiteral("a"))});
    }
    // The ad cell is set after the entries, so these cases check that it is placed into a list
    // that is already filled.
    dataSource.setAdWrapperCell(adCell(c.adType));
    EXPECT_EQ(rows(dataSource), c.expectedRows);
}

// Persons ads go on top, or below the row when there is a single one. Companies and nearby ads go
// after the second entry. Places ads go after the third entry counted across groups (a1, a2, b1),
// or after the last entry when there are fewer. An empty list gets no ad.
INSTANTIATE_TEST_SUITE_P(
    Types, AdPlacementTest,
    testing::Values(
        AdPlacementCase{"PersonsOnTop", kAdTypePersons, 3, {"ad", "[G1]", "a1", "a2", "[G2]", "b1"}},
        AdPlacementCase{"PersonsBelowASingleRow", kAdTypePersons, 1, {"a1", "ad"}},
        AdPlacementCase{"CompaniesAfterSecondEntry",
                        kAdTypeCompanies,
                        5,
                        {"[G1]", "a1", "a2", "ad", "[G2]", "b1", "b2", "b3"}},
        AdPlacementCase{"NearbyAfterSecondEntry", kAdTypeNearby, 2, {"a1", "a2", "ad"}},
        AdPlacementCase{"PlacesCountEntriesAcrossGroups",
                        kAdTypePlaces,
                        5,
                        {"[G1]", "a1", "a2", "[G2]", "b1", "ad", "b2", "b3"}},
        AdPlacementCase{"PlacesAfterTheLastOfFewerEntries", kAdTypePlaces, 2, {"a1", "a2", "ad"}},
        AdPlacementCase{"NoneInAnEmptyList", kAdTypePersons, 0, {}}),
    [](const testing::TestParamInfo<AdPlacementCase>& info) { return std::string(info.param.name); });

TEST_F(EntryDataSourceTest, AdRowFollowsChangesAndIsReplacedBySetting) {
    dataSource.setAdWrapperCell(adCell(kAdTypeCompanies));
    // With no entries, setting an ad adds no row at all.
    EXPECT_EQ(dataSource.entryViewCount(), 0);

    dataSource.appendEntries({company(QStringLiteral("a1"))});
    EXPECT_EQ(rows(dataSource), QStringList({"a1", "ad"}));
    dataSource.prependEntries({company(QStringLiteral("z1")), company(QStringLiteral("z2"))});
    // After the prepend the second entry is z2, so the ad moves from after a1 to after z2.
    EXPECT_EQ(rows(dataSource), QStringList({"z1", "z2", "ad", "a1"}));

    // Replacing the cell with a persons ad re-places the row on top. Passing nullptr at the end
    // removes the row.
    dataSource.setAdWrapperCell(adCell(kAdTypePersons));
    EXPECT_EQ(rows(dataSource), QStringList({"ad", "z1", "z2", "a1"}));
    EXPECT_EQ(dataSource.adWrapperCell()->cellAdType(), kAdTypePersons);

    dataSource.setAdWrapperCell(nullptr);
    EXPECT_EQ(rows(dataSource), QStringList({"z1", "z2", "a1"}));
}

// Each call to emptyView builds a new cell, and the earlier one is destroyed by the time the next
// call returns, so a caller must not keep the pointer across calls.
TEST_F(EntryDataSourceTest, EmptyViewShowsTheNoHitTextAndIsMadeAfreshEachTime) {
    auto* first = qobject_cast<EmptyScrollViewCell*>(dataSource.emptyView());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->infoLabel()->text(), QStringLiteral("Ingen treff"));
    // A QPointer turns null when its QObject is destroyed, which is how the test sees that the
    // first view is gone.
    QPointer<ui::View> firstRef = first;
    EXPECT_NE(dataSource.emptyView(), nullptr);
    EXPECT_TRUE(firstRef.isNull());
}

// The fixture's source has no page loader, so neither pull direction offers a page.
TEST_F(EntryDataSourceTest, WithoutPageLoaderNoPagesAreOffered) {
    EXPECT_FALSE(dataSource.hasPageForPosition(PullPosition::TOP));
    EXPECT_FALSE(dataSource.hasPageForPosition(PullPosition::BOTTOM));
}

// The test takes ownership of each returned cell through unique_ptr. A header entry gets a
// HeaderEntryCell, an address entry gets an AddressEntryCell, and a plain Entry gets a bare
// BaseCell.
TEST_F(EntryDataSourceTest, EachEntryClassGetsItsOwnRow) {
    const std::shared_ptr<Entry> header = HeaderEntry::headerEntryWithTitle(QStringLiteral("T"));
    std::unique_ptr<BaseCell> headerRow(dataSource.resultCellFromEntry(header));
    std::unique_ptr<BaseCell> placeRow(dataSource.resultCellFromEntry(place(QStringLiteral("x"))));
    std::unique_ptr<BaseCell> plainRow(dataSource.resultCellFromEntry(std::make_shared<Entry>()));

    EXPECT_NE(qobject_cast<HeaderEntryCell*>(headerRow.get()), nullptr);
    EXPECT_NE(qobject_cast<AddressEntryCell*>(placeRow.get()), nullptr);
    // Comparing metaObject pointers checks the exact class, so a BaseCell subclass would fail
    // here.
    EXPECT_EQ(plainRow->metaObject(), &BaseCell::staticMetaObject);
    // The row holds the very entry object it was built from, compared as a shared_ptr.
    EXPECT_EQ(ResultCellCommons::entryOfCell(headerRow.get()), header);
}

} // namespace
