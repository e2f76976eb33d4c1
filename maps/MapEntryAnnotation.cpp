/*
 * Builds a pin from a MapEntry and keeps the whole MapEntry as user data, so entry() can return
 * it.
 */
#include "MapEntryAnnotation.h"

namespace {

const QString kMarkerImage = QStringLiteral("icon_flag_pointer_blue.png");

} // namespace

MapEntryAnnotation::MapEntryAnnotation(const MapEntry& mapEntry)
    : mapkit::Annotation(mapEntry.mapId(), kGroup) {
    setTitle(mapEntry.title());
    setSubtitle(mapEntry.subtitle());
    setPosition(mapEntry.mapKitCoordinate());
    setUserData(QVariant::fromValue(mapEntry));
    const bool hasCustomImage = !mapEntry.customImage().isNull();
    // Either image stands with its bottom centre on the position.
    setImage(hasCustomImage ? mapEntry.customImage() : ui::Image::named(kMarkerImage), kBottomCentre);
    setCalloutDisabled(hasCustomImage);
}
