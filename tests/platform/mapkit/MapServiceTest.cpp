/*
 * Runs the route planner and the reverse geocoder against a local development server and checks
 * what their delegate hears. The fixture starts the server on a free port, points both service URL
 * templates in the test bundle at it, and lets a RecordingDelegate keep the last reply or error.
 * Tests push faults into the server (error statuses, stalls, unreadable bodies), or switch the
 * templates to a flooding server or a non-HTTP scheme, and then check the delegate's reply or
 * error code. Where timeouts matter, a manual clock is advanced past them, so no test waits in
 * real time.
 */
#include <gtest/gtest.h>

#include "support/EventLoop.h"
#include "support/FloodServer.h"
#include "support/TestEnvironment.h"

#include "devserver/DevServer.h"
#include "devserver/GeoDistance.h"
#include "platform/foundation/HttpTransfer.h"
#include "platform/foundation/ManualClock.h"
#include "platform/mapkit/ReverseGeocoder.h"
#include "platform/mapkit/RoutePlanner.h"
#include "platform/mapkit/ServiceUrlTemplate.h"

using namespace mapkit;

namespace {

const Coordinate kOsloCentre{59.9139, 10.7522};
const Coordinate kNearby{59.9200, 10.7600};  // under a kilometre away
const Coordinate kFarAway{59.9500, 10.9000}; // some 9 km away

// Records what the map services report; a QObject, as their delegates must be.
class RecordingDelegate : public QObject, public RoutePlannerDelegate, public ReverseGeocoderDelegate {
public:
    // Each callback overwrites reply or error. A test that reuses the delegate must reset these
    // fields itself.
    void routePlannerDidFindRoute(RoutePlanner*, const QVariantMap& route) override { reply = route; }
    void routePlannerDidFail(RoutePlanner*, const foundation::Error& failure) override { error = failure; }
    void reverseGeocoderDidFinish(ReverseGeocoder*, const QVariantMap& answer) override { reply = answer; }
    void reverseGeocoderDidFail(ReverseGeocoder*, const foundation::Error& failure) override {
        error = failure;
    }

    // Spins the event loop until either field is filled. The result is false if processEventsUntil
    // stops waiting first.
    bool heardBack() {
        return processEventsUntil([this] { return !reply.isEmpty() || error.has_value(); });
    }

    // Empty until a reply arrives, so heardBack treats a non-empty map as the sign that the
    // service answered.
    QVariantMap reply;
    std::optional<foundation::Error> error;
};

class MapServiceTest : public testing::Test {
protected:
    MapServiceTest() {
        // Port 0 lets the system pick a free port, so baseUrl is read only after listen has run.
        server.listen(0);
        useTemplates(server.baseUrl().toString());
    }

    void useTemplates(const QString& base) {
        environment.useBundleWithConstants(
            {{QString(RoutePlanner::kConstantsKey), base + "maps/route?from={from}&to={to}"},
             {QString(ReverseGeocoder::kConstantsKey), base + "maps/reversegeocode?position={position}"}});
    }

    QVariantMap plan(const Coordinate& from, const Coordinate& to) {
        // The planner lives only for this call, so the reply must arrive before it is destroyed at
        // return.
        RoutePlanner planner(&delegate, nullptr);
        planner.planRoute(from, to);
        // EXPECT rather than ASSERT lets the helper return an empty reply, which the calling test
        // then checks.
        EXPECT_TRUE(delegate.heardBack());
        return delegate.reply;
    }

