/*
 * Drives one map view for the screens. The constructor makes the view in the container, spans it
 * and hooks foreground and background notices. The display calls add pins to the "marker" group
 * and then zoom or span, and the map's taps come back through the delegate methods. m_panning, set
 * by a user move and cleared by displayEntry and displayEntries, stops automatic spanning in
 * between. A location start makes this the location delegate, and the fix callback stops the
 * location manager again; a fix shows the own-position pin only when every entry pin is near it.
 */
#include "MapManager.h"

#include <algorithm>

#include "client/location/LocationManager.h"
#include "maps/BoundingBoxPadding.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/location/GeoDistance.h"
#include "platform/mapkit/BoxGeometry.h"
#include "platform/ui/Application.h"

using mapkit::AnnotationPtr;
using mapkit::BoundingBox;
using mapkit::Coordinate;

namespace {

const mapkit::MapContext kStartContext{MapManager::kMapTypeVector, Coordinate{59.913936, 10.752258}, 6.0};
// The fallback that respanMapViewToAnnotationsOrNorway zooms to when the map has no pin.
const BoundingBox kCountryBox{Coordinate{57.95745473520921, 2.7002334594726514},
                              Coordinate{71.44117085172384, 31.36596679687499}};
// Around the one pin of a mini map.
constexpr double kMiniMapHalfSpanDegrees = 0.002;
// Around a pin on a map whose lower part a panel covers: more room below than above.
constexpr double kTopMapDegreesSouth = 0.3;
constexpr double kTopMapDegreesNorth = 0.12;
constexpr double kTopMapDegreesEastWest = 0.3;

// Reverses mapKitCoordinate: X is read back as latitude and Y as longitude.
QGeoCoordinate geoCoordinate(const Coordinate& coordinate) {
    return QGeoCoordinate(coordinate.x, coordinate.y);
}

// Covers every pin on the map, the own-position pin included, not only the entry group.
std::optional<BoundingBox> boxAroundAnnotations(const mapkit::MapView* map) {
    QList<Coordinate> positions;
    for (const AnnotationPtr& annotation : map->annotations())
        positions.append(annotation->position());
    return mapkit::BoxGeometry::boxAround(positions);
}

} // namespace

MapManager::MapManager(ui::View* parentView, MapManagerDelegate* delegate, QObject* parent)
    : QObject(parent)
    , m_parentView(parentView)
    , m_map(createMapViewInContainer(parentView))
    , m_delegate(delegate) {
    // Set first so the map's callbacks reach this manager from the start.
    m_map->setDelegate(this);
    // A new map has no pins yet, so this zooms to the country box with the margin.
    respanMapViewToAnnotationsOrNorway(m_map);
    auto& center = foundation::NotificationCenter::defaultCenter();
    // Both observers capture this, which is why the destructor removes them first.
    center.addObserver(this, ui::kApplicationDidBecomeActiveNotification,
                       [this](const QVariantMap&) { didBecomeActive(); });
    center.addObserver(this, ui::kApplicationDidEnterBackgroundNotification,
                       [this](const QVariantMap&) { didBecomeInactive(); });
}

MapManager::~MapManager() {
    foundation::NotificationCenter::defaultCenter().removeObserver(this);
    // m_map is a guarded pointer: null when the map view was destroyed elsewhere, and then nothing
    // is left to tear down.
    if (!m_map)
        return;
    // Tracking, delegate and route are dropped before the delete, so the map view sends no more
    // callbacks to this manager while it goes.
    m_map->stopTrackingCurrentLocation();
    m_map->setDelegate(nullptr);
    m_map->removeRoute();
    // The container outlives the manager; a map view left there would pile up under the next one.
    delete m_map;
}

mapkit::MapView* MapManager::createMapViewInContainer(ui::View* container) {
    mapkit::MapView* map = mapkit::MapView::createInContainer(container, kCustomerId);
    map->setMapContext(kStartContext);
    map->setTileSource(kTileSource);
    map->setMapStyle(kMapTypeVector);
    return map;
}

