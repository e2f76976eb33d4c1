/*
 * Checks category search. A table-driven test ties each numeric category to its transport value
 * and its relative URL. Fixture tests then run searches against the in-process service to see
 * companies arrive in groups, a reply without hits give no groups, and a failing status reach the
 * delegate. The URL table needs no service, so it uses a plain parameterized suite rather than
 * ServiceTest.
 */
#include "ServiceTest.h"

#include "client/category/CategoryResultMarshaller.h"
#include "client/category/CategorySearchFacade.h"
#include "client/category/SearchCategoryMarshaller.h"
#include "client/model/CompanyEntry.h"
#include "client/network/ProdNetworkClient.h"

namespace {

// One row: the number a caller passes, the TSearchCategory it must map to, and the exact relative
// URL expected for it.
struct CategoryCase {
    int category;
    TSearchCategory wireValue;
    const char* url;
};

class CategoryUrlTest : public testing::TestWithParam<CategoryCase> {};

TEST_P(CategoryUrlTest, EachCategoryHasItsWireName) {
    EXPECT_EQ(SearchCategoryMarshaller::toTransportId(GetParam().category), GetParam().wireValue);
    // Coordinates are written with six decimals, so 59.91 becomes lat=59.910000 and 10.75 becomes
    // lon=10.750000.
    EXPECT_EQ(CategorySearchFacade::relativeCategoryUrlWithQuery(GetParam().category, 59.91, 10.75),
              QString::fromLatin1(GetParam().url));
}

// Categories 0 to 5 each map to their own value and path. Rows 6 and -1 show that any other number
// maps to TSearchCategoryNotRecognised but still builds the CAFE path.
INSTANTIATE_TEST_SUITE_P(
    Categories, CategoryUrlTest,
    testing::Values(CategoryCase{0, TSearchCategoryRestaurant,
                                 "kvserver/api/v1/search/category/RESTAURANT?lat=59.910000&lon=10.750000"},
                    CategoryCase{1, TSearchCategoryBar,
                                 "kvserver/api/v1/search/category/BAR?lat=59.910000&lon=10.750000"},
                    CategoryCase{2, TSearchCategoryCafe,
                                 "kvserver/api/v1/search/category/CAFE?lat=59.910000&lon=10.750000"},
                    CategoryCase{3, TSearchCategoryCulture,
                                 "kvserver/api/v1/search/category/CULTURE?lat=59.910000&lon=10.750000"},
                    CategoryCase{4, TSearchCategoryHotel,
                                 "kvserver/api/v1/search/category/HOTEL?lat=59.910000&lon=10.750000"},
                    CategoryCase{5, TSearchCategoryGasStation,
                                 "kvserver/api/v1/search/category/GASS_STATION?lat=59.910000&lon=10.750000"},
                    CategoryCase{6, TSearchCategoryNotRecognised,
                                 "kvserver/api/v1/search/category/CAFE?lat=59.910000&lon=10.750000"},
                    CategoryCase{-1, TSearchCategoryNotRecognised,
                                 "kvserver/api/v1/search/category/CAFE?lat=59.910000&lon=10.750000"}));

using CategorySearchFacadeTest = ServiceTest;

TEST_F(CategorySearchFacadeTest, CompaniesOfTheCategoryArriveInGroups) {
    // Category 0 maps to RESTAURANT. The service's default reply is used, with no pushed body.
    CategorySearchFacade facade(&m_delegate, ProdNetworkClient::client());
    facade.performSearchWithCategory(0, 59.91, 10.75);
    ASSERT_TRUE(m_delegate.waitForCalls(1));
    ASSERT_EQ(m_delegate.calls, QStringList{QStringLiteral("categorySuccess")});

    // The recorded path starts with a slash and holds no query, because the server records the
    // query apart from the path.
    EXPECT_EQ(m_server.requests().first().path,
              QStringLiteral("/kvserver/api/v1/search/category/RESTAURANT"));
    const CategoryResult& result = m_delegate.categoryResults.first();
    ASSERT_FALSE(result.categoryGroups.isEmpty());
    ASSERT_FALSE(result.categoryGroups.first().entries.isEmpty());
    // The first entry of the first group must be a CompanyEntry, not just any entry.
    EXPECT_NE(std::dynamic_pointer_cast<CompanyEntry>(result.categoryGroups.first().entries.first()),
              nullptr);
}

TEST_F(CategorySearchFacadeTest, AReplyWithoutHitsGivesNoGroupsAndAFailureItsError) {
    CategorySearchFacade facade(&m_delegate, ProdNetworkClient::client());
    // A SUCCESS reply with no hits still counts as a success and yields exactly one result with an
    // empty group list.
    m_server.pushFault({.body = R"({"resultCode": "SUCCESS"})"});
    facade.performSearchWithCategory(2, 59.91, 10.75);
    ASSERT_TRUE(m_delegate.waitForCalls(1));
    ASSERT_EQ(m_delegate.categoryResults.size(), 1);
    EXPECT_TRUE(m_delegate.categoryResults.first().categoryGroups.isEmpty());

    // The same facade is reused after a success. A 503 then yields categoryFailed, and
    // errors.first() is that 503 because the first search recorded no error.
    m_server.pushFault({.status = 503});
    facade.performSearchWithCategory(2, 59.91, 10.75);
    ASSERT_TRUE(m_delegate.waitForCalls(2));
    EXPECT_EQ(m_delegate.calls.last(), QStringLiteral("categoryFailed"));
    EXPECT_EQ(m_delegate.errors.first().code(), 503);
}

} // namespace
