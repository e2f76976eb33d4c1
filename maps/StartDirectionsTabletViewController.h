#pragma once

// The tablet's route form screen: the form in the tablet frame's left pane over
// a map with the own position, its first empty field taking the keyboard once the
// screen shows; a tap on the map ends the editing in the form; its start button
// opens the route screen in place of any route screen on the stack. GUI thread only.

#include <optional>

#include <QPointer>

#include "app/BaseController.h"
#include "app/tablet/TabletView.h"
#include "app/tablet/TabletViewDelegate.h"
#include "maps/DirectionsPoint.h"
#include "maps/MapManagerDelegate.h"
#include "maps/StartDirectionsView.h"
#include "maps/StartDirectionsViewDelegate.h"

class StartDirectionsTabletViewController : public BaseController,
                                            public StartDirectionsViewDelegate,
                                            public TabletViewDelegate,
                                            public MapManagerDelegate {
    Q_OBJECT

public:
    static constexpr double kFormMargin = 10;
    static constexpr double kOwnPositionZoomLevel = 3;

    StartDirectionsTabletViewController() = default;
    StartDirectionsTabletViewController(const std::optional<DirectionsPoint>& destination,
                                        const std::optional<DirectionsPoint>& startingPoint);
    static StartDirectionsTabletViewController*
    directionsControllerWithDestination(const std::optional<DirectionsPoint>& destination,
                                        const std::optional<DirectionsPoint>& startingPoint);

    StartDirectionsView* startDirectionsView() const { return m_startDirectionsView; }
    TabletView* tabletView() const { return m_tabletView; }
    const std::optional<DirectionsPoint>& destinationPoint() const { return m_destinationPoint; }
    const std::optional<DirectionsPoint>& startingPoint() const { return m_startingPoint; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void startDirections(const DirectionsPoint& to, const std::optional<DirectionsPoint>& from) override;
    void mapManager(MapManager* manager, const MapEntry& entry) override;
    void mapManagerGotMyLocation(MapManager* manager) override;

protected:
    void loadView() override;

private:
    void configureTabletView();
    void endEditingOnTapsOnTheMap();
    void setMapAnnotation();

    QPointer<StartDirectionsView> m_startDirectionsView;
    QPointer<TabletView> m_tabletView;
    std::optional<DirectionsPoint> m_destinationPoint;
    std::optional<DirectionsPoint> m_startingPoint;
};
