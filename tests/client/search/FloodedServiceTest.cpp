/*
 * Points the client at a flood server instead of the fixture's service and caps response bodies at
 * 1 MiB. It then checks that both a search and a details fetch end in a connection error, while
 * the server has had little more than the cap taken from it. Each case supplies a starter that
 * creates its facade and begins the fetch. The test holds that facade until the error has arrived
 * and the server's replies have ended.
 */
#include "ServiceTest.h"

#include <functional>

#include "client/details/DetailsFacade.h"
#include "client/network/ProdNetworkClient.h"
#include "client/request/ErrorFactory.h"
#include "client/search/SearchFacade.h"
#include "platform/foundation/TransferLimits.h"
#include "support/FloodServer.h"

namespace {

// 1024 × 1024 = 1,048,576 bytes.
constexpr qint64 kCap = 1024 * 1024;

struct FetchCase {
    const char* name;
    // Starts the fetch; the facade it gives must live until the fetch has ended.
    std::function<std::unique_ptr<SingleRequestFacade>(RecordingDelegate*)> start;
    // The delegate call name that this case's failure must be recorded under.
    const char* failure;
};

// A service that answers with a flood of bytes.
class FloodedServiceTest : public ServiceTest, public testing::WithParamInterface<FetchCase> {
protected:
    FloodedServiceTest() {
        // This runs after the ServiceTest constructor, so it replaces the BaseURL the base class
        // set with the flood server's.
        m_environment.useBundleWithConstants({{QStringLiteral("BaseURL"), m_flood.baseUrl().toString()}});
    }

    FloodServer m_flood;
    // The body cap is applied for as long as the fixture lives.
    foundation::TransferLimitsScope m_limits{foundation::TransferLimits{.maxBodyBytes = kCap}};
};

} // namespace

TEST_P(FloodedServiceTest, AFetchFailsAsAConnectionErrorHavingTakenLittleMoreThanTheCap) {
    // The facade must outlive the fetch, so the test holds it until its end.
    const std::unique_ptr<SingleRequestFacade> facade = GetParam().start(&m_delegate);
    // The flood starts only once the client is busy with the request.
    ASSERT_TRUE(m_flood.floodWhileTheClientIsBusy());

    ASSERT_TRUE(processEventsUntil([this] { return !m_delegate.errors.isEmpty(); }));
    ASSERT_TRUE(m_flood.waitUntilRepliesEnd());
    // The failure must be the last call recorded, with no success after it.
    EXPECT_EQ(m_delegate.calls.last(), QLatin1String(GetParam().failure));
    EXPECT_EQ(m_delegate.errors.last(), ErrorFactory::connectionError());
    // The client may take at most FloodServer::kMostTakenPastTheCap bytes past the cap before the
    // fetch fails.
    EXPECT_LE(m_flood.bodyBytesTaken(), kCap + FloodServer::kMostTakenPastTheCap);
}

INSTANTIATE_TEST_SUITE_P(
    Fetches, FloodedServiceTest,
    testing::Values(FetchCase{"Search",
                              [](RecordingDelegate* delegate) -> std::unique_ptr<SingleRequestFacade> {
                                  auto facade =
                                      std::make_unique<SearchFacade>(delegate, ProdNetworkClient::client());
                                  facade->performSearchWithQuery(QStringLiteral("pizza"));
                                  return facade;
                              },
                              "searchFailed"},
                    FetchCase{"Details",
                              [](RecordingDelegate* delegate) -> std::unique_ptr<SingleRequestFacade> {
                                  auto facade =
                                      std::make_unique<DetailsFacade>(delegate, ProdNetworkClient::client());
                                  facade->retrieveDetailsWithResultId(QStringLiteral("5200003"));
                                  return facade;
                              },
                              "detailsFailed"}),
    [](const testing::TestParamInfo<FetchCase>& info) { return std::string(info.param.name); });