void MapManager::respanMapViewToAnnotationsOrNorway(mapkit::MapView* map) {
    // value_or picks kCountryBox when no pin gave a box; kMarginFactor 0.2 then widens whichever
    // box was chosen.
    const BoundingBox box = boxAroundAnnotations(map).value_or(kCountryBox);
    map->zoomTo(BoundingBoxPadding::copyWithPadding(box, kMarginFactor));
}

void MapManager::displayEntry(const MapEntry& mapEntry) {
    const std::shared_ptr<MapEntryAnnotation> annotation = addEntryAnnotation(mapEntry);
    // Cleared first because ensureMapSpansAnnotations returns at once while m_panning is set;
    // force makes it zoom even when every pin is already in view.
    m_panning = false;
    ensureMapSpansAnnotations(true);
    showCalloutIfHasTitle(annotation);
}

void MapManager::displayEntryInMiniMap(const MapEntry& mapEntry) {
    displayEntry(mapEntry);
    const QGeoCoordinate position = mapEntry.coordinate();
    // Replaces the zoom displayEntry made: a pin at latitude 60.000 gets a box from 59.998 to
    // 60.002, and the same 0.004 degrees across in longitude.
    m_map->zoomTo(Coordinate{position.latitude() - kMiniMapHalfSpanDegrees,
                             position.longitude() - kMiniMapHalfSpanDegrees},
                  Coordinate{position.latitude() + kMiniMapHalfSpanDegrees,
                             position.longitude() + kMiniMapHalfSpanDegrees});
}

void MapManager::displayEntries(const QList<MapEntry>& mapEntries) {
    // Only the entry group goes, so the own-position pin survives a new result list.
    removeAllAnnotations();
    for (const MapEntry& mapEntry : mapEntries)
        addEntryAnnotation(mapEntry)->hideCallout();
    m_panning = false;
    // Spans all pins, the own-position pin included, or the country when the map has none.
    respanMapViewToAnnotationsOrNorway(m_map);
}

void MapManager::removeAllAnnotations() {
    m_map->removeAnnotationGroup(MapEntryAnnotation::kGroup);
}

void MapManager::spanAndCloseAnnotations() {
    // Every pin's callout, the own-position pin's too, is closed before the respan.
    for (const AnnotationPtr& annotation : m_map->annotations())
        annotation->hideCallout();
    respanMapViewToAnnotationsOrNorway(m_map);
}

AnnotationPtr MapManager::findEntryAnnotationWithId(const QString& mapId) const {
    // Pins are identified by MapEntry::mapId, the identity each MapEntryAnnotation is made with; a
    // null pointer comes back when none matches.
    return m_map->findAnnotation(mapId);
}

void MapManager::focusTopMapOnAnnotation(const AnnotationPtr& annotation) {
    if (!annotation)
        return;
    const Coordinate position = annotation->position();
    // Position X is latitude: a pin at 60 gets a view from 59.7 to 60.12, so it sits 0.3 of 0.42,
    // about 71%, up from the bottom edge, with 0.3 degrees on each side east and west.
    m_map->zoomTo(Coordinate{position.x - kTopMapDegreesSouth, position.y - kTopMapDegreesEastWest},
                  Coordinate{position.x + kTopMapDegreesNorth, position.y + kTopMapDegreesEastWest});
    // Not centred, since centring would undo that placement.
    showSingleCallout(annotation, false);
}

void MapManager::focusOnAnnotation(const AnnotationPtr& annotation, double zoomLevel) {
    if (!annotation)
        return;
    // The callout and the animated centring come before the animated change of zoom level.
    showSingleCallout(annotation, true);
    m_map->setZoomLevel(zoomLevel, true);
}

