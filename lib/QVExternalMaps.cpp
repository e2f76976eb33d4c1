/*
 * Chooses on each call between the maps app and a fallback. If some app opens "maps:", the query
 * is built here and opened through the application; otherwise QVUrlHelper opens a map or a web map
 * page. The maps-app forms write the coordinates as doubles with the fewest digits that read back
 * to the same value, while the fallbacks pass the variants' own text.
 */
#include "QVExternalMaps.h"

#include <QLocale>
#include <QUrl>

#include "lib/QVString.h"
#include "lib/QVUrlHelper.h"
#include "platform/ui/Application.h"

namespace {

QString degrees(const QVariant& value) {
    // A variant that is not a number or numeric text gives 0; the shortest form writes 52.5 as
    // "52.5", not "52.500000".
    return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
}

void openMapsApp(const QString& query) {
    // In StrictMode, characters not allowed in a URL make the QUrl invalid, so the callers
    // percent-encode the name before it goes in.
    ui::Application::shared().openURL(QUrl(QStringLiteral("maps:?") + query, QUrl::StrictMode));
}

} // namespace

bool QVExternalMaps::isNewMapsAvailable() {
    return QVUrlHelper::canOpenUrl(QStringLiteral("maps:"));
}

void QVExternalMaps::openWithLatitude(const QVariant& latitude, const QVariant& longitude,
                                      const QString& name) {
    // Checked on every call, so installing or removing a maps app takes effect at once.
    if (isNewMapsAvailable())
        openWithLatitude_mapItem(latitude, longitude, name);
    else
        openWithLatitude_url(latitude, longitude, name);
}

void QVExternalMaps::directionsWithLatitude(const QVariant& latitude, const QVariant& longitude,
                                            const QString& name) {
    if (isNewMapsAvailable())
        directionsWithLatitude_mapItem(latitude, longitude, name);
    else
        directionsWithLatitude_url(latitude, longitude, name);
}

void QVExternalMaps::openWithLatitude_mapItem(const QVariant& latitude, const QVariant& longitude,
                                              const QString& name) {
    openMapsApp(QStringLiteral("ll=%1,%2&q=%3")
                    .arg(degrees(latitude), degrees(longitude), QVString::urlEncodeValue(name)));
}

void QVExternalMaps::openWithLatitude_url(const QVariant& latitude, const QVariant& longitude,
                                          const QString& name) {
    // The fallback gets each variant's toString text, so a double 52.5 is passed as "52.5".
    QVUrlHelper::openMapWithLatitude(latitude.toString(), longitude.toString(), name);
}

void QVExternalMaps::directionsWithLatitude_mapItem(const QVariant& latitude, const QVariant& longitude,
                                                    const QString& name) {
    openMapsApp(QStringLiteral("daddr=%1,%2&q=%3&dirflg=d&traffic=1")
                    .arg(degrees(latitude), degrees(longitude), QVString::urlEncodeValue(name)));
}

void QVExternalMaps::directionsWithLatitude_url(const QVariant& latitude, const QVariant& longitude,
                                                const QString& name) {
    QVUrlHelper::openWebMapPage(QStringLiteral("maps?saddr=&daddr=%1,%2%20(%3)")
                                    .arg(QVString::urlEncodeValue(latitude.toString()),
                                         QVString::urlEncodeValue(longitude.toString()),
                                         QVString::urlEncodeValue(name)));
}