    TestEnvironment environment;
    devserver::DevServer server;
    RecordingDelegate delegate;
};

struct RouteCase {
    const char* name;
    Coordinate to;
    bool passesToll;
};

class RoutePlannerTest : public MapServiceTest, public testing::WithParamInterface<RouteCase> {};

TEST_P(RoutePlannerTest, HandsOverTheRouteDictionary) {
    const QVariantMap route = plan(kOsloCentre, GetParam().to);
    // The streamed message is built only when the assertion fails, that is, only when error holds
    // a value.
    ASSERT_FALSE(delegate.error.has_value()) << delegate.error->localizedDescription().toStdString();

    const auto steps = route.value(RouteReply::kDescriptionKey).value<QList<RouteStep>>();
    ASSERT_GE(steps.size(), 3);
    // A route starts and ends at terminal points. The first is numbered 0 and the last gets a
    // non-zero number.
    EXPECT_EQ(steps.first().kind, RouteStep::TerminalPoint);
    EXPECT_EQ(steps.first().terminalNumber, 0);
    EXPECT_EQ(steps.last().kind, RouteStep::TerminalPoint);
    EXPECT_NE(steps.last().terminalNumber, 0);
    const double metres =
        devserver::GeoDistance::metres({kOsloCentre.x, kOsloCentre.y}, {GetParam().to.x, GetParam().to.y});
    // The distance accumulated at the last step must match GeoDistance's distance between the two
    // ends to within a metre.
    EXPECT_NEAR(steps.last().accumulatedDistance, metres, 1);
    // A toll counts only when its step is a toll station with a positive car toll. The Long case
    // expects one and the Short case expects none.
    const bool hasToll = std::any_of(steps.begin(), steps.end(), [](const RouteStep& step) {
        return step.kind == RouteStep::TollStation && step.carToll > 0;
    });
    EXPECT_EQ(hasToll, GetParam().passesToll);

    const auto geometry = route.value(RouteReply::kGeometryKey).value<QList<Coordinate>>();
    ASSERT_GE(geometry.size(), 2);
    // The geometry runs exactly from the start coordinate to the destination.
    EXPECT_EQ(geometry.first(), kOsloCentre);
    EXPECT_EQ(geometry.last(), GetParam().to);
    const auto box = route.value(RouteReply::kBoundingBoxKey).value<BoundingBox>();
    // Coordinate holds latitude in x and longitude in y, so the box must reach at least as far
    // south as the start and as far east as the destination.
    EXPECT_LE(box.southWest.x, kOsloCentre.x);
    EXPECT_GE(box.northEast.y, GetParam().to.y);
    EXPECT_GT(route.value(RouteReply::kRouteCostKey).toMap().value(RouteReply::kTimeKey).toDouble(), 0);
}

INSTANTIATE_TEST_SUITE_P(Routes, RoutePlannerTest,
                         testing::Values(RouteCase{"Short", kNearby, false},
                                         RouteCase{"Long", kFarAway, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapServiceTest, SendsEachCoordinateEncodedOnce) {
    plan(kOsloCentre, kNearby);
    ASSERT_EQ(server.requests().size(), 1);
    // Each coordinate is written with seven decimals, and the comma between them is encoded once,
    // as %2C. Double encoding would show %252C instead.
    EXPECT_EQ(server.requests().first().query.query(QUrl::FullyEncoded),
              "from=59.9139000%2C10.7522000&to=59.9200000%2C10.7600000");
}

TEST_F(MapServiceTest, AFailedRouteReachesTheDelegateAsAnError) {
    // One 500 reply must turn into an error and leave reply empty.
    server.pushFault(devserver::Fault{.status = 500});
    plan(kOsloCentre, kNearby);
    ASSERT_TRUE(delegate.error.has_value());
    EXPECT_TRUE(delegate.reply.isEmpty());
    EXPECT_FALSE(delegate.error->localizedDescription().isEmpty());
}

struct StallCase {
    const char* name;
    bool reverseGeocode;
    devserver::Fault fault;
    qint64 waitMs;
    foundation::HttpTransfer::ErrorCode expected;
};

class StalledMapServiceTest : public MapServiceTest, public testing::WithParamInterface<StallCase> {};

// The time-outs of every exchange: one on the headers, one on a body that stands still.
TEST_P(StalledMapServiceTest, FailsAfterTheTimeout) {
    // The timeouts run on this manual clock, which moves only when the test advances it.
    foundation::ManualClockScope time;
    server.pushFault(GetParam().fault);
    RoutePlanner planner(&delegate, nullptr);
    // Both services are built in every case, but only one of them is asked, so the server sees
    // exactly one request.
    ReverseGeocoder geocoder(&delegate, nullptr);
    if (GetParam().reverseGeocode)
        geocoder.reverseGeocode(kOsloCentre);
    else
        planner.planRoute(kOsloCentre, kNearby);
    // First wait until the request reaches the server, then give events 50 ms to show that no
    // error comes before the clock moves.
    ASSERT_TRUE(processEventsUntil([this] { return server.requests().size() == 1; }));
    processEventsFor(50);
    EXPECT_FALSE(delegate.error.has_value());

    // Advancing by exactly the limit must fire the timeout. Stalled headers hit the header
    // timeout; a body that stands still hits the idle timeout.
    time.clock.advance(GetParam().waitMs);

    ASSERT_TRUE(delegate.heardBack());
    ASSERT_TRUE(delegate.error.has_value());
    EXPECT_EQ(delegate.error->code(), GetParam().expected);
}

using foundation::HttpTransfer;
using foundation::TransferLimits;
const devserver::Fault kStalledHeaders{.headerDelayMs = 600'000};
// The body case carries 1000 bytes of body and a long body delay, so the headers arrive and only
// the idle timeout can end the exchange.
const devserver::Fault kStalledBody{.bodyDelayMs = 600'000, .body = QByteArray(1000, '{')};

INSTANTIATE_TEST_SUITE_P(
    Services, StalledMapServiceTest,
    testing::Values(StallCase{"RouteHeaders", false, kStalledHeaders, TransferLimits::kHeaderTimeoutMs,
                              HttpTransfer::kHeaderTimeout},
                    StallCase{"RouteBody", false, kStalledBody, TransferLimits::kIdleTimeoutMs,
                              HttpTransfer::kIdleTimeout},
                    StallCase{"GeocodeHeaders", true, kStalledHeaders, TransferLimits::kHeaderTimeoutMs,
                              HttpTransfer::kHeaderTimeout},
                    StallCase{"GeocodeBody", true, kStalledBody, TransferLimits::kIdleTimeoutMs,
                              HttpTransfer::kIdleTimeout}),
    [](const testing::TestParamInfo<StallCase>& info) { return std::string(info.param.name); });

// Both services against one that floods: each fails, having taken little more than the body cap.
TEST_F(MapServiceTest, AFloodFailsHavingTakenLittleMoreThanTheCap) {
    constexpr qint64 cap = 1024 * 1024;
    // The 1 MiB body cap holds only within this scope.
    const foundation::TransferLimitsScope limits(TransferLimits{.maxBodyBytes = cap});
    for (const bool reverseGeocode : {false, true}) {
        FloodServer flood;
        // Each round points the templates at a new flood server and clears the previous error, so
        // the second round cannot pass on the first round's error.
        useTemplates(flood.baseUrl().toString());
        delegate.error.reset();
        RoutePlanner planner(&delegate, nullptr);
        ReverseGeocoder geocoder(&delegate, nullptr);
        if (reverseGeocode)
            geocoder.reverseGeocode(kOsloCentre);
        else
            planner.planRoute(kOsloCentre, kNearby);
        ASSERT_TRUE(flood.floodWhileTheClientIsBusy());

        ASSERT_TRUE(delegate.heardBack());
        // Waiting until the server's replies end lets bodyBytesTaken count everything the client
        // read.
        ASSERT_TRUE(flood.waitUntilRepliesEnd());
        ASSERT_TRUE(delegate.error.has_value());
        EXPECT_EQ(delegate.error->code(), HttpTransfer::kBodyTooLarge);
        // The client may read at most kMostTakenPastTheCap bytes beyond the cap before it cuts the
        // transfer off.
        EXPECT_LE(flood.bodyBytesTaken(), cap + FloodServer::kMostTakenPastTheCap);
    }
}

TEST_F(MapServiceTest, AnUnreadableReplyIsAFailure) {
    // A body that is not in the format the service expects gives kUnreadableReplyError, not a
    // reply.
    server.pushFault(devserver::Fault{.body = QByteArray("<html>")});
    plan(kOsloCentre, kNearby);
    ASSERT_TRUE(delegate.error.has_value());
    EXPECT_EQ(delegate.error->code(), MapServiceRequest::kUnreadableReplyError);
}

TEST_F(MapServiceTest, ATemplateOtherThanHttpFailsWithoutARequest) {
    // A file URL template fails with kNoServiceError before anything is sent, so the server's
    // request list stays empty.
    useTemplates("file:///tmp/");
    plan(kOsloCentre, kNearby);
    ASSERT_TRUE(delegate.error.has_value());
    EXPECT_EQ(delegate.error->code(), MapServiceRequest::kNoServiceError);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(MapServiceTest, AGoneDelegateHearsNothing) {
    // The delegate is destroyed while its request is in flight. The planner's delegate pointer
    // must read null afterwards, and the reply that arrives later must reach no one.
    auto gone = std::make_unique<RecordingDelegate>();
    RoutePlanner planner(gone.get(), nullptr);
    planner.planRoute(kOsloCentre, kNearby);
    gone.reset();
    EXPECT_EQ(planner.delegate(), nullptr);
    EXPECT_TRUE(processEventsUntil([this] { return server.requests().size() == 1; }));
    processEventsFor(50);
}

TEST_F(MapServiceTest, ReverseGeocodingGivesTheNearestAddressUninterpreted) {
    // Hansenbakken 1, 0589 Oslo in the sample directory.
    ReverseGeocoder geocoder(&delegate, nullptr);
    // The reply is handed over as the service's own nested maps, so the test reads the service's
    // field names directly.
    geocoder.reverseGeocode(Coordinate{59.934224, 10.818405});
    ASSERT_TRUE(delegate.heardBack());
    ASSERT_FALSE(delegate.error.has_value());
    const QVariantMap result = delegate.reply.value("ReverseGeocodeResult").toMap();
    const QVariantMap address = result.value("NearestAddress").toMap();
    EXPECT_EQ(address.value("House"), "HANSENBAKKEN 1");
    EXPECT_EQ(address.value("RoadName"), "HANSENBAKKEN");
    EXPECT_EQ(address.value("Zip"), "0589");
    EXPECT_EQ(address.value("MunicipalityName"), "OSLO");
    // A distance within a metre of zero shows that the coordinate lies on the returned address.
    EXPECT_NEAR(address.value("Distance").toDouble(), 0, 1);
    EXPECT_EQ(result.value("NearestPlaceName").toMap().value("Name"), "OSLO");
}

TEST(ServiceUrlTemplateTest, EncodesValuesOnceAndRefusesOtherSchemes) {
    const ServiceUrlTemplate http("https://maps.example/r?q={q}");
    // '&', '=' and the space are percent-encoded, and the %2F already in the value becomes %252F.
    // The value is encoded exactly once, as given.
    EXPECT_EQ(http.urlWith({{"q", "a&b=c %2F"}}).toString(QUrl::FullyEncoded),
              "https://maps.example/r?q=a%26b%3Dc%20%252F");
    // A non-HTTP scheme and an empty template both give an empty URL rather than a request.
    EXPECT_TRUE(ServiceUrlTemplate("ftp://maps.example/{q}").urlWith({{"q", "x"}}).isEmpty());
    EXPECT_TRUE(ServiceUrlTemplate("").urlWith({}).isEmpty());
}

} // namespace
