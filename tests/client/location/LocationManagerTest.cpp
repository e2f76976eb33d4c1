/*
 * Tests LocationManager against a ManualPositionSource that the test feeds fixes and failures by
 * hand. A RecordingDelegate collects each fix with its predecessor, and each error. The fixture
 * members are built in declaration order, so the device and source scopes exist before the manager
 * and outlive it. The tests cover which fixes are kept, how errors and stopping behave, how the
 * manager reacts to application background and active notifications, and how authorization depends
 * on the device's system version.
 */
#include <gtest/gtest.h>

#include "client/location/LocationManager.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/location/Authorization.h"
#include "platform/location/ManualPositionSource.h"
#include "platform/ui/Application.h"
#include "platform/ui/Device.h"
#include "support/DeviceScope.h"

using namespace location;

namespace {

// QObject with Q_OBJECT requires the moc include at the end of the file.
class RecordingDelegate : public QObject, public LocationManagerDelegate {
    Q_OBJECT

public:
    void locationManager(LocationManager*, const QGeoPositionInfo& location,
                         const QGeoPositionInfo& oldLocation) override {
        // Stores (new, old) pairs, so a test can check what the manager reports as the previous
        // fix.
        fixes.append({location.coordinate(), oldLocation.coordinate()});
    }
    void locationManager(LocationManager*, const foundation::Error& error) override { errors.append(error); }

    QList<std::pair<QGeoCoordinate, QGeoCoordinate>> fixes;
    QList<foundation::Error> errors;
};

const QGeoCoordinate kOslo(59.9111, 10.7528);
const QGeoCoordinate kBergen(60.3904, 5.3330);

class LocationManagerTest : public testing::Test {
protected:
    void post(const QString& notification) {
        foundation::NotificationCenter::defaultCenter().post(notification);
    }

    DeviceScope m_device;
    ManualPositionSourceScope m_scope;
    ManualPositionSource& m_source = m_scope.source;
    RecordingDelegate m_delegate;
    // Declared after m_source and m_delegate, so it is constructed after both and destroyed before
    // them.
    LocationManager m_manager{&m_delegate};
};

} // namespace

TEST_F(LocationManagerTest, KeepsTheLastValidFixAndIgnoresInvalidOnes) {
    m_manager.start();
    m_source.deliver(kOslo);
    // Latitude 91 is out of range, and a default QGeoCoordinate is invalid. Neither reaches the
    // delegate, so 2 fixes remain.
    m_source.deliver(QGeoCoordinate(91, 10));
    m_source.deliver(QGeoCoordinate());
    m_source.deliver(kBergen);

    ASSERT_EQ(m_delegate.fixes.size(), 2);
    EXPECT_EQ(m_delegate.fixes[0].first, kOslo);
    // The first fix has no predecessor, so its old coordinate is invalid.
    EXPECT_FALSE(m_delegate.fixes[0].second.isValid());
    EXPECT_EQ(m_delegate.fixes[1].first, kBergen);
    EXPECT_EQ(m_manager.lastKnownLocation()->coordinate(), kBergen);
}

TEST_F(LocationManagerTest, AnInvalidFirstFixLeavesNoLocation) {
    m_manager.start();
    m_source.deliver(QGeoCoordinate(91, 10));
    EXPECT_FALSE(m_manager.lastKnownLocation().has_value());
    EXPECT_FALSE(m_manager.hasValidLocation());
    EXPECT_TRUE(m_delegate.fixes.isEmpty());
}

TEST_F(LocationManagerTest, FailuresReachTheDelegateAndChangeNothing) {
    m_manager.start();
    m_source.deliver(kOslo);
    // An error is reported, but the last fix stays and updates continue.
    m_source.fail(QGeoPositionInfoSource::UpdateTimeoutError);

    ASSERT_EQ(m_delegate.errors.size(), 1);
    EXPECT_EQ(m_delegate.errors[0].domain(), QString::fromLatin1(kErrorDomain));
    EXPECT_EQ(m_manager.lastKnownLocation()->coordinate(), kOslo);
    EXPECT_TRUE(m_source.isUpdating());
}

