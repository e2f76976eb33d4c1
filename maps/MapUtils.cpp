/*
 * Helpers for result-screen maps. They turn search results, or the entry rows of a list, into pin
 * models through MapEntryUtils. They build the own-position pin from the shared LocationManager,
 * append it to pin lists, and give the titles of the style switch.
 */
#include "MapUtils.h"

#include "app/lists/BaseCellScrollView.h"
#include "app/lists/BaseCellScrollViewDataSource.h"
#include "app/results/ResultCellCommons.h"
#include "client/location/LocationManager.h"
#include "client/model/EntryCoordinate.h"
#include "maps/MapEntryUtils.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/View.h"

bool MapUtils::isValid(const QGeoCoordinate& coordinate) {
    return EntryCoordinate::isValid(coordinate);
}

QList<QList<MapEntry>> MapUtils::prepareMapAnnotationsFor(const SearchResult& result) {
    // Copies the address entries into the list type makeAnnotationsForEntries takes.
    const QList<std::shared_ptr<Entry>> places(result.addressEntries.cbegin(), result.addressEntries.cend());
    // The order is fixed. Missing nearby entries give an empty fourth list, so there are still
    // four lists.
    return {MapEntryUtils::makeAnnotationForEntryGroups(result.personGroups),
            MapEntryUtils::makeAnnotationForEntryGroups(result.companyGroups),
            MapEntryUtils::makeAnnotationsForEntries(places),
            MapEntryUtils::makeAnnotationsForEntries(
                result.nearbyEntries.value_or(QList<std::shared_ptr<Entry>>()))};
}

void MapUtils::adjustMapFrameFor(ui::View* container) {
    const QList<ui::View*> subviews = container->subviews();
    // A container without subviews is left as it is.
    if (subviews.isEmpty())
        return;
    ui::View* mapView = subviews.first();
    // Only the origin changes: a frame (5, 44, 320, 400) becomes (0, 0, 320, 400).
    mapView->setFrame(QRectF(QPointF(0, 0), mapView->frame().size()));
}

QStringList MapUtils::mapStyleTitles() {
    return {foundation::Strings::localized(QStringLiteral("CompanyDetailsTypeSelectionViewMap")),
            foundation::Strings::localized(QStringLiteral("CompanyDetailsTypeSelectionViewPhoto")),
            foundation::Strings::localized(QStringLiteral("CompanyDetailsTypeSelectionViewHybrid"))};
}

std::optional<MapEntry> MapUtils::ownPositionEntry() {
    const LocationManager* locationManager = LocationManager::sharedLocationManager();
    // Checked before lastKnownLocation is dereferenced below.
    if (!locationManager->hasValidLocation())
        return std::nullopt;
    // An empty subtitle and no backing entry, so this pin is tied to no search result.
    MapEntry ownPosition(foundation::Strings::localized(QStringLiteral("DirectionsOwnPosition")), QString(),
                         locationManager->lastKnownLocation()->coordinate(), nullptr);
    ownPosition.setCustomImage(ui::Image::named(kOwnPositionImage));
    return ownPosition;
}

QList<MapEntry> MapUtils::addOwnPositionToAnnotations(const QList<MapEntry>& mapEntries) {
    const std::optional<MapEntry> ownPosition = ownPositionEntry();
    if (!ownPosition)
        return mapEntries;
    QList<MapEntry> withOwnPosition = mapEntries;
    // The own position goes last, after every given pin.
    withOwnPosition.append(*ownPosition);
    return withOwnPosition;
}

QList<MapEntry> MapUtils::mapAnnotationsForSelectionType(const BaseCellScrollView& list) {
    QList<std::shared_ptr<Entry>> entries;
    BaseCellScrollViewDataSource* rows = list.dataSource();
    // No data source gives an empty list, and rows without an entry are skipped, so pins can be
    // fewer than rows.
    for (int i = 0; rows && i < rows->entryViewCount(); ++i) {
        if (std::shared_ptr<Entry> entry = ResultCellCommons::entryOfCell(rows->entryViewAtIndex(i)))
            entries.append(entry);
    }
    return MapEntryUtils::makeAnnotationsForEntries(entries);
}
