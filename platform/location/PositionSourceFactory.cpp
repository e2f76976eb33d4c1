#include "PositionSourceFactory.h"

#include <optional>

#include <QFile>
#include <QNmeaPositionInfoSource>

#include "FixedPositionSource.h"
#include "platform/foundation/Log.h"

namespace location {

namespace {

enum class Kind { System, Fixed, Nmea, Installed };

struct Choice {
    Kind kind = Kind::System;
    QGeoCoordinate coordinate;
    QString nmeaPath;
    QPointer<QGeoPositionInfoSource> installed;
};

Choice& choice() {
    static Choice choice;
    return choice;
}

// "LAT,LON" in degrees, with a point as the decimal separator.
std::optional<QGeoCoordinate> parseCoordinate(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    bool latitudeOk = false;
    bool longitudeOk = false;
    const QGeoCoordinate coordinate(parts[0].trimmed().toDouble(&latitudeOk),
                                    parts[1].trimmed().toDouble(&longitudeOk));
    if (!latitudeOk || !longitudeOk || !coordinate.isValid())
        return std::nullopt;
    return coordinate;
}

QString valueAfter(const QStringList& arguments, const QString& option) {
    const qsizetype index = arguments.indexOf(option);
    return index >= 0 && index + 1 < arguments.size() ? arguments[index + 1] : QString();
}

QGeoPositionInfoSource* createNmeaSource(const QString& path, QObject* parent) {
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        foundation::Log::debug(QStringLiteral("Cannot read the NMEA log %1").arg(path));
        return nullptr;
    }
    auto* source = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode, parent);
    file->setParent(source);
    source->setDevice(file.release());
    return source;
}

} // namespace

void PositionSourceFactory::configureFromArguments(const QStringList& arguments) {
    useSystemSource();
    if (arguments.contains(QStringLiteral("--position"))) {
        const QString value = valueAfter(arguments, QStringLiteral("--position"));
        if (const auto coordinate = parseCoordinate(value))
            useFixedPosition(*coordinate);
        else
            foundation::Log::debug(
                QStringLiteral("--position wants LAT,LON in degrees, not \"%1\"").arg(value));
    } else if (arguments.contains(QStringLiteral("--nmea"))) {
        useNmeaLog(valueAfter(arguments, QStringLiteral("--nmea")));
    }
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
