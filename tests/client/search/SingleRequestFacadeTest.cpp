/*
 * Runs single-request facades against the recording server of the ServiceTest fixture, waiting on
 * its request counts and on the event loop. A table of four facade kinds, each built around a
 * RecordingDelegate and started by its factory, is crossed with five ways a request can stop
 * mattering. Each pair checks that the delegate hears back only while the facade still waits.
 * Further tests let a callback reset or reuse its own facade. They also check that the production
 * client sends a request without a body as a GET that keeps the tag out of its query, and a
 * request with a body as a POST of its JSON.
 */
#include "ServiceTest.h"

#include <functional>

#include <QJsonDocument>

#include "client/addresslookup/AddressLookupFacade.h"
#include "client/category/CategorySearchFacade.h"
#include "client/details/DetailsFacade.h"
#include "client/network/ProdNetworkClient.h"
#include "client/search/SearchFacade.h"
#include "client/wire/TClientEventRequest.h"
#include "client/wire/TSearchResultList.h"
#include "platform/ui/Application.h"

namespace {

using FacadePtr = std::unique_ptr<SingleRequestFacade>;

// Makes a facade for the delegate and starts its request.
struct FacadeCase {
    const char* name;
    // Builds the facade on the production client, starts its one request and hands the facade
    // over; the delegate is passed as a raw pointer while the test keeps owning it.
    std::function<FacadePtr(RecordingDelegate*)> start;
    // The path whose server request count is read, so the test knows the request has arrived
    // before it ends it.
    const char* servicePath;
};

const FacadeCase kFacades[] = {
    {"Search",
     [](RecordingDelegate* delegate) {
         auto facade = std::make_unique<SearchFacade>(delegate, ProdNetworkClient::client());
         facade->performSearchWithQuery(QStringLiteral("hansen"));
         return FacadePtr(std::move(facade));
     },
     "search/freetext"},
    {"Details",
     [](RecordingDelegate* delegate) {
         auto facade = std::make_unique<DetailsFacade>(delegate, ProdNetworkClient::client());
         facade->retrieveDetailsWithResultId(QStringLiteral("5200003"));
         return FacadePtr(std::move(facade));
     },
     "search/details"},
    {"Category",
     [](RecordingDelegate* delegate) {
         auto facade = std::make_unique<CategorySearchFacade>(delegate, ProdNetworkClient::client());
         facade->performSearchWithCategory(0, 59.91, 10.75);
         return FacadePtr(std::move(facade));
     },
     "search/category"},
    {"AddressLookup",
     [](RecordingDelegate* delegate) {
         auto facade = std::make_unique<AddressLookupFacade>(delegate, ProdNetworkClient::client());
         facade->performSearchWithQuery(QStringLiteral("hansens gate"));
         return FacadePtr(std::move(facade));
     },
     "search/addresslookup"},
};

// Lets gtest print a case by its name in failure output and parameter listings.
void PrintTo(const FacadeCase& c, std::ostream* os) {
    *os << c.name;
}

// How a request in flight stops mattering.
enum class Ending { Answered, Cancelled, FacadeReplaced, FacadeDestroyed, DelegateDestroyed };

class FacadeEndingTest : public ServiceTest,
                         public testing::WithParamInterface<std::tuple<FacadeCase, Ending>> {};

TEST_P(FacadeEndingTest, OnlyAFacadeThatStillWaitsIsAnswered) {
    const FacadeCase& facadeCase = std::get<0>(GetParam());
    const Ending ending = std::get<1>(GetParam());
    auto delegate = std::make_unique<RecordingDelegate>();
    // The reply waits until the request has surely been dropped.
    m_server.pushFault({.headerDelayMs = 100});
    FacadePtr facade = facadeCase.start(delegate.get());
    // Ending the request only after the server has counted it, while its reply is still held back,
    // makes each ending race a live exchange.
    ASSERT_TRUE(
        processEventsUntil([&] { return requestCount(QString::fromLatin1(facadeCase.servicePath)) == 1; }));
    // Later checks compare against this count, so calls made before this point do not matter.
    const qsizetype callsBefore = delegate->calls.size();

    switch (ending) {
    case Ending::Answered:
        break;
    case Ending::Cancelled:
        facade->cancel();
        // Cancelling must also drop the facade's request object.
        EXPECT_EQ(facade->request(), nullptr);
        break;
    case Ending::FacadeReplaced:
        // This assignment destroys the facade that started the request; the new one starts none,
        // so any further delegate call would come from the dropped one.
        facade = std::make_unique<DetailsFacade>(delegate.get(), ProdNetworkClient::client());
        break;
    case Ending::FacadeDestroyed:
        facade.reset();
        break;
    case Ending::DelegateDestroyed:
        delegate.reset();
        break;
    }

    if (ending == Ending::Answered) {
        // The delayed reply must add exactly one call and no error; the call list is printed on
        // failure.
        ASSERT_TRUE(delegate->waitForCalls(callsBefore + 1));
        EXPECT_TRUE(delegate->errors.isEmpty()) << delegate->calls.join(u',').toStdString();
        return;
    }
    // Waiting for the server's exchanges to end gives a late reply every chance to reach the
    // delegate before the count is compared.
    ASSERT_TRUE(processEventsUntilExchangesEnd());
    // With the delegate destroyed there is no count to check; the case only has to get through the
    // late reply.
    if (delegate) {
        EXPECT_EQ(delegate->calls.size(), callsBefore) << delegate->calls.join(u',').toStdString();
    }
}

// Four facades times five endings give twenty cases.
INSTANTIATE_TEST_SUITE_P(Facades, FacadeEndingTest,
                         testing::Combine(testing::ValuesIn(kFacades),
                                          testing::Values(Ending::Answered, Ending::Cancelled,
                                                          Ending::FacadeReplaced, Ending::FacadeDestroyed,
                                                          Ending::DelegateDestroyed)));

// A screen may drop its facade, or start the next search, while it is being told the outcome.
TEST_F(ServiceTest, AFacadeMayBeDroppedOrReusedInsideItsOwnCallback) {
    auto facade = std::make_unique<SearchFacade>(&m_delegate, ProdNetworkClient::client());
    // Runs after each delegate call: the first call starts a second search from inside the
    // callback, and the second call destroys the facade from inside its own callback.
    m_delegate.onCall = [&] {
        if (m_delegate.calls.size() == 1)
            facade->performSearchWithQuery(QStringLiteral("pizza"));
        else
            facade.reset();
    };
    facade->performSearchWithQuery(QStringLiteral("hansen"));

    ASSERT_TRUE(m_delegate.waitForCalls(2));
    EXPECT_EQ(facade, nullptr);
    EXPECT_EQ(m_delegate.calls, QStringList({"searchSuccess", "searchSuccess"}));
    // The second result's page key is the "pizza" URL, which shows it answers the search started
    // inside the callback.
    EXPECT_EQ(m_delegate.searchResults[1]->pageKey,
              SearchFacade::relativeUrlWithQuery(QStringLiteral("pizza")));
}

TEST_F(ServiceTest, ARequestKeepsItsTagOffTheWire) {
    const QString url = SearchFacade::relativeUrlWithQuery(QStringLiteral("hansen"));
    std::unique_ptr<NetworkRequest> request = ProdNetworkClient::client()->makePostUrl(
        url, QStringLiteral("previous page"), nullptr, ResponseClass::of<TSearchResultList>(), nullptr);
    EXPECT_EQ(request->url(), url);
    EXPECT_EQ(request->tag(), QStringLiteral("previous page"));

    request->start();
    ASSERT_TRUE(processEventsUntil([&] { return requestCount("search/freetext") == 1; }));
    const devserver::RecordedRequest received = m_server.requests().first();
    // Without a body the request goes out as a GET whose query holds only q and client-id, and the
    // tag appears nowhere; the expected string takes the client-id from what was received, so its
    // value does not matter.
    EXPECT_EQ(received.method, "GET");
    EXPECT_EQ(received.query.toString(QUrl::FullyEncoded),
              QStringLiteral("q=hansen&client-id=") +
                  received.query.queryItemValue(QStringLiteral("client-id")));
    // Let the exchange end: one aborted at exit leaves Qt's network thread holding its reply.
    EXPECT_TRUE(
        processEventsUntil([] { return !ui::Application::shared().isNetworkActivityIndicatorVisible(); }));
}

TEST_F(ServiceTest, ARequestWithABodyIsAPostOfItsJson) {
    auto body = std::make_shared<TClientEventRequest>();
    std::unique_ptr<NetworkRequest> request =
        ProdNetworkClient::client()->makePostUrl(QStringLiteral("kvserver/api/v1/client-events/install-1"),
                                                 body, ResponseClass::of<TBaseResponse>(), nullptr);
    EXPECT_EQ(request->postBody(), body);

    request->start();
    ASSERT_TRUE(processEventsUntil([&] { return requestCount("client-events") == 1; }));
    EXPECT_EQ(m_server.requests().first().method, "POST");
    // The body the server received, parsed as JSON, must equal the request body marshalled to a
    // dictionary.
    EXPECT_EQ(QJsonDocument::fromJson(m_server.requests().first().body).toVariant(),
              QVariant(*Marshaling::marshalToDictionary(body.get())));
}

} // namespace
