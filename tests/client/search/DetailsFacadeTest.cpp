/*
 * Checks the details facade. It covers which ids are refused without any request, how a fetched
 * result is cached and then served from the cache until a memory-warning notification clears it,
 * and how the reply's type picks a person entry, a company entry or neither. It also checks that a
 * failure caches nothing and how the id is escaped into a single path segment. A fetch from the
 * network reports started and then detailsSuccess. A cache hit returns a null request and reports
 * only detailsSuccess, before the call returns.
 */
#include "ServiceTest.h"

#include "client/details/DetailsFacade.h"
#include "client/model/CompanyEntry.h"
#include "client/model/PersonEntry.h"
#include "client/network/ProdNetworkClient.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Application.h"

namespace {

class DetailsFacadeTest : public ServiceTest {
protected:
    // Fetches and waits for the outcome.
    std::shared_ptr<DetailsResult> fetch(const QString& resultId) {
        // A network fetch adds two calls, started then detailsSuccess. So it waits for the current
        // count plus two and checks only those two new calls.
        const qsizetype count = m_delegate.calls.size() + 2;
        // A non-null return means a request was sent. A cache hit would return null here.
        EXPECT_NE(m_facade.retrieveDetailsWithResultId(resultId), nullptr);
        EXPECT_TRUE(m_delegate.waitForCalls(count));
        EXPECT_EQ(m_delegate.calls.mid(count - 2), QStringList({"started", "detailsSuccess"}));
        // QList::value gives a null pointer when no result was recorded, so a failed fetch shows
        // up as a test failure instead of an out-of-range access.
        return m_delegate.detailsResults.value(m_delegate.detailsResults.size() - 1);
    }
    int detailsRequests() const { return requestCount(QStringLiteral("search/details")); }

