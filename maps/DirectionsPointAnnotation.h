#pragma once

// The flag pin of a route end: a green "A" flag at the start or a red "B" flag at the
// destination, in the group "directions-point", titled with the point's name and standing on its
// position. GUI thread only; shared like every pin.

#include "maps/DirectionsPoint.h"
#include "platform/mapkit/Annotation.h"

class DirectionsPointAnnotation : public mapkit::Annotation {
    Q_OBJECT

public:
    enum class End { Start, Destination };

    static inline const QString kGroup = QStringLiteral("directions-point");
    static inline const QString kStartIdentity = QStringLiteral("start");
    static inline const QString kDestinationIdentity = QStringLiteral("destination");

    DirectionsPointAnnotation(End end, const DirectionsPoint& point);
};
