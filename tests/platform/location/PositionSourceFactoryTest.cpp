/*
 * Tests which source PositionSourceFactory::createSource returns after configuration. A valid
 * --position gives a FixedPositionSource. --fallback-position gives one only when the desktop has
 * no position service and no position was given. useNmeaLog gives a replay of the log, or null
 * when the log cannot be read. The factory's choice is shared, so each test resets it with
 * useSystemSource. firstFix starts a source and runs the event loop until its first update.
 */
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QTemporaryFile>

#include "support/EventLoop.h"
#include "platform/foundation/Log.h"
#include "platform/location/FixedPositionSource.h"
#include "platform/location/PositionSourceFactory.h"
#include "support/LogCapture.h"

using location::PositionSourceFactory;

namespace {

struct ArgumentsCase {
    QStringList arguments;
    std::optional<QGeoCoordinate> fixed;
};

class PositionArgumentsTest : public testing::TestWithParam<ArgumentsCase> {
protected:
    // Resets the factory's shared choice, so one case's position does not leak into the next.
    void TearDown() override { PositionSourceFactory::useSystemSource(); }
};

// The first fix a source delivers after it starts.
QGeoPositionInfo firstFix(QGeoPositionInfoSource* source) {
    QGeoPositionInfo fix;
    QObject::connect(source, &QGeoPositionInfoSource::positionUpdated, source,
                     [&fix](const QGeoPositionInfo& update) {
                         // Keeps only the first update; later ones are ignored. If the loop gives
                         // up, the returned fix is invalid.
                         if (!fix.isValid())
                             fix = update;
                     });
    source->startUpdates();
    processEventsUntil([&] { return fix.isValid(); });
    return fix;
}

} // namespace

TEST_P(PositionArgumentsTest, FixedPositionOnlyFromAValidCoordinate) {
    PositionSourceFactory::configureFromArguments(GetParam().arguments);
    QObject owner;
    QGeoPositionInfoSource* source = PositionSourceFactory::createSource(&owner);

    const bool isFixed = qobject_cast<location::FixedPositionSource*>(source) != nullptr;
    ASSERT_EQ(isFixed, GetParam().fixed.has_value());
    if (isFixed) {
        EXPECT_EQ(firstFix(source).coordinate(), *GetParam().fixed);
    }
}

// Spaces around the numbers and other flags before --position are accepted. A missing value, one
// number, decimal commas with a semicolon, latitude 91 and words all give no fixed source.
INSTANTIATE_TEST_SUITE_P(
    Arguments, PositionArgumentsTest,
    testing::Values(ArgumentsCase{{"app", "--position", "59.9111,10.7528"}, QGeoCoordinate(59.9111, 10.7528)},
                    ArgumentsCase{{"app", "--tablet", "--position", " -33.5 , -70.25 "},
                                  QGeoCoordinate(-33.5, -70.25)},
                    ArgumentsCase{{"app"}, std::nullopt}, ArgumentsCase{{"app", "--position"}, std::nullopt},
                    ArgumentsCase{{"app", "--position", "59.9111"}, std::nullopt},
                    ArgumentsCase{{"app", "--position", "59,9111;10,7528"}, std::nullopt},
                    ArgumentsCase{{"app", "--position", "91,10"}, std::nullopt},
                    ArgumentsCase{{"app", "--position", "north,east"}, std::nullopt}));

namespace {

struct FallbackCase {
    QStringList arguments;
    bool desktopHasPositionService;
    std::optional<QGeoCoordinate> fixed;
    bool fellBack;
};

class FallbackPositionTest : public testing::TestWithParam<FallbackCase> {
protected:
    void TearDown() override { PositionSourceFactory::useSystemSource(); }
};

const QGeoCoordinate kOsloCentre(59.9139, 10.7522);

} // namespace

// The fallback position stands in only where the desktop has no position service and the user
// asked for no position of their own; the log says when it does.
TEST_P(FallbackPositionTest, StandsInOnlyWithoutAServiceAndWithoutAPositionGiven) {
    QStringList lines;
    {
        // The capture lives only in this block, so lines holds what configuration logged.
        const LogCapture capture;
        PositionSourceFactory::configureFromArguments(
            GetParam().arguments, [this] { return GetParam().desktopHasPositionService; });
        lines = capture.lines();
    }
    QObject owner;
    auto* fixed = qobject_cast<location::FixedPositionSource*>(PositionSourceFactory::createSource(&owner));

    ASSERT_EQ(fixed != nullptr, GetParam().fixed.has_value());
    if (fixed) {
        EXPECT_EQ(firstFix(fixed).coordinate(), *GetParam().fixed);
    }
    // The notice must appear exactly once when the fallback is used, with each coordinate at five
    // decimals; on failure all captured lines are printed.
    EXPECT_EQ(lines
                  .filter(QStringLiteral("This desktop has no position service, so the device stands at "
                                         "59.91390°, 10.75220°"))
                  .size(),
              GetParam().fellBack ? 1 : 0)
        << lines.join(QLatin1Char('\n')).toStdString();
}

