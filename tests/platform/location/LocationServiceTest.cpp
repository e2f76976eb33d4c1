/*
 * Tests LocationService over a ManualPositionSource. The fixture records each locationUpdated pair
 * (the new fix and the fix passed on before it) and each failed error. Cases cover the distance
 * filter, the first fix after a restart, starting and stopping the source, gating by authorization
 * status, and how source errors map into the location error domain.
 */
#include <gtest/gtest.h>

#include "support/EventLoop.h"
#include "platform/location/Authorization.h"
#include "platform/location/LocationService.h"
#include "platform/location/ManualPositionSource.h"

using namespace location;

namespace {

// previous is invalid for the first fix ever passed on.
struct Update {
    QGeoPositionInfo location;
    QGeoPositionInfo previous;
};

class LocationServiceTest : public testing::Test {
protected:
    LocationServiceTest() {
        QObject::connect(&m_service, &LocationService::locationUpdated, &m_service,
                         [this](const QGeoPositionInfo& location, const QGeoPositionInfo& previous) {
                             m_updates.append({location, previous});
                         });
        QObject::connect(&m_service, &LocationService::failed, &m_service,
                         [this](const foundation::Error& error) { m_failures.append(error); });
    }

    // Declared ahead of m_service, so the manual source exists before the service is built and
    // outlives it; m_source refers into this scope.
    ManualPositionSourceScope m_scope;
    ManualPositionSource& m_source = m_scope.source;
    LocationService m_service;
    QList<Update> m_updates;
    QList<foundation::Error> m_failures;
};

const QGeoCoordinate kStart(59.9111, 10.7528);

// Keeps the longitude and adds degrees of latitude. One degree is about 111,195 m, so 0.0008 gives
// about 89 m and 0.0009 about 100.08 m.
QGeoCoordinate northOfStart(double degrees) {
    return QGeoCoordinate(kStart.latitude() + degrees, kStart.longitude());
}

} // namespace

TEST_F(LocationServiceTest, PassesOnFixesWithTheOnePassedOnBefore) {
    m_service.setDistanceFilter(100);
    m_service.startUpdatingLocation();

    m_source.deliver(kStart);
    m_source.deliver(northOfStart(0.0008)); // 89 m: filtered
    // Measured from kStart, the fix last passed on, not from the filtered 89 m fix, which is only
    // 11 m away. It clears the 100 m filter.
    m_source.deliver(northOfStart(0.0009)); // 100.08 m from the start

    ASSERT_EQ(m_updates.size(), 2);
    EXPECT_EQ(m_updates[0].location.coordinate(), kStart);
    EXPECT_FALSE(m_updates[0].previous.isValid());
    EXPECT_EQ(m_updates[1].location.coordinate(), northOfStart(0.0009));
    EXPECT_EQ(m_updates[1].previous.coordinate(), kStart);
}

TEST_F(LocationServiceTest, TheFirstFixAfterARestartPassesHoweverLittleTheDeviceMoved) {
    m_service.setDistanceFilter(100);
    m_service.startUpdatingLocation();
    m_source.deliver(kStart);
    // Starting again while running does not reset anything, so the next kStart, 0 m from the last
    // fix passed on, is filtered.
    m_service.startUpdatingLocation(); // still running: no new first fix
    m_source.deliver(kStart);

    m_service.stopUpdatingLocation();
    // After a real stop and start, kStart passes though it is 0 m away. Its previous is the fix
    // passed on before the stop, not an invalid one.
    m_service.startUpdatingLocation();
    m_source.deliver(kStart);
    m_source.deliver(northOfStart(0.0008)); // 89 m: filtered

    ASSERT_EQ(m_updates.size(), 2);
    EXPECT_EQ(m_updates[1].location.coordinate(), kStart);
    EXPECT_EQ(m_updates[1].previous.coordinate(), kStart);
}

TEST_F(LocationServiceTest, StartsAndStopsItsSource) {
    m_service.startUpdatingLocation();
    EXPECT_TRUE(m_source.isUpdating());
    m_service.stopUpdatingLocation();
    EXPECT_FALSE(m_source.isUpdating());
    // deliver returns false once the source is no longer updating.
    EXPECT_FALSE(m_source.deliver(kStart));
}

TEST(LocationServiceLifetimeTest, AServiceThatGoesAwayStopsItsSource) {
    ManualPositionSourceScope scope;
    auto service = std::make_unique<LocationService>();
    service->startUpdatingLocation();
    // Destroying the running service must stop its source.
    service.reset();
    EXPECT_FALSE(scope.source.isUpdating());
}

struct RefusalCase {
    AuthorizationStatus status;
    std::optional<ErrorCode> failure;
};

