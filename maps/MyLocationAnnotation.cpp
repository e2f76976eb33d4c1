/*
 * Builds the own-position pin: blank title and subtitle, the dot image anchored at its middle, and
 * the callout turned off. The pin is then placed at the given position, and moveTo shifts it
 * later.
 */
#include "MyLocationAnnotation.h"

#include "platform/ui/Image.h"

namespace {

const QString kDotImage = QStringLiteral("icon_blue_ball.png");
// The middle of the 18-point dot.
const QPointF kDotAnchor(9, 9);

} // namespace

MyLocationAnnotation::MyLocationAnnotation(const QGeoCoordinate& location)
    : mapkit::Annotation(kIdentity, kGroup) {
    setTitle(QString(""));
    setSubtitle(QString(""));
    setImage(ui::Image::named(kDotImage), QPointF(0.5, 0.5));
    setImageAnchor(kDotAnchor);
    setCalloutDisabled(true);
    moveTo(location);
}

void MyLocationAnnotation::moveTo(const QGeoCoordinate& location) {
    // Only latitude and longitude carry over; any altitude is dropped.
    setPosition(mapkit::Coordinate{location.latitude(), location.longitude()});
}
