#pragma once

// The one front through which the screens show directory entries on a map: makes the map view in
// a container, puts entry pins and the own-position pin on it, keeps one callout open at a time,
// zooms and spans by fixed rules, switches the map style and tells its delegate about taps on a
// callout's information button and a found own position. GUI thread only. Owned by the screen
// that shows the map; the map view lives in the container while the manager does and goes with
// the manager; the delegate is not owned.

#include <optional>

#include <QGeoCoordinate>
#include <QObject>
#include <QPointer>

#include "client/location/LocationManagerDelegate.h"
#include "maps/MapEntry.h"
#include "maps/MapEntryAnnotation.h"
#include "maps/MapManagerDelegate.h"
#include "maps/MyLocationAnnotation.h"
#include "platform/mapkit/MapView.h"
#include "platform/mapkit/MapViewDelegate.h"
#include "platform/ui/WeakDelegate.h"

class MapManager : public QObject, public mapkit::MapViewDelegate, public LocationManagerDelegate {
    Q_OBJECT

public:
    static inline const QString kCustomerId = QStringLiteral("Wex-3604");
    static inline const QString kTileSource = QStringLiteral("5775");
    static constexpr double kMarginFactor = 0.2;
    static constexpr double kSingleEntryZoomLevel = 17;
    static constexpr double kFocusZoomLevel = 10;
    static constexpr double kMyLocationZoomLevel = 14.5;
    static constexpr double kGreatestFixDistanceMetres = 10000;
    static constexpr int kMapTypeVector = 0;
    static constexpr int kMapTypePhoto = 1;
    static constexpr int kMapTypeHybrid = 2;

    MapManager(ui::View* parentView, MapManagerDelegate* delegate, QObject* parent = nullptr);
    ~MapManager() override;

    // A map view filling the container, at the start context (vector style over Oslo at zoom
    // level 6) with the app's tile source.
    static mapkit::MapView* createMapViewInContainer(ui::View* container);
    // Zooms the map to show all its pins, or the whole country when it has none, with a margin.
    static void respanMapViewToAnnotationsOrNorway(mapkit::MapView* map);

    mapkit::MapView* map() const { return m_map; }
    ui::View* parentView() const { return m_parentView; }
    MapManagerDelegate* delegate() const { return m_delegate.get(); }
    const std::shared_ptr<MyLocationAnnotation>& myLocation() const { return m_myLocation; }
    // Set once the user moved the map; the display operations clear it.
    bool isPanning() const { return m_panning; }
    bool wantsLocation() const { return m_wantsLocation; }

    // Adds the pin, zooms in on it and opens its callout when it has a text.
    void displayEntry(const MapEntry& mapEntry);
    // As displayEntry, then shows a small square around the pin.
    void displayEntryInMiniMap(const MapEntry& mapEntry);
    // Replaces the entry pins with these, callouts closed, and spans the map.
    void displayEntries(const QList<MapEntry>& mapEntries);
    // Removes the entry pins; the own-position pin stays.
    void removeAllAnnotations();
    void spanAndCloseAnnotations();

    mapkit::AnnotationPtr findEntryAnnotationWithId(const QString& mapId) const;

    // The focus and callout operations do nothing for no pin (an identity that was not found).
    // Shows the pin near the top of a map that a panel covers below.
    void focusTopMapOnAnnotation(const mapkit::AnnotationPtr& annotation);
    void focusOnAnnotation(const mapkit::AnnotationPtr& annotation, double zoomLevel = kFocusZoomLevel);
    void focusOnMyLocation();
    // Closes every other callout and opens this pin's one (where it has one).
    void showSingleCallout(const mapkit::AnnotationPtr& annotation, bool center);
    void showCalloutIfHasTitle(const std::shared_ptr<MapEntryAnnotation>& annotation);

    // Unless the user moved the map: zooms to the pins and then to the single-entry zoom level;
    // without force only when a pin lies outside the view.
    void ensureMapSpansAnnotations(bool force);
    // The box around all pins widened by the factor; nothing when the map has no pin.
    std::optional<mapkit::BoundingBox> createBoundingBoxThatSpansAnnotationsWithPadding(double factor) const;

    void setMapTypeVector();
    void setMapTypePhoto();
    void setMapTypeHybrid();

    // One own-position fix is taken while the owner wants the position.
    void startLocationUpdates();
    void stopLocationUpdates();
    void startLocationManager();
    void stopLocationManager();

    // mapkit::MapViewDelegate
    void mapViewDidTapAnnotation(mapkit::MapView* mapView, const mapkit::AnnotationPtr& annotation) override;
    void mapViewDidTapAnnotationView(mapkit::MapView* mapView,
                                     const mapkit::AnnotationPtr& annotation) override;
    void mapViewDidTapCalloutInfo(mapkit::MapView* mapView, const mapkit::AnnotationPtr& annotation) override;
    void mapViewWasMovedByUser(mapkit::MapView* mapView) override;

    // LocationManagerDelegate
    void locationManager(LocationManager* manager, const QGeoPositionInfo& location,
                         const QGeoPositionInfo& oldLocation) override;
    void locationManager(LocationManager* manager, const foundation::Error& error) override;

private:
    void didBecomeActive();
    void didBecomeInactive();
    std::shared_ptr<MapEntryAnnotation> addEntryAnnotation(const MapEntry& mapEntry);
    bool hasAnnotationOutsideView() const;
    // Whether every entry pin lies within the greatest accepted distance of the fix.
    bool isNearEntries(const QGeoCoordinate& fix) const;
    void showMyLocation(const QGeoCoordinate& fix);

    QPointer<ui::View> m_parentView;
    QPointer<mapkit::MapView> m_map;
    ui::WeakDelegate<MapManagerDelegate> m_delegate;
    std::shared_ptr<MyLocationAnnotation> m_myLocation;
    bool m_panning = false;
    bool m_wantsLocation = false;
};
