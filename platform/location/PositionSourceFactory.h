#pragma once

// Chooses where the app's positions come from: the system's source, or for development a fixed
// position or a replayed NMEA log, or a test double. Chosen at start and by tests; every
// LocationService made afterwards uses the choice. GUI thread only.

#include <functional>

#include <QGeoCoordinate>
#include <QGeoPositionInfoSource>
#include <QPointer>
#include <QStringList>

class QDBusConnection;

namespace location {

class PositionSourceFactory {
public:
    // "--position LAT,LON" gives a fixed position, "--nmea FILE" replays an NMEA log; without
    // either (or with a value that does not parse, which is reported) the system's source. Where
    // neither is given and the desktop has no position service, "--fallback-position LAT,LON"
    // gives a fixed position, which is reported.
    static void configureFromArguments(const QStringList& arguments);
    // The same, asking hasPositionService only when the answer matters.
    static void configureFromArguments(const QStringList& arguments,
                                       const std::function<bool()>& hasPositionService);
    // Whether the system's source can deliver positions: there is one, and where it is the
    // desktop's location service (GeoClue), that service runs or can be started on the system
    // bus given, since its source makes no fix and no error without it.
    static bool desktopHasPositionService(const QDBusConnection& systemBus);

    static void useSystemSource();
    static void useFixedPosition(const QGeoCoordinate& coordinate);
    static void useNmeaLog(const QString& path);
    // A source the caller keeps (not owned), such as a ManualPositionSource in tests.
    static void useSource(QGeoPositionInfoSource* source);

    // The installed source (not owned), else a new source owned by parent; nullptr when the
    // system has no source or the log cannot be read.
    static QGeoPositionInfoSource* createSource(QObject* parent);
};

} // namespace location
