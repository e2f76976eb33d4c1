/*
 * Shows the route form in the left pane of the tablet frame, with the map beside it. loadView
 * makes the tablet frame the screen itself, which viewDidLoad relies on when it wires the frame
 * and its map to this controller, places the form and marks the own position. The controller is
 * delegate of the form, the frame and the map manager. The form's start button ends in
 * startDirections, which replaces route screens on the stack.
 */
#include "StartDirectionsTabletViewController.h"

#include "app/style/DesignElements.h"
#include "maps/DirectionsController.h"
#include "maps/MapUtils.h"
#include "maps/NavigationStack.h"
#include "platform/ui/TapGestureRecognizer.h"

StartDirectionsTabletViewController::StartDirectionsTabletViewController(
    const std::optional<DirectionsPoint>& destination, const std::optional<DirectionsPoint>& startingPoint)
    : m_destinationPoint(destination)
    , m_startingPoint(startingPoint) {}

StartDirectionsTabletViewController* StartDirectionsTabletViewController::directionsControllerWithDestination(
    const std::optional<DirectionsPoint>& destination, const std::optional<DirectionsPoint>& startingPoint) {
    return new StartDirectionsTabletViewController(destination, startingPoint);
}

// The screen is the tablet frame itself.
void StartDirectionsTabletViewController::loadView() {
    m_tabletView = TabletView::loadInstanceFromNib();
    setView(m_tabletView);
}

void StartDirectionsTabletViewController::viewDidLoad() {
    BaseController::viewDidLoad();
    configureTabletView();
}

void StartDirectionsTabletViewController::configureTabletView() {
    m_tabletView->setDelegate(this);
    // The map must be configured before the map tap and the own-position entry are added below.
    m_tabletView->configureMapViewWithDelegate(this);
    ui::View* pane = m_tabletView->leftView();
    pane->setBackgroundColor(DesignElements::backgroundGreyColor());
    m_startDirectionsView = StartDirectionsView::loadInstanceFromNib();
    m_startDirectionsView->setChosenFrom(StartDirectionsView::itemFromPoint(m_startingPoint));
    m_startDirectionsView->setChosenTo(StartDirectionsView::itemFromPoint(m_destinationPoint));
    m_startDirectionsView->setDelegate(this);
    m_startDirectionsView->refreshFields();
    DesignElements::configureGuiGroupBorderForView(m_startDirectionsView);
    // The form keeps a 10-point margin on each side of the pane: a 320 by 700 pane gives a 300 by
    // 680 form at (10, 10).
    m_startDirectionsView->setFrame(
        pane->bounds().adjusted(kFormMargin, kFormMargin, -kFormMargin, -kFormMargin));
    // Only the height follows the pane when it resizes; the width stays as set here.
    m_startDirectionsView->setAutoresizingMask(ui::FlexibleHeight);
    pane->addSubview(m_startDirectionsView);
    endEditingOnTapsOnTheMap();
    setMapAnnotation();
}

// Ending the editing closes the form's suggestions; the map takes its taps all the same.
void StartDirectionsTabletViewController::endEditingOnTapsOnTheMap() {
    // The recognizer holds a guarded pointer to the form and does nothing once the form is gone.
    auto* tap = new ui::TapGestureRecognizer([form = m_startDirectionsView] {
        if (form)
            form->endEditing(true);
    });
    tap->setCancelsTouchesInView(false);
    m_tabletView->mapView()->addGestureRecognizer(tap);
}

void StartDirectionsTabletViewController::setMapAnnotation() {
    // Without a known own position nothing is put on the map.
    if (const std::optional<MapEntry> ownPosition = MapUtils::ownPositionEntry())
        m_tabletView->mapManager()->displayEntry(*ownPosition);
}

void StartDirectionsTabletViewController::viewWillAppear(bool animated) {
    BaseController::viewWillAppear(animated);
    // The tablet frame is told of each appearance, after the base controller.
    m_tabletView->willAppear();
}

void StartDirectionsTabletViewController::viewDidAppear(bool animated) {
    BaseController::viewDidAppear(animated);
    m_startDirectionsView->beginEditingAsTheFormOpens();
}

void StartDirectionsTabletViewController::startDirections(const DirectionsPoint& to,
                                                          const std::optional<DirectionsPoint>& from) {
    NavigationStack::removeControllersOfClass<DirectionsController>(navigationController());
    pushViewController(DirectionsController::directionsControllerWithDestination(to, from));
}

// Entries picked on the map do nothing on this screen.
void StartDirectionsTabletViewController::mapManager(MapManager*, const MapEntry&) {}

void StartDirectionsTabletViewController::mapManagerGotMyLocation(MapManager* manager) {
    // Once the own position is known, the map centres on it at zoom level 3.
    manager->focusOnAnnotation(manager->myLocation(), kOwnPositionZoomLevel);
}