// The fallback alone, with no service, stands in. A service, a --position or an --nmea log each
// keep it out. "Oslo" does not parse, and no arguments gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Arguments, FallbackPositionTest,
    testing::Values(
        FallbackCase{{"app", "--fallback-position", "59.9139,10.7522"}, false, kOsloCentre, true},
        FallbackCase{
            {"app", "--tablet", "--fallback-position", "59.9139,10.7522"}, true, std::nullopt, false},
        FallbackCase{{"app", "--position", "60.39,5.32", "--fallback-position", "59.9139,10.7522"},
                     false,
                     QGeoCoordinate(60.39, 5.32),
                     false},
        FallbackCase{{"app", "--fallback-position", "59.9139,10.7522", "--nmea", "/nonexistent/track.nmea"},
                     false,
                     std::nullopt,
                     false},
        FallbackCase{{"app", "--fallback-position", "Oslo"}, false, std::nullopt, false},
        FallbackCase{{"app"}, false, std::nullopt, false}));

// GeoClue's plugin makes a source whether or not its service runs: without a system bus to find the
// service on, the desktop has no position service.
TEST(DesktopPositionServiceTest, GeoClueWithoutItsServiceIsNone) {
    const std::unique_ptr<QGeoPositionInfoSource> source(
        QGeoPositionInfoSource::createDefaultSource(nullptr));
    // Skips when the system source is some other plugin; with no source at all the probe is still
    // tested.
    if (source && source->sourceName() != QLatin1String("geoclue2"))
        GTEST_SKIP() << "the system's source here is " << source->sourceName().toStdString();
    const QString name = QStringLiteral("no-bus");
    // A bus at a path that does not exist gives an unconnected connection, so the probe must
    // report no service.
    EXPECT_FALSE(PositionSourceFactory::desktopHasPositionService(
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), name)));
    // Drops the named connection, so the name can be used again.
    QDBusConnection::disconnectFromBus(name);
}

namespace {

// An NMEA sentence with its checksum: the XOR of the characters between '$' and '*'.
QByteArray sentence(const QByteArray& body) {
    // XOR of every body byte; the cast to uchar below keeps a high bit from going negative, and
    // rightJustified pads 0x5 to "05".
    char checksum = 0;
    for (char c : body)
        checksum ^= c;
    return '$' + body + '*' +
           QByteArray::number(static_cast<uchar>(checksum), 16).rightJustified(2, '0').toUpper() + "\r\n";
}

} // namespace

TEST(NmeaLogTest, ReplaysTheLoggedFixes) {
    QTemporaryFile log;
    ASSERT_TRUE(log.open());
    // An RMC sentence with status A. 5954.666 N is 59° plus 54.666/60 = 59.9111°, and 01045.168 E
    // is 10° plus 45.168/60 = 10.7528°, the values checked below.
    log.write(sentence("GPRMC,101500.00,A,5954.666,N,01045.168,E,0.0,0.0,131226,,,A"));
    log.close();
    PositionSourceFactory::useNmeaLog(log.fileName());
    QObject owner;

    const QGeoPositionInfo fix = firstFix(PositionSourceFactory::createSource(&owner));

    EXPECT_NEAR(fix.coordinate().latitude(), 59.9111, 1e-9);
    EXPECT_NEAR(fix.coordinate().longitude(), 10.7528, 1e-9);
    PositionSourceFactory::useSystemSource();
}

TEST(NmeaLogTest, AnUnreadableLogGivesNoSource) {
    PositionSourceFactory::useNmeaLog(QStringLiteral("/nonexistent/track.nmea"));
    QObject owner;
    // An unreadable log gives no source at all, rather than one that never updates.
    EXPECT_EQ(PositionSourceFactory::createSource(&owner), nullptr);
    PositionSourceFactory::useSystemSource();
}
