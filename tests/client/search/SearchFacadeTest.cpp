/*
 * Checks free-text search. It covers URL building under a comma-decimal locale, the position added
 * when one is known, refusal of empty queries, and which results are kept in the paging context
 * and the search history. It also covers fetching and replaying pages, refusing page links given
 * as full URLs, ordering nearby companies by distance, choosing campaign pages by device idiom,
 * picking the next-page link by type, and what counts as an empty result. Outcomes come through
 * the recording delegate. A page already in the shared paging context is served before getPage
 * returns, with a null return and no request.
 */
#include "ServiceTest.h"

#include <QLocale>

#include "client/history/SearchHistoryFacade.h"
#include "client/model/CompanyEntry.h"
#include "client/network/ProdNetworkClient.h"
#include "client/search/SearchFacade.h"
#include "platform/ui/Device.h"
#include "support/DeviceScope.h"

namespace {

// Used both as the known position and in URL cases, where it is written as
// lat=59.900000&lon=10.750000.
const QGeoCoordinate kOslo(59.9, 10.75);

// Casts each entry to CompanyEntry without a check, so it suits only lists known to hold
// companies.
QStringList companyNames(const QList<std::shared_ptr<Entry>>& entries) {
    QStringList names;
    for (const auto& entry : entries)
        names << static_cast<const CompanyEntry&>(*entry).name;
    return names;
}

class SearchFacadeTest : public ServiceTest {
protected:
    // The search history is shared across tests, so clearing it keeps one test's stored queries
    // out of the next.
    SearchFacadeTest() { SearchHistoryFacade::sharedHistory().clear(); }

    // Searches and waits for the outcome.
    std::shared_ptr<SearchResult> search(const QString& query) {
        m_facade.performSearchWithQuery(query);
        return waitForResult();
    }
    std::shared_ptr<SearchResult> waitForResult() {
        // Each search ends in exactly one delegate call. Indexing searchResults by the call count
        // assumes every earlier call was a searchSuccess.
        const qsizetype count = m_delegate.calls.size() + 1;
        EXPECT_TRUE(m_delegate.waitForCalls(count));
        // Any error fails the check and prints the whole call list.
        EXPECT_TRUE(m_delegate.errors.isEmpty()) << m_delegate.calls.join(u',').toStdString();
        // QList::value gives null if the outcome was a failure rather than a result.
        return m_delegate.searchResults.value(count - 1);
    }
    // The latest request's query, decoded, with its items in the order they were sent.
    QString receivedQuery() const { return m_server.requests().last().query.toString(QUrl::FullyDecoded); }