    DetailsFacade m_facade{&m_delegate, ProdNetworkClient::client()};
};

class NoDetailsTest : public DetailsFacadeTest, public testing::WithParamInterface<const char*> {};

TEST_P(NoDetailsTest, AnIdWithoutDetailsSendsNothing) {
    // These ids get a null return, no request and no delegate call, not even started.
    EXPECT_EQ(m_facade.retrieveDetailsWithResultId(QString::fromLatin1(GetParam())), nullptr);
    // Events run until all exchanges end, so a request sent late would still be counted.
    ASSERT_TRUE(processEventsUntilExchangesEnd());
    EXPECT_EQ(m_server.requests().size(), 0);
    EXPECT_TRUE(m_delegate.calls.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Ids, NoDetailsTest, testing::Values("", "0", ".", ".."));

TEST_F(DetailsFacadeTest, ASecondFetchIsServedFromTheCacheUntilAMemoryWarning) {
    const std::shared_ptr<DetailsResult> first = fetch(QStringLiteral("5200003"));
    EXPECT_EQ(first->type, ResultTypeCompany);
    ASSERT_NE(std::dynamic_pointer_cast<CompanyEntry>(first->entry), nullptr);
    EXPECT_EQ(first->entry->entryId(), QStringLiteral("5200003"));
    EXPECT_TRUE(first->juridical.has_value());
    EXPECT_TRUE(first->roles.has_value());

    // The second fetch of the same id returns null and calls detailsSuccess at once, without
    // started, handing back the very same shared pointer.
    EXPECT_EQ(m_facade.retrieveDetailsWithResultId(QStringLiteral("5200003")), nullptr);
    EXPECT_EQ(m_delegate.calls, QStringList({"started", "detailsSuccess", "detailsSuccess"}));
    EXPECT_EQ(m_delegate.detailsResults.last(), first);
    // Letting exchanges finish confirms that no request went out in the background.
    ASSERT_TRUE(processEventsUntilExchangesEnd());
    EXPECT_EQ(detailsRequests(), 1);

    // Posting the memory-warning notification empties the details cache, so the next fetch of the
    // same id goes back to the service and the request count reaches 2.
    foundation::NotificationCenter::defaultCenter().post(ui::kApplicationDidReceiveMemoryWarningNotification);
    EXPECT_TRUE(CacheSingleton::instance().detailsCache().isEmpty());
    fetch(QStringLiteral("5200003"));
    EXPECT_EQ(detailsRequests(), 2);
}

struct KindCase {
    const char* resultId;
    ResultType type;
    bool person;
    bool company;
};

class DetailsKindTest : public DetailsFacadeTest, public testing::WithParamInterface<KindCase> {};

TEST_P(DetailsKindTest, TheReplysKindDecidesTheEntry) {
    const std::shared_ptr<DetailsResult> result = fetch(QString::fromLatin1(GetParam().resultId));
    EXPECT_EQ(result->type, GetParam().type);
    EXPECT_EQ(std::dynamic_pointer_cast<PersonEntry>(result->entry) != nullptr, GetParam().person);
    // An address result (A00001) carries neither a PersonEntry nor a CompanyEntry, so both flags
    // are false for it.
    EXPECT_EQ(std::dynamic_pointer_cast<CompanyEntry>(result->entry) != nullptr, GetParam().company);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DetailsKindTest,
                         testing::Values(KindCase{"3100001", ResultTypePerson, true, false},
                                         KindCase{"5200003", ResultTypeCompany, false, true},
                                         KindCase{"A00001", ResultTypeAddress, false, false}));

TEST_F(DetailsFacadeTest, AResultIsCachedUnderTheIdTheServiceGaveBack) {
    // The reply to the request for 5200003 names its contact 5200999.
    m_server.pushFault({.body = R"({"resultCode": "SUCCESS", "type": "COMPANY",
                                    "contact": {"resultId": "5200999", "name": "Annet AS"}})"});
    fetch(QStringLiteral("5200003"));

    // 5200999 is now a cache hit while 5200003 is not. The cache key is the id in the reply, not
    // the id that was asked for.
    EXPECT_EQ(m_facade.retrieveDetailsWithResultId(QStringLiteral("5200999")), nullptr);
    EXPECT_NE(m_facade.retrieveDetailsWithResultId(QStringLiteral("5200003")), nullptr);
    // Waits for the second request, which only the uncached id 5200003 sends.
    processEventsUntil([this] { return detailsRequests() == 2; });
    EXPECT_EQ(detailsRequests(), 2);
}

TEST_F(DetailsFacadeTest, AFailedFetchReachesTheDelegateAndCachesNothing) {
    // The service answers 404 for this id.
    m_facade.retrieveDetailsWithResultId(QStringLiteral("9999999"));
    ASSERT_TRUE(m_delegate.waitForCalls(2));
    EXPECT_EQ(m_delegate.calls, QStringList({"started", "detailsFailed"}));
    EXPECT_EQ(m_delegate.errors.first().code(), 404);
    // The failed fetch leaves the details cache empty.
    EXPECT_TRUE(CacheSingleton::instance().detailsCache().isEmpty());
}

struct IdCase {
    const char* resultId;
    const char* url;
    const char* receivedPath;
};

class DetailsUrlTest : public DetailsFacadeTest, public testing::WithParamInterface<IdCase> {};

TEST_P(DetailsUrlTest, TheIdIsOnePercentEncodedPathSegment) {
    const QString resultId = QString::fromUtf8(GetParam().resultId);
    // The URL builder percent-encodes space, ?, =, &, # and / (as %2F), and encodes ø as UTF-8
    // %C3%B8. So "a/.." stays one segment and cannot step out of details/.
    EXPECT_EQ(DetailsFacade::relativeUrlWithResultId(resultId), QString::fromLatin1(GetParam().url));

    m_facade.retrieveDetailsWithResultId(resultId);
    ASSERT_TRUE(m_delegate.waitForCalls(2));
    const devserver::RecordedRequest received = m_server.requests().first();
    // The server records the decoded path, so the expected path shows the raw id again.
    EXPECT_EQ(received.path, QString::fromUtf8(GetParam().receivedPath));
    // The single query item is the one the client adds on its own. An unencoded ? in the id would
    // have brought in c=1 and d as more items.
    EXPECT_EQ(received.query.queryItems().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Ids, DetailsUrlTest,
                         testing::Values(IdCase{"5200003", "kvserver/api/v1/search/details/5200003",
                                                "/kvserver/api/v1/search/details/5200003"},
                                         IdCase{"a b?c=1&d#e",
                                                "kvserver/api/v1/search/details/a%20b%3Fc%3D1%26d%23e",
                                                "/kvserver/api/v1/search/details/a b?c=1&d#e"},
                                         IdCase{"a/..", "kvserver/api/v1/search/details/a%2F..",
                                                "/kvserver/api/v1/search/details/a/.."},
                                         IdCase{"Bjørn", "kvserver/api/v1/search/details/Bj%C3%B8rn",
                                                "/kvserver/api/v1/search/details/Bjørn"}));

} // namespace
