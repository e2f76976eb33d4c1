#pragma once

// The pin of one MapEntry: identified by its mapId, in the group "marker", with the entry marker
// (or the MapEntry's own image, which also disables the callout) standing on its position.
// GUI thread only; shared like every pin.

#include "maps/MapEntry.h"
#include "platform/mapkit/Annotation.h"

class MapEntryAnnotation : public mapkit::Annotation {
    Q_OBJECT

public:
    static inline const QString kGroup = QStringLiteral("marker");

    explicit MapEntryAnnotation(const MapEntry& mapEntry);

    // The MapEntry the pin was made from (its user data).
    MapEntry entry() const { return userData().value<MapEntry>(); }
};
