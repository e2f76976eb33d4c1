/*
 * Builds the table of known navigation apps on each call. It names those whose probe URL opens,
 * and dispatches a hand-off by the probe of the chosen app's name. Each app has its own launch URL
 * built from percent-encoded values, and the built-in route goes through QVExternalMaps. The
 * chosen name is always logged first.
 */
#include "NavigationManager.h"

#include "client/logging/SharedClientLogger.h"
#include "lib/QVExternalMaps.h"
#include "lib/QVString.h"
#include "lib/QVUrlHelper.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Application.h"

namespace {

// The probes serve both to test with canOpenUrl and to choose the opener, so each must stay
// distinct.
const QString kTomTomProbe = QStringLiteral("tomtomhome://dummy");
const QString kNavigonProbe = QStringLiteral("navigon://dummy");
const QString kGoogleMapsProbe = QStringLiteral("comgooglemaps://");
const QString kBuiltinProbe = QStringLiteral("http://builtin");

QString encoded(const QString& value) {
    return QVString::urlEncodeValue(value);
}

} // namespace

// Made on each use: whether the maps app is there can change while the app runs.
QList<NavigationManager::NavigationApp> NavigationManager::navigationApps() {
    // The table's order is the order of the names supportedNavigationSchemes returns.
    QList<NavigationApp> apps{{kTomTom, kTomTomProbe}, {kNavigon, kNavigonProbe}};
    // Without a maps app that takes map items, the built-in hand-off stands in for Google Maps.
    if (QVExternalMaps::isNewMapsAvailable()) {
        apps.append({kGoogleMaps, kGoogleMapsProbe});
        apps.append(
            {foundation::Strings::localized(QStringLiteral("EntryDetailsOpenNavBuiltinApp")), kBuiltinProbe});
    } else {
        // Here kGoogleMaps carries the built-in probe, so choosing it opens the built-in maps.
        apps.append({kGoogleMaps, kBuiltinProbe});
    }
    return apps;
}

QStringList NavigationManager::supportedNavigationSchemes() {
    QStringList names;
    for (const NavigationApp& app : navigationApps()) {
        // An app is listed only when the system says its probe URL can be opened.
        if (QVUrlHelper::canOpenUrl(app.probeUrl))
            names.append(app.name);
    }
    return names;
}

QString NavigationManager::probeUrlOf(const QString& appName) {
    for (const NavigationApp& app : navigationApps()) {
        if (app.name == appName)
            return app.probeUrl;
    }
    // An unknown name gives an empty probe, which matches no opener.
    return {};
}

QString NavigationManager::degreesText(double degrees) {
    // Rounded to six decimals: 59.9138688 gives "59.913869".
    return QString::number(degrees, 'f', 6);
}

void NavigationManager::openNavigationWithLatitude(const QString& latitude, const QString& longitude,
                                                   const QString& destinationName,
                                                   const QString& preferredApp, const QString& entryId) {
    SharedClientLogger::logWithType(QStringLiteral("external-navigation"), entryId);
    const QString probeUrl = probeUrlOf(preferredApp);
    // Dispatch goes by probe, not by name. An empty name reaches the built-in branch, and an
    // unknown non-empty name opens nothing but is still logged.
    if (probeUrl == kTomTomProbe)
        openTomTomWithLatitude(latitude, longitude, destinationName);
    else if (probeUrl == kNavigonProbe)
        openNavigonWithLatitude(latitude, longitude, destinationName);
    else if (probeUrl == kGoogleMapsProbe)
        openGoogleMapsWith(latitude, longitude, destinationName);
    else if (probeUrl == kBuiltinProbe || preferredApp.isEmpty())
        openBuiltinWithLatitude(latitude, longitude, destinationName);
}

void NavigationManager::openTomTomWithLatitude(const QString& latitude, const QString& longitude,
                                               const QString& destinationName) {
    openLaunchUrl(QStringLiteral("tomtomhome://geo:action=navigateto&lat=%1&long=%2&name=%3")
                      .arg(encoded(latitude), encoded(longitude), encoded(destinationName)));
}

void NavigationManager::openNavigonWithLatitude(const QString& latitude, const QString& longitude,
                                                const QString& destinationName) {
    openLaunchUrl(QStringLiteral("navigon://coordinate/%1/%2/%3")
                      .arg(encoded(destinationName), encoded(longitude), encoded(latitude)));
}

void NavigationManager::openGoogleMapsWith(const QString& latitude, const QString& longitude,
                                           const QString& destinationName) {
    // The start address is left empty. The destination reads "lat,long (name)", with "%20"
    // standing for the space before the name.
    openLaunchUrl(QStringLiteral("comgooglemaps://?saddr=&daddr=") + encoded(latitude) + QLatin1Char(',') +
                  encoded(longitude) + QStringLiteral("%20(") + encoded(destinationName) + QLatin1Char(')'));
}

void NavigationManager::openBuiltinWithLatitude(const QString& latitude, const QString& longitude,
                                                const QString& destinationName) {
    // Takes the texts unencoded, unlike the URL openers above.
    QVExternalMaps::directionsWithLatitude(latitude, longitude, destinationName);
}

// Handed over as the text stands: TomTom's reads "geo:action=..." where a URL has its host and port.
void NavigationManager::openLaunchUrl(const QString& encodedUrl) {
    ui::Application::shared().openURLText(encodedUrl);
}
