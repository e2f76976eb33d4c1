/*
 * Checks the address lookup facade against the in-process service that ServiceTest starts. It
 * covers how the typed text is encoded into the request URL, that a newer lookup supersedes one
 * still in flight, how each address in a reply becomes a suggestion, and that a failing status
 * reaches the delegate as an error. Each test drives the facade, then waits on the recording
 * delegate's call list to learn that a lookup has ended.
 */
#include "ServiceTest.h"

#include "client/addresslookup/AddressLookupFacade.h"
#include "client/network/ProdNetworkClient.h"

namespace {

class AddressLookupFacadeTest : public ServiceTest {
protected:
    // Shared by every test. It reports to the fixture's recording delegate and sends through
    // ProdNetworkClient::client(), whose base URL the fixture has set to the loopback service.
    AddressLookupFacade m_facade{&m_delegate, ProdNetworkClient::client()};
};

TEST_F(AddressLookupFacadeTest, TheTypedTextReachesTheServiceAsOneQueryValue) {
    // The spaces and the ampersand are percent-encoded as %20 and %26, so the whole text stays one
    // q value instead of splitting at the &.
    EXPECT_EQ(AddressLookupFacade::relativeCategoryUrlWithQuery(QStringLiteral("Storgata 1 & 2")),
              QStringLiteral("kvserver/api/v1/search/addresslookup?q=Storgata%201%20%26%202"));

    m_facade.performSearchWithQuery(QStringLiteral("Storgata 1 & 2"));
    ASSERT_TRUE(m_delegate.waitForCalls(1));
    // The query of the first request the service recorded.
    const QUrlQuery received = m_server.requests().first().query;
    // FullyDecoded turns %26 back into &, so the service sees exactly the text that was typed.
    EXPECT_EQ(received.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
              QStringLiteral("Storgata 1 & 2"));
    // Two items means q plus one other the client adds. An unencoded & would have split the text
    // into an extra item and raised the count.
    EXPECT_EQ(received.queryItems().size(), 2);
}

TEST_F(AddressLookupFacadeTest, OfTwoQuickLookupsOnlyTheSecondIsAnswered) {
    // The first answer is held back, so that the second lookup always starts before it comes.
    m_server.pushFault(
        {.headerDelayMs = 500, .pathPrefix = QStringLiteral("/kvserver/api/v1/search/addresslookup")});
    m_facade.performSearchWithQuery(QStringLiteral("hansens gate"));
    // Waiting until the service has recorded the first request means the second lookup starts
    // while the first is in flight, not before it is sent.
    ASSERT_TRUE(
        processEventsUntil([this] { return requestCount(QStringLiteral("search/addresslookup")) == 1; }));
    m_facade.performSearchWithQuery(QStringLiteral("ingen slik gate"));

    // Both exchanges must end before the check, so a late answer to the first lookup would still
    // have time to show up.
    ASSERT_TRUE(m_delegate.waitForCalls(1));
    ASSERT_TRUE(processEventsUntilExchangesEnd());
    // Only one call arrives, so the held-back answer to the first lookup is dropped rather than
    // reported.
    EXPECT_EQ(m_delegate.calls, QStringList{QStringLiteral("lookupSuccess")});
    // The surviving answer holds an empty list, which marks it as the second lookup's and not the
    // first's.
    EXPECT_TRUE(m_delegate.lookups.first().isEmpty());
}

TEST_F(AddressLookupFacadeTest, EachAddressBecomesASuggestionInOrder) {
    // The pushed body replaces the service's default answer to this lookup.
    m_server.pushFault({.body = R"({"resultCode": "SUCCESS", "addresses": [
        {"value": "A1", "displayLabel": "Storgata 1, Oslo", "coordinate": {"lat": 59.913, "lon": 10.752}},
        {"value": "A2", "displayLabel": "Storgata 2, Oslo"}]})"});
    m_facade.performSearchWithQuery(QStringLiteral("Storgata"));
    ASSERT_TRUE(m_delegate.waitForCalls(1));
    ASSERT_EQ(m_delegate.lookups.size(), 1);

    const QList<std::shared_ptr<StartDirectionsItem>> items = m_delegate.lookups.first();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->itemId(), QStringLiteral("A1"));
    EXPECT_EQ(items[0]->suggestionText(), QStringLiteral("Storgata 1, Oslo"));
    // The coordinate's lat and lon are carried over unchanged.
    EXPECT_EQ(items[0]->coordinate(), QGeoCoordinate(59.913, 10.752));
    EXPECT_EQ(items[1]->itemId(), QStringLiteral("A2"));
    // An address without a coordinate gets QGeoCoordinate(0, 0) rather than a default-constructed
    // coordinate.
    EXPECT_EQ(items[1]->coordinate(), QGeoCoordinate(0, 0));
}

TEST_F(AddressLookupFacadeTest, AFailedLookupReachesTheDelegate) {
    // The 500 status becomes a lookupFailed call whose error carries the code 500.
    m_server.pushFault({.status = 500});
    m_facade.performSearchWithQuery(QStringLiteral("Storgata"));
    ASSERT_TRUE(m_delegate.waitForCalls(1));
    EXPECT_EQ(m_delegate.calls, QStringList{QStringLiteral("lookupFailed")});
    EXPECT_EQ(m_delegate.errors.first().code(), 500);
}

} // namespace
