/*
 * Builds the route map inside the screen's map area and owns a location source, a route planner
 * and two buttons over the map. Location fixes move the own-position end and its mark, and trigger
 * a plan while no route has been found yet. The toggle button switches the own position between a
 * fixed centred image and a map annotation; panning the map ends that following. Application and
 * authorization notifications start, stop or clear the location handling, and
 * stopLocationServices, called by the destructor, tears it all down.
 */
#include "DirectionsManager.h"

#include "client/location/LocationManager.h"
#include "maps/MapManager.h"
#include "maps/MapPanGestureRecognizer.h"
#include "maps/MapUtils.h"
#include "maps/OwnPositionCheck.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/location/Authorization.h"
#include "platform/ui/Application.h"
#include "platform/ui/Image.h"

namespace {

// The toggle images show whether the map follows the own position; only the refresh button has a
// highlighted image.
const QString kToggleOffImage = QStringLiteral("button_location_toggle_off.png");
const QString kToggleOnImage = QStringLiteral("button_location_toggle_on.png");
const QString kRefreshImage = QStringLiteral("button-map-refresh-off.png");
const QString kRefreshHighlightedImage = QStringLiteral("button-map-refresh-on.png");
// Every fix counts, as precise as the device gives it.
constexpr double kNoDistanceFilter = 0;
constexpr double kBestAccuracyMetres = 0;
// From the bottom of the map area to the buttons' top.
constexpr double kButtonBottomOffset = 43;

// Makes a square kButtonSize button at the origin for layoutUserPosition to move later; the
// highlighted image is set only when one is given.
ui::Button* mapButton(const QString& image, const QString& highlightedImage = {}) {
    auto* button =
        new ui::Button(QRectF(0, 0, DirectionsManager::kButtonSize, DirectionsManager::kButtonSize));
    button->setImage(ui::Image::named(image));
    if (!highlightedImage.isEmpty())
        button->setImage(ui::Image::named(highlightedImage), ui::Control::Highlighted);
    return button;
}

} // namespace

// Members are initialized in declaration order, and the planner needs m_map to be made before it.
DirectionsManager::DirectionsManager(ui::View* mapContainer, DirectionsManagerDelegate* delegate,
                                     const DirectionsPoint& destination,
                                     const std::optional<DirectionsPoint>& start, QObject* parent)
    : QObject(parent)
    , m_mapContainer(mapContainer)
    , m_map(MapManager::createMapViewInContainer(mapContainer))
    , m_routePlanner(new DirectionsRoutePlanner(m_map, delegate, this))
    , m_delegate(delegate)
    , m_from(start)
    , m_destination(destination)
    , m_followsOwnPosition(!start)
    , m_locationManager(new location::LocationService(this)) {
    auto* panRecognizer = new MapPanGestureRecognizer;
    // Touching the map to pan stops following the own position.
    panRecognizer->setTouchesBeganCallback([this] { cancelUserTracking(); });
    m_map->addGestureRecognizer(panRecognizer);
    m_locationManager->setDistanceFilter(kNoDistanceFilter);
    m_locationManager->setDesiredAccuracy(kBestAccuracyMetres);
    connect(m_locationManager, &location::LocationService::locationUpdated, this,
            [this](const QGeoPositionInfo& location) { locationUpdated(location); });
    observeApplication();
    // The delegate is weak; when present it hears at once that the first plan has started, which
    // lets the screen prepare its waiting alert.
    if (DirectionsManagerDelegate* screen = m_delegate.get())
        screen->directionsManagerDidStartRouteUpdate(true);
    // Hidden until following begins; then it marks the own position at the map area's centre.
    m_centeredUserView = new ui::ImageView(ui::Image::named(MapUtils::kOwnPositionImage));
    m_centeredUserView->sizeToFit();
    m_centeredUserView->setHidden(true);
    mapContainer->addSubview(m_centeredUserView);
    addMapButtons();
}