void MapManager::focusOnMyLocation() {
    // Does nothing before the first accepted fix has made the own-position pin.
    if (m_myLocation)
        focusOnAnnotation(m_myLocation, kMyLocationZoomLevel);
}

void MapManager::showSingleCallout(const AnnotationPtr& annotation, bool center) {
    if (!annotation)
        return;
    // Pins are compared as shared pointers, so only the very same pin object keeps its callout.
    for (const AnnotationPtr& other : m_map->annotations()) {
        if (other != annotation)
            other->hideCallout();
    }
    annotation->showCallout();
    if (center)
        m_map->centerOn(annotation->position(), true);
}

void MapManager::showCalloutIfHasTitle(const std::shared_ptr<MapEntryAnnotation>& annotation) {
    const MapEntry mapEntry = annotation->entry();
    // isEmpty is also true for null texts, so a pin with neither line stays closed.
    if (mapEntry.title().isEmpty() && mapEntry.subtitle().isEmpty())
        annotation->hideCallout();
    else
        showSingleCallout(annotation, true);
}

void MapManager::ensureMapSpansAnnotations(bool force) {
    // A user move keeps the map where the user put it until a display call clears the flag.
    if (m_panning)
        return;
    const std::optional<BoundingBox> box = createBoundingBoxThatSpansAnnotationsWithPadding(kMarginFactor);
    if (!box)
        return;
    // Without force, a map that already shows every pin, own-position pin included, is left alone.
    if (!force && !hasAnnotationOutsideView())
        return;
    m_map->zoomTo(*box);
    // Set after zoomTo, so this level rather than the box's is the one that stays.
    m_map->setZoomLevel(kSingleEntryZoomLevel, false);
}

std::optional<BoundingBox> MapManager::createBoundingBoxThatSpansAnnotationsWithPadding(double factor) const {
    const std::optional<BoundingBox> box = boxAroundAnnotations(m_map);
    if (!box)
        return std::nullopt;
    return BoundingBoxPadding::copyWithPadding(*box, factor);
}

void MapManager::setMapTypeVector() {
    m_map->setMapStyle(kMapTypeVector);
}

void MapManager::setMapTypePhoto() {
    m_map->setMapStyle(kMapTypePhoto);
}

void MapManager::setMapTypeHybrid() {
    m_map->setMapStyle(kMapTypeHybrid);
}

void MapManager::startLocationUpdates() {
    // The wish is kept so that a return to the foreground can restart the fix.
    m_wantsLocation = true;
    startLocationManager();
}

void MapManager::stopLocationUpdates() {
    m_wantsLocation = false;
    stopLocationManager();
}

void MapManager::startLocationManager() {
    LocationManager* locationManager = LocationManager::sharedLocationManager();
    locationManager->start();
    // The shared location manager reports to this manager from now on; the fix callback stops it
    // again.
    locationManager->setDelegate(this);
}

void MapManager::stopLocationManager() {
    LocationManager* locationManager = LocationManager::sharedLocationManager();
    locationManager->stop();
    // Clearing the delegate keeps later fixes away from this manager.
    locationManager->setDelegate(nullptr);
}

void MapManager::mapViewDidTapAnnotation(mapkit::MapView*, const AnnotationPtr& annotation) {
    // Only entry pins react; taps on the own-position pin are ignored.
    if (annotation->group() != MapEntryAnnotation::kGroup)
        return;
    std::optional<bool> center;
    // Without a delegate the pin is centred; a delegate can answer false to keep the map still.
    if (MapManagerDelegate* delegate = m_delegate.get())
        center = delegate->mapManagerShouldCenterAnnotationInMap(this);
    showSingleCallout(annotation, center.value_or(true));
}

void MapManager::mapViewDidTapAnnotationView(mapkit::MapView*, const AnnotationPtr& annotation) {
    // Toggles, so a second tap on the marker closes the callout again.
    if (annotation->group() == MapEntryAnnotation::kGroup)
        annotation->toggleCallout();
}

