/*
 * Plans one route at a time through the map kit's planner and reverse geocoder, both of which call
 * back here. planRouteFrom marks a plan in progress, reports the start, asks for the route and one
 * end's name, and places new flags. The plan ends through either routePlannerDidFind or
 * routePlannerDidFail. The geocoder's reply titles the flag chosen by m_lookupGeoToPoint. Once
 * m_map is cleared, every step that touches the map is skipped.
 */
#include "DirectionsRoutePlanner.h"

#include <QFontMetricsF>

#include "app/style/FontFactory.h"
#include "maps/BoundingBoxPadding.h"
#include "maps/Directions.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Strings.h"
#include "platform/mapkit/MapCamera.h"

namespace {

const QColor kRouteColor = QColor::fromRgbF(1, 0, 0, 0.8);
constexpr qreal kRouteLineWidth = 3;
constexpr double kCalloutTitleFontSize = 17;

} // namespace

// The planner and geocoder are children of this object and use it as their delegate, so their
// replies come back here.
DirectionsRoutePlanner::DirectionsRoutePlanner(mapkit::MapView* map, DirectionsManagerDelegate* delegate,
                                               QObject* parent)
    : QObject(parent)
    , m_map(map)
    , m_delegate(delegate)
    , m_routePlanner(new mapkit::RoutePlanner(this, this))
    , m_reverseGeocoder(new mapkit::ReverseGeocoder(this, this)) {
    m_map->setDelegate(this);
}

void DirectionsRoutePlanner::planRouteFrom(const DirectionsPoint& from, const DirectionsPoint& to,
                                           bool initial, bool geocodeTo) {
    // A request made while a plan is in progress is dropped, not queued.
    if (!notPlanning()) {
        return;
    }
    m_routePlanningInProgress = true;
    if (DirectionsManagerDelegate* delegate = m_delegate.get()) {
        delegate->directionsManagerDidStartRouteUpdate(initial);
    }
    m_routePlanner->planRoute(from.waCoordinate(), to.waCoordinate());
    // Set before the geocode request so that its reply names the right flag.
    m_lookupGeoToPoint = geocodeTo;
    m_reverseGeocoder->reverseGeocode(geocodeTo ? to.waCoordinate() : from.waCoordinate());
    placeFlags(from, to);
}

void DirectionsRoutePlanner::stopLocationServices() {
    // Later drawing, zooming, flag placement and callout moves skip the map. The flags are still
    // created.
    m_map = nullptr;
}

void DirectionsRoutePlanner::placeFlags(const DirectionsPoint& from, const DirectionsPoint& to) {
    m_start = std::make_shared<DirectionsPointAnnotation>(DirectionsPointAnnotation::End::Start, from);
    m_end = std::make_shared<DirectionsPointAnnotation>(DirectionsPointAnnotation::End::Destination, to);
    if (m_map) {
        // Removing the whole group drops the previous plan's flags before the new ones are added.
        m_map->removeAnnotationGroup(DirectionsPointAnnotation::kGroup);
        m_map->addAnnotation(m_start);
        m_map->addAnnotation(m_end);
    }
    // New flags start with their callouts closed.
    m_start->hideCallout();
    m_end->hideCallout();
}

void DirectionsRoutePlanner::routePlannerDidFindRoute(mapkit::RoutePlanner* planner,
                                                      const QVariantMap& route) {
    const Directions directions(route);
    if (!isDrawable(directions)) {
        // A route that cannot be drawn takes the failure path, which clears the in-progress flag
        // and reports a failure.
        routePlannerDidFail(planner,
                            foundation::Error(QStringLiteral("DirectionsRoutePlanner"), 0,
                                              {{QStringLiteral("NSLocalizedDescription"),
                                                QStringLiteral("The route has no box or no line.")}}));
        return;
    }
    m_routePlanningInProgress = false;
    if (DirectionsManagerDelegate* delegate = m_delegate.get()) {
        delegate->directionsManagerDidEndRouteUpdateWithRoute(route);
    }
    // Zooms only to the first route found. Later plans keep whatever view the user has.
    if (m_lastRoute.isEmpty() && m_map) {
        m_map->zoomTo(BoundingBoxPadding::copyWithPadding(directions.box(), kRouteBoxPadding));
    }
    m_lastRoute = route;
    drawRoute(directions.coordinates());
}