// Tear-down comes first so no fix or notification reaches the views; QPointer turns an
// already-deleted view into null, and deleting null does nothing.
DirectionsManager::~DirectionsManager() {
    stopLocationServices();
    for (ui::View* view :
         {static_cast<ui::View*>(m_centeredUserView), static_cast<ui::View*>(m_mapToggleButton),
          static_cast<ui::View*>(m_updateRouteButton)})
        delete view;
}

void DirectionsManager::addMapButtons() {
    m_mapToggleButton = mapButton(kToggleOffImage);
    m_mapToggleButton->addTarget(ui::Control::Event::TouchUpInside, this,
                                 [this] { mapToggleButtonTouched(); });
    m_mapContainer->addSubview(m_mapToggleButton);
    m_updateRouteButton = mapButton(kRefreshImage, kRefreshHighlightedImage);
    m_updateRouteButton->addTarget(ui::Control::Event::TouchUpInside, this,
                                   [this] { updateRouteButtonTouched(); });
    m_mapContainer->addSubview(m_updateRouteButton);
}

void DirectionsManager::observeApplication() {
    auto& center = foundation::NotificationCenter::defaultCenter();
    // Becoming active restarts fixes and entering the background stops them.
    center.addObserver(this, ui::kApplicationDidBecomeActiveNotification,
                       [this](const QVariantMap&) { startLocationUpdates(); });
    center.addObserver(this, ui::kApplicationDidEnterBackgroundNotification,
                       [this](const QVariantMap&) { stopLocationUpdates(); });
    center.addObserver(this, location::kAuthorizationDidChangeNotification,
                       [this](const QVariantMap&) { forgetOwnPositionUnlessAllowed(); });
}

// The last fix goes with the mark: once the position is allowed again, the next fix shows where the
// user is then.
void DirectionsManager::forgetOwnPositionUnlessAllowed() {
    // With permission the mark and the last fix stay.
    if (LocationManager::isAuthorized())
        return;
    cancelUserTracking();
    // Removed after cancelUserTracking, which puts the mark back on the map.
    if (m_myLocation && m_map)
        m_map->removeAnnotation(m_myLocation);
    m_myLocation.reset();
}

void DirectionsManager::runPlan() {
    planRoute(true);
}

bool DirectionsManager::invertRoute() {
    // Needs the planner idle and the ends allowed; the refusal check runs only once the planner is
    // idle.
    if (!m_routePlanner->notPlanning() || !OwnPositionCheck::allowsRouteBetween(m_from, m_destination))
        return false;
    // The flag records which end the own position now occupies, so later fixes move that end.
    m_routeIsInverted = !m_routeIsInverted;
    std::swap(m_from, m_destination);
    planRoute(false);
    return true;
}

void DirectionsManager::updateRouteButtonTouched() {
    planRoute(false);
}

void DirectionsManager::planRoute(bool initial) {
    // Returns without planning when the ends are refused or either end is still missing, as before
    // the first fix.
    if (!OwnPositionCheck::allowsRouteBetween(m_from, m_destination) || !m_from || !m_destination)
        return;
    m_routePlanner->planRouteFrom(*m_from, *m_destination, initial, m_routeIsInverted);
}

void DirectionsManager::startLocationUpdates() {
    m_locationManager->startUpdatingLocation();
}

void DirectionsManager::stopLocationUpdates() {
    m_locationManager->stopUpdatingLocation();
}

void DirectionsManager::stopLocationServices() {
    // Observers go first so no notification restarts fixes during tear-down.
    foundation::NotificationCenter::defaultCenter().removeObserver(this);
    stopLocationUpdates();
    // Disconnected so later fix signals no longer reach this object.
    disconnect(m_locationManager, nullptr, this, nullptr);
    m_routePlanner->stopLocationServices();
    if (m_map) {
        // The route is removed before the map view is deleted; QPointer then reads null, so later
        // map calls are skipped.
        m_map->removeRoute();
        delete m_map;
    }
}

