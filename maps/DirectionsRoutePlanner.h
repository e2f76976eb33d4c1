#pragma once

// Plans a car route between two points on the route map through the map kit, one plan at a time:
// draws the route line and the two flag pins, zooms to the first route found (a reply without
// its box or line counts as a failed plan), names one end by
// reverse geocoding and reports to the route screen. It is the route map's delegate and moves the
// map so a flag's opened callout fits. GUI thread only. Owned by its parent; neither the map
// (which its container owns) nor the delegate is owned.

#include <memory>

#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include "maps/Directions.h"
#include "maps/DirectionsManagerDelegate.h"
#include "maps/DirectionsPoint.h"
#include "maps/DirectionsPointAnnotation.h"
#include "platform/mapkit/MapView.h"
#include "platform/mapkit/MapViewDelegate.h"
#include "platform/mapkit/ReverseGeocoder.h"
#include "platform/mapkit/RoutePlanner.h"
#include "platform/ui/WeakDelegate.h"

class DirectionsRoutePlanner : public QObject,
                               public mapkit::MapViewDelegate,
                               public mapkit::RoutePlannerDelegate,
                               public mapkit::ReverseGeocoderDelegate {
    Q_OBJECT

public:
    // How far the first route's box is widened on every side, as a share of its span.
    static constexpr double kRouteBoxPadding = 0.1;
    static constexpr double kCalloutRoomAbove = 120;

    DirectionsRoutePlanner(mapkit::MapView* map, DirectionsManagerDelegate* delegate,
                           QObject* parent = nullptr);

    mapkit::MapView* map() const { return m_map; }
    DirectionsManagerDelegate* delegate() const { return m_delegate.get(); }
    bool notPlanning() const { return !m_routePlanningInProgress; }
    // Empty until the first route is found.
    const QVariantMap& lastRoute() const { return m_lastRoute; }
    const std::shared_ptr<DirectionsPointAnnotation>& start() const { return m_start; }
    const std::shared_ptr<DirectionsPointAnnotation>& end() const { return m_end; }

    // Does nothing while a plan is in progress. geocodeTo: name the destination, else the start.
    void planRouteFrom(const DirectionsPoint& from, const DirectionsPoint& to, bool initial, bool geocodeTo);
    // Lets go of the map.
    void stopLocationServices();

    void mapViewDidTapAnnotation(mapkit::MapView* mapView, const mapkit::AnnotationPtr& annotation) override;
    void routePlannerDidFindRoute(mapkit::RoutePlanner* planner, const QVariantMap& route) override;
    void routePlannerDidFail(mapkit::RoutePlanner* planner, const foundation::Error& error) override;
    void reverseGeocoderDidFinish(mapkit::ReverseGeocoder* geocoder, const QVariantMap& reply) override;
    void reverseGeocoderDidFail(mapkit::ReverseGeocoder* geocoder, const foundation::Error& error) override;

private:
    static bool isDrawable(const Directions& directions);
    void placeFlags(const DirectionsPoint& from, const DirectionsPoint& to);
    void drawRoute(const QList<mapkit::Coordinate>& coordinates);
    // The flag of the end that the pending reverse geocode names.
    const std::shared_ptr<DirectionsPointAnnotation>& geocodedFlag() const;
    void nameGeocodedFlag(const QString& name);
    void makeRoomForCallout(const mapkit::Annotation& annotation);

    QPointer<mapkit::MapView> m_map;
    ui::WeakDelegate<DirectionsManagerDelegate> m_delegate;
    mapkit::RoutePlanner* m_routePlanner;
    mapkit::ReverseGeocoder* m_reverseGeocoder;
    bool m_routePlanningInProgress = false;
    QVariantMap m_lastRoute;
    std::shared_ptr<DirectionsPointAnnotation> m_start;
    std::shared_ptr<DirectionsPointAnnotation> m_end;
    bool m_lookupGeoToPoint = false;
};
