#pragma once

// The name of a position as the map kit's reverse-geocoding reply gives it: the nearest street
// address or, when that lies strictly farther away, the nearest place name, written in word
// capitals. A plain value.

#include <optional>

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include "platform/mapkit/Coordinate.h"

class ReverseGeocodeResult {
public:
    static inline const QString kResultKey = QStringLiteral("ReverseGeocodeResult");
    static inline const QString kNearestAddressKey = QStringLiteral("NearestAddress");
    static inline const QString kNearestPlaceNameKey = QStringLiteral("NearestPlaceName");

    ReverseGeocodeResult(QString name, double distance);

    const QString& name() const { return m_name; }
    // Metres from the asked position, as the reply gives it.
    double distance() const { return m_distance; }
    // Left empty by the reply reader.
    const mapkit::Coordinate& coordinate() const { return m_coordinate; }

    // No result for no reply, a reply without a result object, or one with neither an address
    // nor a place name.
    static std::optional<ReverseGeocodeResult> resultFromDictionary(const QVariantMap& reply);
    // "House" (or "RoadName" when there is no house), "Zip" and "MunicipalityName".
    static QString buildAddressName(const QVariantMap& address);
    static QString buildPlaceName(const QVariantMap& place);
    // Upper-cases the first letter of every word (words start after a blank or a digit) and
    // lower-cases the rest.
    static QString fixCapitalizationFor(const QString& text);
    // Neither missing nor the null value.
    static bool isNotNull(const QVariant& value);

    // "%@ (%.1f)m" of the name and the distance, for log texts.
    QString description() const;

private:
    QString m_name;
    double m_distance = 0;
    mapkit::Coordinate m_coordinate{};
};
