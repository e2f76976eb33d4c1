#pragma once

// Hands a destination to a turn-by-turn navigation app on the device, or to the system's maps
// app, logging "external-navigation" first. Keeps the table of known apps (name and the URL that
// tells whether the app is installed). Class-level only; GUI thread only.

#include <QList>
#include <QString>
#include <QStringList>

class NavigationManager {
public:
    static inline const QString kTomTom = QStringLiteral("TomTom");
    static inline const QString kNavigon = QStringLiteral("Navigon");
    static inline const QString kGoogleMaps = QStringLiteral("Google Maps");

    // The names of the apps the device can open, in table order; the built-in maps always.
    static QStringList supportedNavigationSchemes();
    // A latitude or longitude as the hand-off takes it: a decimal text with six decimals.
    static QString degreesText(double degrees);
    // Logs the hand-off with the entry id, then opens the named app; an empty name opens the
    // built-in maps, an unknown one nothing. Latitude and longitude are decimal texts.
    static void openNavigationWithLatitude(const QString& latitude, const QString& longitude,
                                           const QString& destinationName, const QString& preferredApp,
                                           const QString& entryId);

    // Each value is percent-encoded on its own, so no name can change the launch URL.
    static void openTomTomWithLatitude(const QString& latitude, const QString& longitude,
                                       const QString& destinationName);
    // The name first, then the longitude before the latitude.
    static void openNavigonWithLatitude(const QString& latitude, const QString& longitude,
                                        const QString& destinationName);
    static void openGoogleMapsWith(const QString& latitude, const QString& longitude,
                                   const QString& destinationName);
    static void openBuiltinWithLatitude(const QString& latitude, const QString& longitude,
                                        const QString& destinationName);

private:
    struct NavigationApp {
        QString name;
        QString probeUrl;
    };
    static QList<NavigationApp> navigationApps();
    static QString probeUrlOf(const QString& appName);
    static void openLaunchUrl(const QString& encodedUrl);
};
