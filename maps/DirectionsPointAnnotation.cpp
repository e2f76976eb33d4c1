#include "DirectionsPointAnnotation.h"

#include "platform/ui/Image.h"

namespace {

const QString kStartImage = QStringLiteral("icon_flag_pointer_green_a.png");
const QString kDestinationImage = QStringLiteral("icon_flag_pointer_red_b.png");

} // namespace

DirectionsPointAnnotation::DirectionsPointAnnotation(End end, const DirectionsPoint& point)
    : mapkit::Annotation(end == End::Start ? kStartIdentity : kDestinationIdentity, kGroup) {
    setTitle(point.name());
    setSubtitle(QString(""));
    setPosition(point.waCoordinate());
    setImage(ui::Image::named(end == End::Start ? kStartImage : kDestinationImage), kBottomCentre);
    // A flag's callout only names the end; there is nothing more to open.
    setHasInfoButton(false);
}