void MapManager::mapViewDidTapCalloutInfo(mapkit::MapView*, const AnnotationPtr& annotation) {
    // The information button of a pin that is not an entry pin, and any tap while there is no
    // delegate, leads nowhere.
    const auto entryAnnotation = std::dynamic_pointer_cast<MapEntryAnnotation>(annotation);
    MapManagerDelegate* delegate = m_delegate.get();
    if (entryAnnotation && delegate)
        delegate->mapManager(this, entryAnnotation->entry());
}

void MapManager::mapViewWasMovedByUser(mapkit::MapView*) {
    // Stops ensureMapSpansAnnotations until displayEntry or displayEntries clears the flag.
    m_panning = true;
}

void MapManager::locationManager(LocationManager*, const QGeoPositionInfo& location,
                                 const QGeoPositionInfo&) {
    // A fix farther than 10 km from any entry pin is dropped without telling the delegate; with no
    // entry pins every fix counts as near.
    if (isNearEntries(location.coordinate())) {
        showMyLocation(location.coordinate());
        if (MapManagerDelegate* delegate = m_delegate.get())
            delegate->mapManagerGotMyLocation(this);
    }
    // Stopped after each fix, accepted or not, so one start gives one fix.
    stopLocationManager();
}

void MapManager::locationManager(LocationManager*, const foundation::Error& error) {
    // Only logged: the location manager is not stopped and the delegate is not told.
    foundation::Log::debug(foundation::Format::fill(QStringLiteral("Location managed failed: %@"),
                                                    {error.localizedDescription()}));
}

void MapManager::didBecomeActive() {
    // Restarts the fix on return to the foreground only when the owner asked for the position.
    if (m_wantsLocation)
        startLocationUpdates();
}

void MapManager::didBecomeInactive() {
    if (m_wantsLocation)
        stopLocationUpdates();
}

std::shared_ptr<MapEntryAnnotation> MapManager::addEntryAnnotation(const MapEntry& mapEntry) {
    // The pin takes mapId as its identity, so two MapEntry values with the same texts and rounded
    // position get the same identity.
    auto annotation = std::make_shared<MapEntryAnnotation>(mapEntry);
    m_map->addAnnotation(annotation);
    return annotation;
}

bool MapManager::hasAnnotationOutsideView() const {
    const BoundingBox visible = m_map->boundingBox();
    const QList<AnnotationPtr> annotations = m_map->annotations();
    return std::any_of(annotations.cbegin(), annotations.cend(), [&](const AnnotationPtr& pin) {
        return !mapkit::BoxGeometry::contains(visible, pin->position());
    });
}

bool MapManager::isNearEntries(const QGeoCoordinate& fix) const {
    const QList<AnnotationPtr> entryPins = m_map->annotationsInGroup(MapEntryAnnotation::kGroup);
    // none_of over pins farther than kGreatestFixDistanceMetres: with an entry pin 12 km from the
    // fix the answer is false; with no entry pins it is true.
    return std::none_of(entryPins.cbegin(), entryPins.cend(), [&](const AnnotationPtr& pin) {
        return location::GeoDistance::metres(geoCoordinate(pin->position()), fix) >
               kGreatestFixDistanceMetres;
    });
}

void MapManager::showMyLocation(const QGeoCoordinate& fix) {
    // Once the pin exists, later fixes only move it.
    if (m_myLocation) {
        m_myLocation->moveTo(fix);
        return;
    }
    m_myLocation = std::make_shared<MyLocationAnnotation>(fix);
    // Entry pins are taken off and, with the rest of the former list, added back after the
    // own-position pin, so it comes first in the map's pin order.
    const QList<AnnotationPtr> before = m_map->annotations();
    m_map->removeAnnotationGroup(MapEntryAnnotation::kGroup);
    m_map->addAnnotation(m_myLocation);
    m_map->addAnnotations(before);
}
