/*
 * Shows the route form full-screen on a phone. viewDidLoad builds the form from its interface,
 * stretches it with the screen and fills its two fields from the given ends. The controller is the
 * form's delegate, so the form's start button lands in startDirections, which replaces the route
 * screen on the navigation stack.
 */
#include "StartDirectionsPhoneViewController.h"

#include "app/style/DesignElements.h"
#include "maps/DirectionsController.h"
#include "maps/NavigationStack.h"

StartDirectionsPhoneViewController::StartDirectionsPhoneViewController(
    const std::optional<DirectionsPoint>& destination, const std::optional<DirectionsPoint>& startingPoint)
    : m_destinationPoint(destination)
    , m_startingPoint(startingPoint) {}

StartDirectionsPhoneViewController* StartDirectionsPhoneViewController::directionsControllerWithDestination(
    const std::optional<DirectionsPoint>& destination, const std::optional<DirectionsPoint>& startingPoint) {
    return new StartDirectionsPhoneViewController(destination, startingPoint);
}

void StartDirectionsPhoneViewController::viewDidLoad() {
    BaseController::viewDidLoad();
    view()->setBackgroundColor(DesignElements::backgroundGreyColor());
    m_startDirectionsView = StartDirectionsView::loadInstanceFromNib();
    m_startDirectionsView->setFrame(view()->bounds());
    m_startDirectionsView->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    // An absent end gives a null item, and refreshFields then leaves that field as the interface
    // made it.
    m_startDirectionsView->setChosenFrom(StartDirectionsView::itemFromPoint(m_startingPoint));
    m_startDirectionsView->setChosenTo(StartDirectionsView::itemFromPoint(m_destinationPoint));
    m_startDirectionsView->refreshFields();
    // Set after the fields are filled; from then on the start button calls startDirections here.
    m_startDirectionsView->setDelegate(this);
    view()->addSubview(m_startDirectionsView);
}

void StartDirectionsPhoneViewController::viewDidAppear(bool animated) {
    BaseController::viewDidAppear(animated);
    // Focus is given only once the screen shows, and the form skips it if a field already edits.
    m_startDirectionsView->beginEditingAsTheFormOpens();
}

void StartDirectionsPhoneViewController::startDirections(const DirectionsPoint& to,
                                                         const std::optional<DirectionsPoint>& from) {
    // Route screens already on the stack are dropped first, so pushing the new one does not stack
    // them.
    removeDirectionsControllerFromStack();
    pushViewController(DirectionsController::directionsControllerWithDestination(to, from));
}

void StartDirectionsPhoneViewController::removeDirectionsControllerFromStack() {
    NavigationStack::removeControllersOfClass<DirectionsController>(navigationController());
}
