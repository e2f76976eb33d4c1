#pragma once

// Shows a point, or driving directions to it, in the system's maps app, or on a web map page
// where no maps app is installed. Latitude and longitude are values that give a double, such
// as numbers or numeric texts. GUI thread only.

#include <QString>
#include <QVariant>

class QVExternalMaps {
public:
    // Whether a maps app is installed: some app opens the "maps:" scheme.
    static bool isNewMapsAvailable();

    static void openWithLatitude(const QVariant& latitude, const QVariant& longitude, const QString& name);
    static void directionsWithLatitude(const QVariant& latitude, const QVariant& longitude,
                                       const QString& name);

    // The maps app at the named point: "maps:?ll=LAT,LON&q=NAME".
    static void openWithLatitude_mapItem(const QVariant& latitude, const QVariant& longitude,
                                         const QString& name);
    static void openWithLatitude_url(const QVariant& latitude, const QVariant& longitude,
                                     const QString& name);
    // The maps app planning a drive there with traffic shown:
    // "maps:?daddr=LAT,LON&q=NAME&dirflg=d&traffic=1".
    static void directionsWithLatitude_mapItem(const QVariant& latitude, const QVariant& longitude,
                                               const QString& name);
    static void directionsWithLatitude_url(const QVariant& latitude, const QVariant& longitude,
                                           const QString& name);
};