// A reply without its box or its line would put the route at (0, 0).
bool DirectionsRoutePlanner::isDrawable(const Directions& directions) {
    // A reply without its box leaves the default box, which compares equal here.
    return directions.box() != mapkit::BoundingBox{} && !directions.coordinates().isEmpty();
}

void DirectionsRoutePlanner::drawRoute(const QList<mapkit::Coordinate>& coordinates) {
    if (!m_map) {
        return;
    }
    // Removing the old line first leaves only one route line on the map.
    m_map->removeRoute();
    m_map->addPolyline(mapkit::Polyline{.type = mapkit::Polyline::kRouteType,
                                        .coordinates = coordinates,
                                        .color = kRouteColor,
                                        .lineWidth = kRouteLineWidth,
                                        .smoothing = true});
}

void DirectionsRoutePlanner::routePlannerDidFail(mapkit::RoutePlanner*, const foundation::Error& error) {
    // Cleared first so that a new plan can start even if the delegate is gone.
    m_routePlanningInProgress = false;
    foundation::Log::debug(foundation::Format::fill(QStringLiteral("Failed finding route with error: %@"),
                                                    {error.localizedDescription()}));
    if (DirectionsManagerDelegate* delegate = m_delegate.get()) {
        delegate->directionsManagerFailedRouteUpdate();
    }
}

void DirectionsRoutePlanner::reverseGeocoderDidFinish(mapkit::ReverseGeocoder*, const QVariantMap& reply) {
    const std::optional<ReverseGeocodeResult> result = ReverseGeocodeResult::resultFromDictionary(reply);
    if (DirectionsManagerDelegate* delegate = m_delegate.get()) {
        if (m_lookupGeoToPoint) {
            delegate->didFindReverseGeoResultForStopPoint(result);
        } else {
            delegate->didFindReverseGeoResultForStartPoint(result);
        }
    }
    // Without a result, or with an empty name, the flag reads as the own position.
    nameGeocodedFlag(result && !result->name().isEmpty() ? result->name()
                                                         : DirectionsPoint::ownPositionName());
}

void DirectionsRoutePlanner::reverseGeocoderDidFail(mapkit::ReverseGeocoder*, const foundation::Error&) {
    nameGeocodedFlag(DirectionsPoint::ownPositionName());
}

const std::shared_ptr<DirectionsPointAnnotation>& DirectionsRoutePlanner::geocodedFlag() const {
    return m_lookupGeoToPoint ? m_end : m_start;
}

void DirectionsRoutePlanner::nameGeocodedFlag(const QString& name) {
    // The flag is null before the first plan, and then nothing is named.
    if (const auto& flag = geocodedFlag()) {
        flag->setTitle(name);
        flag->hideCallout();
    }
}

void DirectionsRoutePlanner::mapViewDidTapAnnotation(mapkit::MapView*,
                                                     const mapkit::AnnotationPtr& annotation) {
    annotation->toggleCallout();
    // Room is made only when the callout opens, not when it closes.
    if (annotation->isCalloutVisible()) {
        makeRoomForCallout(*annotation);
    }
}

// Moves the map so the opened callout, centred above the pin, lies inside the view.
void DirectionsRoutePlanner::makeRoomForCallout(const mapkit::Annotation& annotation) {
    if (!m_map) {
        return;
    }
    // Half the title's width is how far the centred callout reaches on each side of the pin. For
    // example, with a view 320 wide and halfTitle 60, a pin at x 20 gives dx 40 and a pin at x 300
    // gives dx -40.
    const QPointF pin = m_map->pointFor(annotation.position());
    const double width = m_map->bounds().width();
    const double halfTitle = QFontMetricsF(FontFactory::font_OpenSansRegularWithSize(kCalloutTitleFontSize))
                                 .horizontalAdvance(annotation.title()) /
                             2;
    double dx = 0;
    if (pin.x() < halfTitle) {
        dx = halfTitle - pin.x();
    } else if (pin.x() > width - halfTitle) {
        dx = width - pin.x() - halfTitle;
    }
    // A pin 50 from the top gives dy 70, which makes 120 points of room above it.
    const double dy = pin.y() < kCalloutRoomAbove ? kCalloutRoomAbove - pin.y() : 0;
    const mapkit::MapCamera camera(m_map->center(), m_map->zoomLevel(), m_map->bounds().size());
    // Dragging the camera by (dx, dy) gives the new centre, which the map moves to with animation.
    m_map->centerOn(camera.dragged(QPointF(0, 0), QPointF(dx, dy)).center(), true);
}