class LocationServiceRefusalTest : public LocationServiceTest,
                                   public testing::WithParamInterface<RefusalCase> {};

TEST_P(LocationServiceRefusalTest, StartsOnlyWithPermission) {
    Authorization::setStatus(GetParam().status);
    m_service.startUpdatingLocation();
    // Refusals may come through the event loop, so events run 20 ms before the failures are
    // counted.
    processEventsFor(20);

    // Compared with Authorization::allowsUpdates, so the cases read as "updating exactly when
    // allowed".
    EXPECT_EQ(m_source.isUpdating(), Authorization::allowsUpdates());
    ASSERT_EQ(m_failures.size(), GetParam().failure ? 1 : 0);
    if (GetParam().failure) {
        EXPECT_EQ(m_failures[0].code(), *GetParam().failure);
    }
}

// Only Restricted and Denied refuse, each with ErrorDenied; NotDetermined neither updates nor
// fails.
INSTANTIATE_TEST_SUITE_P(Statuses, LocationServiceRefusalTest,
                         testing::Values(RefusalCase{NotDetermined, std::nullopt},
                                         RefusalCase{Restricted, ErrorDenied},
                                         RefusalCase{Denied, ErrorDenied},
                                         RefusalCase{AuthorizedAlways, std::nullopt},
                                         RefusalCase{AuthorizedWhenInUse, std::nullopt}));

// The user's answer in the settings page: updates asked for follow it, those stopped do not.
TEST_F(LocationServiceTest, UpdatesAskedForFollowTheUsersAnswer) {
    // The start while Denied fails but stays asked for, so allowing afterwards starts the source.
    Authorization::setStatus(Denied);
    m_service.startUpdatingLocation();
    Authorization::setAllowed(true);
    EXPECT_TRUE(m_source.isUpdating());
    EXPECT_TRUE(m_source.deliver(kStart));
    ASSERT_EQ(m_updates.size(), 1);

    // Taking permission back stops the source and reports a second refusal through the event loop.
    Authorization::setAllowed(false);
    EXPECT_FALSE(m_source.isUpdating());
    // The refusal of the first start, then that of the answer taken back.
    ASSERT_TRUE(processEventsUntil([this] { return m_failures.size() == 2; }));
    EXPECT_EQ(m_failures[1].code(), ErrorDenied);

    // Once stopped, allowing again must not restart updates.
    m_service.stopUpdatingLocation();
    Authorization::setAllowed(true);
    EXPECT_FALSE(m_source.isUpdating());
}

struct SourceErrorCase {
    QGeoPositionInfoSource::Error error;
    ErrorCode code;
};

class LocationServiceSourceErrorTest : public LocationServiceTest,
                                       public testing::WithParamInterface<SourceErrorCase> {};

TEST_P(LocationServiceSourceErrorTest, ReportsSourceFailuresInTheLocationDomain) {
    m_service.startUpdatingLocation();
    m_source.fail(GetParam().error);

    ASSERT_EQ(m_failures.size(), 1);
    EXPECT_EQ(m_failures[0].domain(), QString::fromLatin1(kErrorDomain));
    EXPECT_EQ(m_failures[0].code(), GetParam().code);
}

// AccessError maps to ErrorDenied; every other source error listed maps to ErrorLocationUnknown.
INSTANTIATE_TEST_SUITE_P(
    Errors, LocationServiceSourceErrorTest,
    testing::Values(SourceErrorCase{QGeoPositionInfoSource::AccessError, ErrorDenied},
                    SourceErrorCase{QGeoPositionInfoSource::ClosedError, ErrorLocationUnknown},
                    SourceErrorCase{QGeoPositionInfoSource::UpdateTimeoutError, ErrorLocationUnknown},
                    SourceErrorCase{QGeoPositionInfoSource::UnknownSourceError, ErrorLocationUnknown}));

TEST(AuthorizationTest, TheDesktopUserGrantsWhatTheAppAsksFor) {
    ManualPositionSourceScope scope;
    // Under a fresh scope the status reads AuthorizedAlways.
    EXPECT_EQ(Authorization::status(), AuthorizedAlways);
    // A temporary service's request narrows the status to AuthorizedWhenInUse.
    LocationService().requestWhenInUseAuthorization();
    EXPECT_EQ(Authorization::status(), AuthorizedWhenInUse);

    Authorization::setStatus(Denied);
    // Once Denied, asking again does not override the user.
    LocationService().requestWhenInUseAuthorization();
    EXPECT_EQ(Authorization::status(), Denied);

    // Allowed again in the settings page: what the app asked for.
    Authorization::setAllowed(true);
    EXPECT_EQ(Authorization::status(), AuthorizedWhenInUse);
    Authorization::setAllowed(false);
    EXPECT_EQ(Authorization::status(), Denied);
}
