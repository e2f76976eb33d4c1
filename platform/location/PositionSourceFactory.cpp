/*
 * Keeps one process-wide Choice that createSource reads each time a LocationService asks: the
 * system's default source, a FixedPositionSource, an NMEA log replayed in simulation mode, or a
 * source installed by a test. configureFromArguments resets to the system source and applies at
 * most one option, --position before --nmea before --fallback-position; each use* setter replaces
 * the whole Choice, so nothing of an earlier choice survives.
 */
#include "PositionSourceFactory.h"

#include <memory>
#include <optional>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QNmeaPositionInfoSource>

#include "FixedPositionSource.h"
#include "platform/foundation/Log.h"

namespace location {

namespace {

enum class Kind { System, Fixed, Nmea, Installed };

const QString kPositionOption = QStringLiteral("--position");
const QString kNmeaOption = QStringLiteral("--nmea");
const QString kFallbackPositionOption = QStringLiteral("--fallback-position");
const QString kGeoClueService = QStringLiteral("org.freedesktop.GeoClue2");

struct Choice {
    Kind kind = Kind::System;
    QGeoCoordinate coordinate;
    QString nmeaPath;
    // A QPointer, so an installed source that is destroyed makes createSource return nullptr
    // rather than a dangling pointer.
    QPointer<QGeoPositionInfoSource> installed;
};

Choice& choice() {
    static Choice choice;
    return choice;
}

// "LAT,LON" in degrees, with a point as the decimal separator.
std::optional<QGeoCoordinate> parseCoordinate(const QString& text) {
    // E.g. "48.85, 2.35" gives two parts, trimmed to 48.85 and 2.35; a lone number, or decimal
    // commas such as "48,85,2,35", fails the count.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    bool latitudeOk = false;
    bool longitudeOk = false;
    const QGeoCoordinate coordinate(parts[0].trimmed().toDouble(&latitudeOk),
                                    parts[1].trimmed().toDouble(&longitudeOk));
    // isValid rejects latitudes beyond ±90 and longitudes beyond ±180, e.g. "91,0".
    if (!latitudeOk || !longitudeOk || !coordinate.isValid())
        return std::nullopt;
    return coordinate;
}

QString valueAfter(const QStringList& arguments, const QString& option) {
    const qsizetype index = arguments.indexOf(option);
    // Only the first occurrence of an option counts; an option that ends the list yields an empty
    // string, which then fails to parse or to open.
    return index >= 0 && index + 1 < arguments.size() ? arguments[index + 1] : QString();
}

// The coordinate after the option; nothing, reported, when it does not parse.
std::optional<QGeoCoordinate> coordinateAfter(const QStringList& arguments, const QString& option) {
    const QString value = valueAfter(arguments, option);
    const auto coordinate = parseCoordinate(value);
    // The caller keeps the system source when this returns nothing.
    if (!coordinate)
        foundation::Log::debug(QStringLiteral("%1 wants LAT,LON in degrees, not \"%2\"").arg(option, value));
    return coordinate;
}

bool offersService(const QDBusConnection& bus, const QString& service) {
    // No bus connection means the service cannot be reached, so the answer is no.
    if (!bus.isConnected())
        return false;
    const QDBusConnectionInterface* interface = bus.interface();
    // A registered name means the service runs now; an activatable one means the bus can start it
    // on demand.
    return interface->isServiceRegistered(service).value() ||
           interface->activatableServiceNames().value().contains(service);
}

QGeoPositionInfoSource* createNmeaSource(const QString& path, QObject* parent) {
    auto file = std::make_unique<QFile>(path);
    // An unreadable log yields nullptr, so a LocationService made afterwards has no source.
    if (!file->open(QIODevice::ReadOnly)) {
        foundation::Log::debug(QStringLiteral("Cannot read the NMEA log %1").arg(path));
        return nullptr;
    }
    auto* source = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode, parent);
    // The file becomes the source's child and is deleted with it; release() then hands it over
    // without a second owner.
    file->setParent(source);
    source->setDevice(file.release());
    return source;
}

} // namespace

void PositionSourceFactory::configureFromArguments(const QStringList& arguments) {
    // The D-Bus probe sits in a lambda, so the overload below runs it only when
    // --fallback-position comes without the other two options.
    configureFromArguments(arguments, [] { return desktopHasPositionService(QDBusConnection::systemBus()); });
}

void PositionSourceFactory::configureFromArguments(const QStringList& arguments,
                                                   const std::function<bool()>& hasPositionService) {
    useSystemSource();
    if (arguments.contains(kPositionOption)) {
        if (const auto coordinate = coordinateAfter(arguments, kPositionOption))
            useFixedPosition(*coordinate);
    } else if (arguments.contains(kNmeaOption)) {
        useNmeaLog(valueAfter(arguments, kNmeaOption));
    } else if (arguments.contains(kFallbackPositionOption) && !hasPositionService()) {
        if (const auto coordinate = coordinateAfter(arguments, kFallbackPositionOption)) {
            useFixedPosition(*coordinate);
            foundation::Log::debug(
                QStringLiteral("This desktop has no position service, so the device stands "
                               "at %1; --position LAT,LON puts it elsewhere")
                    .arg(coordinate->toString(QGeoCoordinate::Degrees)));
        }
    }
}

bool PositionSourceFactory::desktopHasPositionService(const QDBusConnection& systemBus) {
    const std::unique_ptr<QGeoPositionInfoSource> source(
        QGeoPositionInfoSource::createDefaultSource(nullptr));
    if (!source)
        return false;
    // Any plugin other than geoclue2 counts as able to deliver; geoclue2 counts only when its
    // service is on the bus.
    return source->sourceName() != QLatin1String("geoclue2") || offersService(systemBus, kGeoClueService);
}

void PositionSourceFactory::useSystemSource() {
    choice() = Choice{};
}

void PositionSourceFactory::useFixedPosition(const QGeoCoordinate& coordinate) {
    choice() = Choice{};
    choice().kind = Kind::Fixed;
    choice().coordinate = coordinate;
}

void PositionSourceFactory::useNmeaLog(const QString& path) {
    choice() = Choice{};
    choice().kind = Kind::Nmea;
    choice().nmeaPath = path;
}

void PositionSourceFactory::useSource(QGeoPositionInfoSource* source) {
    choice() = Choice{};
    choice().kind = Kind::Installed;
    choice().installed = source;
}

QGeoPositionInfoSource* PositionSourceFactory::createSource(QObject* parent) {
    const Choice& current = choice();
    switch (current.kind) {
    case Kind::Installed:
        // Returned without parent or ownership; every service made while it stays installed gets
        // the same pointer.
        return current.installed;
    case Kind::Fixed:
        return new FixedPositionSource(current.coordinate, parent);
    case Kind::Nmea:
        return createNmeaSource(current.nmeaPath, parent);
    case Kind::System:
        break;
    }
    return QGeoPositionInfoSource::createDefaultSource(parent);
}

} // namespace location