    SearchFacade m_facade{&m_delegate, ProdNetworkClient::client()};
};

struct UrlCase {
    const char* query;
    std::optional<QGeoCoordinate> position;
    const char* url;
};

class SearchUrlTest : public testing::TestWithParam<UrlCase> {};

TEST_P(SearchUrlTest, EncodesTheQueryOnceAndWritesThePositionWithSixDecimals) {
    const QLocale saved;
    // Norwegian Bokmål writes decimals with a comma, so the expected dots show that the URL
    // builder does not follow the default locale.
    QLocale::setDefault(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
    const UrlCase& c = GetParam();
    const QString query = QString::fromUtf8(c.query);
    const QString url = c.position ? SearchFacade::relativeUrlWithQuery(query, c.position->latitude(),
                                                                        c.position->longitude())
                                   : SearchFacade::relativeUrlWithQuery(query);
    // The saved locale is restored before the comparison, so no other test runs under Bokmål.
    QLocale::setDefault(saved);
    EXPECT_EQ(url, QString::fromLatin1(c.url));
}

// The rows cover & as %26 and space as %20, the position added as lat then lon, ø as UTF-8 %C3%B8,
// % + ? # / each encoded, and negative coordinates keeping their sign, so -33.8688 becomes
// -33.868800.
INSTANTIATE_TEST_SUITE_P(
    Queries, SearchUrlTest,
    testing::Values(UrlCase{"a&b c", std::nullopt, "kvserver/api/v1/search/freetext?q=a%26b%20c"},
                    UrlCase{"pizza", kOslo,
                            "kvserver/api/v1/search/freetext?q=pizza&lat=59.900000&lon=10.750000"},
                    UrlCase{"Bjørn 50%+?#/", std::nullopt,
                            "kvserver/api/v1/search/freetext?q=Bj%C3%B8rn%2050%25%2B%3F%23%2F"},
                    UrlCase{"x", QGeoCoordinate(-33.8688, -151.2093),
                            "kvserver/api/v1/search/freetext?q=x&lat=-33.868800&lon=-151.209300"}));

TEST_F(SearchFacadeTest, SearchesNearTheLastKnownPositionWhenThereIsOne) {
    // No position is known yet, so the request carries q but no lat.
    search(QStringLiteral("a&b c"));
    EXPECT_EQ(m_server.requests().last().query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
              QStringLiteral("a&b c"));
    EXPECT_FALSE(m_server.requests().last().query.hasQueryItem(QStringLiteral("lat")));

    // Starting the location manager and delivering a fix makes later searches carry lat and lon.
    knowPosition(kOslo);
    search(QStringLiteral("pizza"));
    // The order is q, lat, lon and then client-id, whose value is left unchecked.
    EXPECT_TRUE(receivedQuery().startsWith(QStringLiteral("q=pizza&lat=59.900000&lon=10.750000&client-id=")))
        << receivedQuery().toStdString();
    EXPECT_EQ(m_facade.currentQuery(), QStringLiteral("pizza"));
}

TEST_F(SearchFacadeTest, AnEmptyQuerySendsNothing) {
    // A null string and an empty string both return a null request.
    EXPECT_EQ(m_facade.performSearchWithQuery(QString()), nullptr);
    EXPECT_EQ(m_facade.performSearchWithQuery(QStringLiteral("")), nullptr);
    ASSERT_TRUE(processEventsUntilExchangesEnd());
    // The facade keeps no request after refusing a query.
    EXPECT_EQ(m_facade.request(), nullptr);
    EXPECT_EQ(m_server.requests().size(), 0);
    EXPECT_TRUE(m_delegate.calls.isEmpty());
}

struct StoreCase {
    const char* query;
    bool stored;
};

class SearchStoreTest : public SearchFacadeTest, public testing::WithParamInterface<StoreCase> {};

TEST_P(SearchStoreTest, OnlyAResultThatHoldsSomethingIsKeptAndRemembered) {
    const QString query = QString::fromLatin1(GetParam().query);
    // Against the service, "hansen" returns hits and "ingentreff" returns none.
    const std::shared_ptr<SearchResult> result = search(query);
    ASSERT_NE(result, nullptr);

    const QString url = SearchFacade::relativeUrlWithQuery(query);
    EXPECT_EQ(result->isNotEmpty(), GetParam().stored);
    // Only a result with content gets its own URL as pageKey. An empty one keeps a null key.
    EXPECT_EQ(result->pageKey, GetParam().stored ? url : QString());
    // A first page has no previous page.
    EXPECT_TRUE(result->previousPageKey.isNull());
    // The result is stored in the paging context under its URL, and the history gains the query
    // only when there was content.
    EXPECT_EQ(m_facade.pagingContext()->pagableWithKey(url), GetParam().stored ? result : nullptr);
    EXPECT_EQ(SearchHistoryFacade::sharedHistory().mostRecentItems().contains(query), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Results, SearchStoreTest,
                         testing::Values(StoreCase{"hansen", true}, StoreCase{"ingentreff", false}));

TEST_F(SearchFacadeTest, TheNextPageIsFetchedByItsLinkAndThenServedFromThePagingContext) {
    const std::shared_ptr<SearchResult> first = search(QStringLiteral("hansen"));
    // The company-next link of the first page names the second page.
    const QString href = first->nextPageForType(ResultTypeCompany);
    ASSERT_FALSE(href.isEmpty());

    // A page loader shares the screen's paging context.
    SearchFacade loader(&m_delegate, ProdNetworkClient::client(), m_facade.pagingContext());
    // A non-null return means a request was sent, since this page is not yet in the context.
    EXPECT_NE(loader.getPage(href, *first), nullptr);
    const std::shared_ptr<SearchResult> second = waitForResult();
    EXPECT_EQ(second->pageKey, href);
    // The new page points back to the page it was loaded from through previousPageKey.
    EXPECT_EQ(second->previousPageKey, first->pageKey);
    // The href is requested as given, and its query carries type=company&page=2.
    EXPECT_TRUE(receivedQuery().contains(QStringLiteral("type=company&page=2")))
        << receivedQuery().toStdString();
    EXPECT_FALSE(second->companyGroups.isEmpty());

    const int requestsBefore = m_server.requests().size();
    const qsizetype callsBefore = m_delegate.calls.size();
    // The original facade now finds the page in the shared context. It returns null and makes one
    // delegate call with the stored page, all before returning.
    EXPECT_EQ(m_facade.getPage(href, *first), nullptr);
    ASSERT_EQ(m_delegate.calls.size(), callsBefore + 1);
    EXPECT_EQ(m_delegate.searchResults.last(), second);
    // Going back by the first page's key is also served from the context, returning the first
    // result.
    EXPECT_EQ(m_facade.getPage(first->pageKey, *second), nullptr);
    EXPECT_EQ(m_delegate.searchResults.last(), first);
    ASSERT_TRUE(processEventsUntilExchangesEnd());
    // None of the replays sent a request.
    EXPECT_EQ(m_server.requests().size(), requestsBefore);
}

class ForeignPageTest : public SearchFacadeTest, public testing::WithParamInterface<const char*> {};

TEST_P(ForeignPageTest, APageLinkOutsideTheServiceIsRefused) {
    const std::shared_ptr<SearchResult> first = search(QStringLiteral("hansen"));
    const int requestsBefore = m_server.requests().size();
    // %1 becomes the service's own port, so only the form of the link varies: absolute http,
    // scheme-relative, and https on 127.0.0.1.
    const QString href = QString::fromLatin1(GetParam()).arg(m_server.port());

    m_facade.getPage(href, *first);
    // A refused link still ends in a delegate call, searchFailed.
    ASSERT_TRUE(m_delegate.waitForCalls(2));
    EXPECT_EQ(m_delegate.calls.last(), QStringLiteral("searchFailed"));
    // The refusal sends no request and stores nothing under the href.
    EXPECT_EQ(m_server.requests().size(), requestsBefore);
    EXPECT_EQ(m_facade.pagingContext()->pagableWithKey(href), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Links, ForeignPageTest,
                         testing::Values("http://localhost:%1/kvserver/api/v1/search/freetext?q=hansen",
                                         "//localhost:%1/kvserver/api/v1/search/freetext?q=hansen",
                                         "https://127.0.0.1:%1/kvserver/api/v1/search/freetext?q=hansen"));

TEST_F(SearchFacadeTest, AFailedPageReachesTheDelegateAndStoresNothing) {
    // The 500 applies to this first search, so nothing has been stored before it.
    m_server.pushFault({.status = 500});
    m_facade.performSearchWithQuery(QStringLiteral("hansen"));
    ASSERT_TRUE(m_delegate.waitForCalls(1));
    EXPECT_EQ(m_delegate.calls, QStringList{QStringLiteral("searchFailed")});
    EXPECT_EQ(m_delegate.errors.first().code(), 500);
    EXPECT_TRUE(m_facade.pagingContext()->cache().isEmpty());
    // A failed search adds nothing to the paging context or the history.
    EXPECT_TRUE(SearchHistoryFacade::sharedHistory().mostRecentItems().isEmpty());
}

// Nearby hits in two groups and out of order, one without a position.
const QByteArray kNearbyReply = R"({"resultCode": "SUCCESS", "proximityHits": [
    {"name": "I nærheten", "hits": [
        {"resultId": "1", "name": "Far", "streetAddress": {"coordinate": {"lat": 60.9, "lon": 10.75}}},
        {"resultId": "2", "name": "Nowhere", "streetAddress": {}},
        {"resultId": "3", "name": "Near", "streetAddress": {"coordinate": {"lat": 59.901, "lon": 10.75}}}]},
    {"name": "Mer", "hits": [
        {"resultId": "4", "name": "Middle", "streetAddress": {"coordinate": {"lat": 60.2, "lon": 10.75}}}]}]})";

TEST_F(SearchFacadeTest, NearbyCompaniesComeNearestFirstWithoutPositionLast) {
    // Nearby entries are built only when a position is known.
    knowPosition(kOslo);
    m_server.pushFault({.body = kNearbyReply});
    const std::shared_ptr<SearchResult> result = search(QStringLiteral("pizza"));

    ASSERT_TRUE(result->nearbyEntries.has_value());
    // The two groups are merged and sorted by distance from kOslo. Near (59.901) comes first, then
    // Middle (60.2), then Far (60.9), and Nowhere has no coordinate so it comes last.
    EXPECT_EQ(companyNames(*result->nearbyEntries), QStringList({"Near", "Middle", "Far", "Nowhere"}));
    EXPECT_EQ(static_cast<const CompanyEntry&>(*result->nearbyEntries->first()).distanceDisplayValue,
              QStringLiteral("111 m"));
    EXPECT_TRUE(result->isNotEmpty());
}

TEST_F(SearchFacadeTest, WithoutAPositionThereAreNoNearbyCompanies) {
    m_server.pushFault({.body = kNearbyReply});
    const std::shared_ptr<SearchResult> result = search(QStringLiteral("pizza"));

    // With no position known, the proximity hits are dropped, leaving nearbyEntries unset. The
    // result then counts as empty and gets no pageKey.
    EXPECT_FALSE(result->nearbyEntries.has_value());
    EXPECT_TRUE(result->isEmpty());
    EXPECT_TRUE(result->pageKey.isNull());
}

TEST_F(SearchFacadeTest, ACampaignSearchCarriesItsPages) {
    const std::shared_ptr<SearchResult> result = search(QStringLiteral("sommerfest"));
    ASSERT_TRUE(result->stuntResults.has_value());
    // The reply's relative campaign path is joined to the service base URL to form touchUrl.
    EXPECT_EQ(result->stuntResults->touchUrl, m_server.baseUrl().toString() + "pages/kampanje?enhet=mobil");
}

struct CampaignCase {
    ui::Idiom idiom;
    std::optional<Stunts> stunts;
    const char* url;
};

class CampaignTest : public testing::TestWithParam<CampaignCase> {
protected:
    // Scopes the device so that the idiom set by a case does not carry into the next one.
    DeviceScope m_device;
};

TEST_P(CampaignTest, ThePageFollowsTheDeviceIdiom) {
    ui::Device::current().setIdiom(GetParam().idiom);
    SearchResult result;
    result.stuntResults = GetParam().stunts;
    EXPECT_EQ(result.stuntUrlForDevice(), QString::fromLatin1(GetParam().url));
    // hasStuntResultsForDevice is true exactly when a URL is chosen, that is, when the expected
    // string is non-empty.
    EXPECT_EQ(result.hasStuntResultsForDevice(), *GetParam().url != '\0');
}

const Stunts kStunts{QStringLiteral("https://kampanje.example/mobil"),
                     QStringLiteral("https://kampanje.example/brett")};

// Phone and Unspecified take the first URL and Pad takes the second. Pad with an empty second URL
// gets "" rather than the first, and no stunts at all gives "".
INSTANTIATE_TEST_SUITE_P(
    Idioms, CampaignTest,
    testing::Values(CampaignCase{ui::Idiom::Phone, kStunts, "https://kampanje.example/mobil"},
                    CampaignCase{ui::Idiom::Pad, kStunts, "https://kampanje.example/brett"},
                    CampaignCase{ui::Idiom::Unspecified, kStunts, "https://kampanje.example/mobil"},
                    CampaignCase{ui::Idiom::Pad, Stunts{QStringLiteral("https://kampanje.example/mobil"), {}},
                                 ""},
                    CampaignCase{ui::Idiom::Phone, std::nullopt, ""}));

struct NextPageCase {
    int type;
    const char* href;
};

class NextPageTest : public testing::TestWithParam<NextPageCase> {};

TEST_P(NextPageTest, TheFirstLinkOfTheTypesRoleGivesTheNextPage) {
    SearchResult result;
    // Each link holds a role, an href and a third field left empty here.
    result.links = {{"self", "s", {}},          {"company-next", "c1", {}},
                    {"company-next", "c2", {}}, {"Person-next", "wrong", {}},
                    {"person-next", "p", {}},   {"proximity-next", "n", {}},
                    {"unsupported", "u", {}}};
    EXPECT_EQ(result.nextPageForType(GetParam().type), QString::fromLatin1(GetParam().href));
}

// Company takes c1, the first of two company-next links. Role matching is case-sensitive, so
// Person-next is skipped and person gives p. Address gets "", while None and the unknown 42 both
// get the unsupported link's u.
INSTANTIATE_TEST_SUITE_P(Types, NextPageTest,
                         testing::Values(NextPageCase{ResultTypeCompany, "c1"},
                                         NextPageCase{ResultTypePerson, "p"},
                                         NextPageCase{ResultTypeProximity, "n"},
                                         NextPageCase{ResultTypeAddress, ""},
                                         NextPageCase{ResultTypeNone, "u"}, NextPageCase{42, "u"}));

// isEmpty looks at groups, not entries. An engaged but empty nearbyEntries still counts as empty,
// yet one company group with no entries makes the result non-empty.
TEST(SearchResultTest, GroupsCountAsContentEvenWhenTheyHoldNoEntries) {
    SearchResult result;
    EXPECT_TRUE(result.isEmpty());
    result.nearbyEntries.emplace();
    EXPECT_TRUE(result.isEmpty());
    result.companyGroups = {EntryGroup{QStringLiteral("Tomme"), {}}};
    EXPECT_TRUE(result.isNotEmpty());
}

} // namespace
