#pragma once

// The route map of a route screen: makes the map view in the screen's map area, plans the route
// between the two ends through a DirectionsRoutePlanner, follows the own position with a location
// source of its own (a fix names the own-position end and, until a route is found, plans it), and
// offers two map buttons: follow the own position, and plan again from where the user is. The map
// shows and follows the own position, and a route takes it as an end, only while the user allows the
// position; asked to otherwise, it shows the position refusal.
// GUI thread only. Owned by the route screen; the map view and buttons live in the map area while
// the manager does; the delegate is not owned.

#include <optional>

#include <QGeoPositionInfo>
#include <QObject>
#include <QPointer>

#include "maps/DirectionsManagerDelegate.h"
#include "maps/DirectionsPoint.h"
#include "maps/DirectionsRoutePlanner.h"
#include "maps/MyLocationAnnotation.h"
#include "platform/location/LocationService.h"
#include "platform/mapkit/MapView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/WeakDelegate.h"

class DirectionsManager : public QObject {
    Q_OBJECT

public:
    static constexpr double kButtonSize = 33;
    static constexpr double kButtonMargin = 10;

    // No start: the route starts at the own position, once a fix has named it.
    DirectionsManager(ui::View* mapContainer, DirectionsManagerDelegate* delegate,
                      const DirectionsPoint& destination, const std::optional<DirectionsPoint>& start,
                      QObject* parent = nullptr);
    ~DirectionsManager() override;

    ui::View* mapContainer() const { return m_mapContainer; }
    mapkit::MapView* map() const { return m_map; }
    DirectionsRoutePlanner* routePlanner() const { return m_routePlanner; }
    DirectionsManagerDelegate* delegate() const { return m_delegate.get(); }
    // Empty while the own-position end waits for its first fix.
    const std::optional<DirectionsPoint>& from() const { return m_from; }
    const std::optional<DirectionsPoint>& destination() const { return m_destination; }
    const std::shared_ptr<MyLocationAnnotation>& myLocation() const { return m_myLocation; }
    bool isTrackingUserLocation() const { return m_trackingUserLocation; }
    ui::ImageView* centeredUserView() const { return m_centeredUserView; }
    ui::Button* mapToggleButton() const { return m_mapToggleButton; }
    ui::Button* updateRouteButton() const { return m_updateRouteButton; }

    // Plans the first route between the two given ends.
    void runPlan();
    // Swaps the ends and plans the reversed route; false, changing nothing, while a plan is in
    // progress (the planner would drop the reversed one) or when the position refusal shows.
    bool invertRoute();
    void startLocationUpdates();
    void stopLocationUpdates();
    // Lets go of the location source, the notifications and the map; the screen is about to go.
    void stopLocationServices();

    // Places the own-position mark and the two buttons in a map area of that size.
    void layoutUserPosition(const QRectF& mapArea);
    void setMapFrame(const QRectF& frame, bool respan);
    void setMapModeVector();
    void setMapModeAerial();
    void setMapModeHybrid();

    void toggleUserTracking();
    void cancelUserTracking();
    void mapToggleButtonTouched();
    void updateRouteButtonTouched();

private:
    void addMapButtons();
    void observeApplication();
    // While the position is not allowed the map neither shows nor follows it.
    void forgetOwnPositionUnlessAllowed();
    // Plans between the current ends; waits for the own position while an end is still missing.
    // With the own position as an end and the position not allowed, shows the refusal instead.
    void planRoute(bool initial);
    void locationUpdated(const QGeoPositionInfo& location);
    void updateMyLocation(const QGeoCoordinate& fix);
    void showToggleImage();

    QPointer<ui::View> m_mapContainer;
    QPointer<mapkit::MapView> m_map;
    DirectionsRoutePlanner* m_routePlanner = nullptr;
    ui::WeakDelegate<DirectionsManagerDelegate> m_delegate;
    std::optional<DirectionsPoint> m_from;
    std::optional<DirectionsPoint> m_destination;
    // Whether one end is the own position, which fixes move; a start the user chose stays.
    bool m_followsOwnPosition;
    std::shared_ptr<MyLocationAnnotation> m_myLocation;
    bool m_trackingUserLocation = false;
    bool m_routeIsInverted = false;
    location::LocationService* m_locationManager = nullptr;
    QPointer<ui::ImageView> m_centeredUserView;
    QPointer<ui::Button> m_mapToggleButton;
    QPointer<ui::Button> m_updateRouteButton;
};