void DirectionsManager::locationUpdated(const QGeoPositionInfo& location) {
    updateMyLocation(location.coordinate());
    // Fixes plan only until the planner holds a route; after that they just move the end and the
    // mark.
    if (m_routePlanner->lastRoute().isEmpty())
        planRoute(true);
}

void DirectionsManager::updateMyLocation(const QGeoCoordinate& fix) {
    // The own-position end is m_from, or m_destination after a reversal; a chosen start is never
    // overwritten.
    if (m_followsOwnPosition)
        (m_routeIsInverted ? m_destination : m_from) = DirectionsPoint(fix);
    if (!m_map)
        return;
    // An existing mark is taken off the map before it moves; the first fix creates it.
    if (m_myLocation) {
        m_map->removeAnnotation(m_myLocation);
        m_myLocation->moveTo(fix);
    } else {
        m_myLocation = std::make_shared<MyLocationAnnotation>(fix);
    }
    // While following, the map centres on the fix and the centred image stands for the mark, so
    // the annotation stays off.
    if (m_trackingUserLocation)
        m_map->centerOn(m_myLocation->position(), true);
    else
        m_map->addAnnotation(m_myLocation);
}

void DirectionsManager::layoutUserPosition(const QRectF& mapArea) {
    // A 320 by 400 area puts the centred image at (160, 200), the tops of both buttons at 357, the
    // toggle at x 10 and the refresh button at x 53.
    m_centeredUserView->setCenter(QPointF(mapArea.width() / 2, mapArea.height() / 2));
    const double top = mapArea.height() - kButtonBottomOffset;
    m_mapToggleButton->setFrame(QRectF(kButtonMargin, top, kButtonSize, kButtonSize));
    m_updateRouteButton->setFrame(
        QRectF(m_mapToggleButton->frame().width() + 2 * kButtonMargin, top, kButtonSize, kButtonSize));
}

void DirectionsManager::setMapFrame(const QRectF& frame, bool respan) {
    if (!m_map)
        return;
    m_map->setFrame(frame);
    if (respan)
        MapManager::respanMapViewToAnnotationsOrNorway(m_map);
}

void DirectionsManager::setMapModeVector() {
    if (m_map)
        m_map->setMapStyle(MapManager::kMapTypeVector);
}

void DirectionsManager::setMapModeAerial() {
    if (m_map)
        m_map->setMapStyle(MapManager::kMapTypePhoto);
}

void DirectionsManager::setMapModeHybrid() {
    if (m_map)
        m_map->setMapStyle(MapManager::kMapTypeHybrid);
}

void DirectionsManager::mapToggleButtonTouched() {
    toggleUserTracking();
    // The image follows the resulting state, which is unchanged when the position check refused.
    showToggleImage();
}

void DirectionsManager::toggleUserTracking() {
    if (m_trackingUserLocation) {
        cancelUserTracking();
        return;
    }
    if (!OwnPositionCheck::allowsOwnPosition())
        return;
    m_trackingUserLocation = true;
    m_centeredUserView->setHidden(false);
    if (m_myLocation && m_map) {
        // The annotation comes off while following because the centred image marks the position.
        m_map->removeAnnotation(m_myLocation);
        m_map->centerOn(m_myLocation->position(), true);
    }
}

void DirectionsManager::cancelUserTracking() {
    if (!m_trackingUserLocation)
        return;
    m_trackingUserLocation = false;
    m_centeredUserView->setHidden(true);
    if (m_myLocation && m_map)
        m_map->addAnnotation(m_myLocation);
    // Updated here too because panning cancels without passing through mapToggleButtonTouched.
    showToggleImage();
}

void DirectionsManager::showToggleImage() {
    m_mapToggleButton->setImage(ui::Image::named(m_trackingUserLocation ? kToggleOnImage : kToggleOffImage));
}
