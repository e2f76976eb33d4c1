#pragma once

// The own-position pin: a blue dot in the group "my-location" that never opens a callout.
// GUI thread only; shared like every pin.

#include <QGeoCoordinate>

#include "platform/mapkit/Annotation.h"

class MyLocationAnnotation : public mapkit::Annotation {
    Q_OBJECT

public:
    static inline const QString kIdentity = QStringLiteral("my-location");
    static inline const QString kGroup = QStringLiteral("my-location");

    explicit MyLocationAnnotation(const QGeoCoordinate& location);

    void moveTo(const QGeoCoordinate& location);
};
