#pragma once

// The base of the route screens: plans the route from a start (or the own position) to a
// destination through a DirectionsManager, shows the waiting alert while a plan runs, gives up
// after 30 seconds without a route when planning from the own position, and reports failures.
// Refused the position, it plans once the user allows it in the settings page, as soon as it shows.
// The phone and tablet screens show the route. GUI thread only.

#include <memory>
#include <optional>

#include <QPointer>

#include "app/BaseController.h"
#include "app/alerts/AlertView.h"
#include "maps/Directions.h"
#include "maps/DirectionsManager.h"
#include "maps/DirectionsManagerDelegate.h"
#include "maps/DirectionsPoint.h"
#include "maps/DirectionsView.h"
#include "platform/foundation/Clock.h"

class DirectionsController : public BaseController, public DirectionsManagerDelegate {
    Q_OBJECT

public:
    static constexpr qint64 kFailTimeoutMs = 30000;

    // The tablet or the phone screen, as the device is; no start plans from the own position.
    static DirectionsController* directionsControllerWithDestination(const DirectionsPoint& destination);
    static DirectionsController*
    directionsControllerWithDestination(const DirectionsPoint& destination,
                                        const std::optional<DirectionsPoint>& start);

    DirectionsController(const DirectionsPoint& destination, const std::optional<DirectionsPoint>& start);
    // Takes its waiting alert with it.
    ~DirectionsController() override;

    const DirectionsPoint& destination() const { return m_destination; }
    const std::optional<DirectionsPoint>& start() const { return m_start; }
    DirectionsManager* manager() const { return m_manager.get(); }
    AlertView* progressAlert() const { return m_progressAlert; }
    bool isFailTimerRunning() const { return m_failTimer.isPending(); }

    // The list pane that shows the route.
    virtual DirectionsView* directionsContainer() const = 0;
    // Shows the route in the list; none shows the ends waiting for it.
    virtual void directionsUpdatedTo(const std::optional<Directions>& directions);
    virtual void updateStartLocationName(const QString& name);
    virtual void updateStopLocationName(const QString& name);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // DirectionsManagerDelegate
    void directionsManagerDidStartRouteUpdate(bool initial) override;
    void directionsManagerDidEndRouteUpdateWithRoute(const QVariantMap& route) override;
    void directionsManagerFailedRouteUpdate() override;
    void didFindReverseGeoResultForStartPoint(const std::optional<ReverseGeocodeResult>& result) override;
    void didFindReverseGeoResultForStopPoint(const std::optional<ReverseGeocodeResult>& result) override;

protected:
    // Builds the map area and the list and makes the manager.
    virtual void configure() = 0;
    virtual void onModeChanged(int segment) = 0;
    virtual void directionContainerEditPressed() = 0;
    // Takes the route forms of this device off the navigation stack, so Back leads past them.
    virtual void removeRouteFormsFromStack() = 0;
    void directionsContainerRevertRoutePressed();
    // The list's reverse and edit buttons act on this screen.
    void connectListActions(DirectionsView* list);

    void createDirectionsManagerWithMapContainer(ui::View* mapContainer);
    void startPlanning();
    void startPlanningUsingOwnLocation();
    // Plans from the own position when it was refused, is now allowed and the screen shows.
    void planOncePositionIsAllowed();
    void createProgressAlert(bool initial);
    void dismissAlert();
    void invalidateFailTimer();
    // Whether this screen is the one its navigation stack shows.
    bool isOnTop() const;

private:
    DirectionsPoint m_destination;
    std::optional<DirectionsPoint> m_start;
    std::unique_ptr<DirectionsManager> m_manager;
    QPointer<AlertView> m_progressAlert;
    foundation::DelayedCall m_failTimer;
    bool m_waitingForPositionAccess = false;
};