TEST_F(LocationManagerTest, StopKeepsTheLastFix) {
    m_manager.start();
    m_source.deliver(kOslo);
    m_manager.stop();

    EXPECT_FALSE(m_source.isUpdating());
    EXPECT_EQ(m_manager.lastKnownLocation()->coordinate(), kOslo);
    EXPECT_TRUE(m_manager.hasValidLocation());
    // hasValidLocation also depends on authorization: a denied status makes it false even with a
    // fix kept.
    Authorization::setStatus(Denied);
    EXPECT_FALSE(m_manager.hasValidLocation());
}

TEST_F(LocationManagerTest, ALateFixReachesNoDelegateOnceItIsGone) {
    auto delegate = std::make_unique<RecordingDelegate>();
    m_manager.setDelegate(delegate.get());
    m_manager.start();
    // The delegate is destroyed while the manager is still started.
    delegate.reset();

    m_source.deliver(kOslo);
    // The manager's delegate reads null afterwards. The late fix is still kept but reported to
    // nobody.
    EXPECT_EQ(m_manager.delegate(), nullptr);
    EXPECT_EQ(m_manager.lastKnownLocation()->coordinate(), kOslo);
}

TEST_F(LocationManagerTest, PausesInTheBackgroundWhileStarted) {
    m_manager.start();
    post(ui::kApplicationDidEnterBackgroundNotification);
    EXPECT_FALSE(m_source.isUpdating());
    post(ui::kApplicationDidBecomeActiveNotification);
    EXPECT_TRUE(m_source.isUpdating());

    // After stop, the same notifications no longer restart updates.
    m_manager.stop();
    post(ui::kApplicationDidEnterBackgroundNotification);
    post(ui::kApplicationDidBecomeActiveNotification);
    EXPECT_FALSE(m_source.isUpdating());
}

struct StartCase {
    const char* systemVersion;
    AuthorizationStatus statusAfterStart;
};

class LocationManagerStartTest : public LocationManagerTest, public testing::WithParamInterface<StartCase> {};

// Starting requests authorization. On 7.1 the grant is AuthorizedAlways, and on 8.0 and 10.3 it is
// AuthorizedWhenInUse.
TEST_P(LocationManagerStartTest, TheDesktopGrantsWhatEachSystemVersionAsksFor) {
    ui::Device::current().setSystemVersion(QString::fromLatin1(GetParam().systemVersion));
    m_manager.start();
    EXPECT_EQ(Authorization::status(), GetParam().statusAfterStart);
    EXPECT_TRUE(LocationManager::isAuthorized());
    EXPECT_TRUE(m_source.isUpdating());
}

INSTANTIATE_TEST_SUITE_P(Versions, LocationManagerStartTest,
                         testing::Values(StartCase{"7.1", AuthorizedAlways},
                                         StartCase{"8.0", AuthorizedWhenInUse},
                                         StartCase{"10.3", AuthorizedWhenInUse}));

struct AuthorizedCase {
    const char* systemVersion;
    AuthorizationStatus status;
    bool authorized;
};

class IsAuthorizedTest : public LocationManagerTest, public testing::WithParamInterface<AuthorizedCase> {};

// On 7.1, only AuthorizedAlways counts. On 8.0 and later versions, only AuthorizedWhenInUse does.
// Denied, NotDetermined and Restricted never count.
TEST_P(IsAuthorizedTest, CountsOnlyTheGrantOfTheSystemVersion) {
    ui::Device::current().setSystemVersion(QString::fromLatin1(GetParam().systemVersion));
    Authorization::setStatus(GetParam().status);
    EXPECT_EQ(LocationManager::isAuthorized(), GetParam().authorized);
}

INSTANTIATE_TEST_SUITE_P(Statuses, IsAuthorizedTest,
                         testing::Values(AuthorizedCase{"7.1", AuthorizedAlways, true},
                                         AuthorizedCase{"7.1", AuthorizedWhenInUse, false},
                                         AuthorizedCase{"7.1", Denied, false},
                                         AuthorizedCase{"7.1", NotDetermined, false},
                                         AuthorizedCase{"8.0", AuthorizedWhenInUse, true},
                                         AuthorizedCase{"8.0", AuthorizedAlways, false},
                                         AuthorizedCase{"8.1", Restricted, false},
                                         AuthorizedCase{"10.3", AuthorizedWhenInUse, true}));

#include "LocationManagerTest.moc"
