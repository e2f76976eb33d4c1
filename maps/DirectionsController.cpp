/*
 * Base of the route screens: a factory picks the tablet or phone screen, viewDidLoad has the
 * subclass configure the views and manager and then starts planning, and the manager reports back
 * through the delegate methods. Planning from the own position first checks that the position is
 * allowed; if refused, it waits for an authorization change or the next appearance. A plan comes
 * with a waiting alert and a 30-second fail timer, both cleared when a route or failure arrives;
 * the timer also stops when the screen hides.
 */
#include "DirectionsController.h"

#include "client/location/LocationManager.h"
#include "client/config/Is.h"
#include "maps/DirectionsPhoneController.h"
#include "maps/DirectionsTabletController.h"
#include "maps/OwnPositionCheck.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/MainQueue.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Strings.h"
#include "platform/location/Authorization.h"
#include "platform/ui/NavigationController.h"

using foundation::Strings;

DirectionsController*
DirectionsController::directionsControllerWithDestination(const DirectionsPoint& destination) {
    return directionsControllerWithDestination(destination, std::nullopt);
}

DirectionsController*
DirectionsController::directionsControllerWithDestination(const DirectionsPoint& destination,
                                                          const std::optional<DirectionsPoint>& start) {
    // Is::iPad decides the subclass; both get the same ends.
    if (Is::iPad())
        return new DirectionsTabletController(destination, start);
    return new DirectionsPhoneController(destination, start);
}

DirectionsController::DirectionsController(const DirectionsPoint& destination,
                                           const std::optional<DirectionsPoint>& start)
    : m_destination(destination)
    , m_start(start) {}

DirectionsController::~DirectionsController() {
    dismissAlert();
}

void DirectionsController::viewDidLoad() {
    // Must run before startPlanning, which calls into the manager that the subclass creates here.
    configure();
    BaseController::viewDidLoad();
    // A change in location permission may unblock a plan that was waiting for access.
    foundation::NotificationCenter::defaultCenter().addObserver(
        this, location::kAuthorizationDidChangeNotification,
        [this](const QVariantMap&) { planOncePositionIsAllowed(); });
    startPlanning();
    // Once the push that loads this screen has finished with the stack.
    foundation::MainQueue::async(this, [this] { removeRouteFormsFromStack(); });
}

void DirectionsController::viewWillAppear(bool animated) {
    BaseController::viewWillAppear(animated);
    // Back from the edit form: an own-position end follows the position again.
    if (m_manager && !m_start)
        m_manager->startLocationUpdates();
}

void DirectionsController::viewDidAppear(bool animated) {
    BaseController::viewDidAppear(animated);
    planOncePositionIsAllowed();
}

// The manager stays: coming back from the route form shows the same working screen.
void DirectionsController::viewWillDisappear(bool animated) {
    BaseController::viewWillDisappear(animated);
    // Cancelled so a plan left running while the screen is hidden cannot time out into a failure
    // alert.
    invalidateFailTimer();
    if (m_manager)
        m_manager->stopLocationUpdates();
}

void DirectionsController::createDirectionsManagerWithMapContainer(ui::View* mapContainer) {
    m_manager = std::make_unique<DirectionsManager>(mapContainer, this, m_destination, m_start);
}

void DirectionsController::startPlanning() {
    // A given start plans at once; otherwise the start is the own position, which needs permission
    // and a fix first.
    if (m_start)
        m_manager->runPlan();
    else
        startPlanningUsingOwnLocation();
}

void DirectionsController::startPlanningUsingOwnLocation() {
    // False while the position is refused; the callback given to the check pops this screen,
    // guarded by QPointer in case the screen is gone.
    m_waitingForPositionAccess = !OwnPositionCheck::allowsOwnPosition([screen = QPointer(this)] {
        if (screen)
            screen->popController();
    });
    if (m_waitingForPositionAccess)
        return;
    // From here the plan has kFailTimeoutMs (30000 ms) to deliver a route before it is reported as
    // failed.
    m_failTimer.start(kFailTimeoutMs, this, [this] { directionsManagerFailedRouteUpdate(); });
    m_manager->startLocationUpdates();
    // Shows both ends in the list with no route yet.
    directionsUpdatedTo(std::nullopt);
}

void DirectionsController::planOncePositionIsAllowed() {
    // Acts only on a pending refusal, on a visible screen, with the position now allowed;
    // otherwise a later call retries.
    if (!m_waitingForPositionAccess || !isAppeared() || !LocationManager::isAuthorized())
        return;
    // startPlanningUsingOwnLocation sets the flag again if the check still refuses.
    m_waitingForPositionAccess = false;
    startPlanningUsingOwnLocation();
    // The waiting alert of the first plan, held back while the position was refused.
    directionsManagerDidStartRouteUpdate(true);
}

void DirectionsController::directionsManagerDidStartRouteUpdate(bool initial) {
    createProgressAlert(initial);
    // Without permission the alert is made but not shown; planOncePositionIsAllowed shows it
    // later.
    if (LocationManager::isAuthorized() && m_progressAlert && !m_progressAlert->isShown())
        m_progressAlert->show();
}

void DirectionsController::createProgressAlert(bool initial) {
    // One alert serves every plan; a later update reuses it and keeps the Cancel behaviour
    // captured for the first.
    if (m_progressAlert)
        return;
    m_progressAlert = AlertView::alertViewSpinnerWithTitle(
        QString(), Strings::localized(QStringLiteral("DirectionsAlertWaitingDirections")),
        Strings::localized(QStringLiteral("Cancel")), QString(), [screen = QPointer(this), initial] {
            // Cancel leaves the screen only for the first plan; for later plans the screen stays.
            if (screen && initial)
                screen->popController();
        });
}

void DirectionsController::directionsManagerDidEndRouteUpdateWithRoute(const QVariantMap& route) {
    // The timer goes first so it cannot fire after a route arrived; then the list shows the route
    // and the alert goes.
    invalidateFailTimer();
    directionsUpdatedTo(Directions(route));
    dismissAlert();
}

void DirectionsController::directionsManagerFailedRouteUpdate() {
    invalidateFailTimer();
    dismissAlert();
    // Shown whether or not a waiting alert was; Close leaves the screen only while it is on top of
    // its stack.
    AlertView* failure = AlertView::alertViewWithTitle(
        QString(), Strings::localized(QStringLiteral("DirectionsAlertDirectionsFailed")), QString(),
        Strings::localized(QStringLiteral("Close")), {}, [screen = QPointer(this)] {
            if (screen && screen->isOnTop())
                screen->popController();
        });
    failure->show();
    foundation::Log::debug(QStringLiteral("Could not find directions."));
}

void DirectionsController::directionsUpdatedTo(const std::optional<Directions>& directions) {
    // from() is empty while the own-position end awaits its first fix; the list gets it as it is.
    directionsContainer()->setFrom(m_manager->from());
    directionsContainer()->setTo(m_manager->destination());
    directionsContainer()->setDirections(directions);
}

void DirectionsController::updateStartLocationName(const QString& name) {
    directionsContainer()->setFromName(name);
}

void DirectionsController::updateStopLocationName(const QString& name) {
    directionsContainer()->setToName(name);
}

void DirectionsController::didFindReverseGeoResultForStartPoint(
    const std::optional<ReverseGeocodeResult>& result) {
    // No geocoding result clears the name to an empty string.
    updateStartLocationName(result ? result->name() : QString());
}

void DirectionsController::didFindReverseGeoResultForStopPoint(
    const std::optional<ReverseGeocodeResult>& result) {
    updateStopLocationName(result ? result->name() : QString());
}

void DirectionsController::connectListActions(DirectionsView* list) {
    list->setRevertRouteAction(this, [this] { directionsContainerRevertRoutePressed(); });
    list->setEditRouteAction(this, [this] { directionContainerEditPressed(); });
}

// The list turns with the flags, which show the reversed ends from the moment it is asked for,
// whether or not a route comes.
void DirectionsController::directionsContainerRevertRoutePressed() {
    // The list flips its ends only when the manager accepted the swap.
    if (m_manager->invertRoute())
        directionsContainer()->reverseEnds();
}

// A route form pushed over this screen stays when an alert of this screen closes.
bool DirectionsController::isOnTop() const {
    const ui::NavigationController* navigation = navigationController();
    return navigation && navigation->topViewController() == this;
}

// An alert never shown is still the screen's to delete.
void DirectionsController::dismissAlert() {
    // Nothing to do when no alert exists or QPointer saw it deleted.
    if (!m_progressAlert)
        return;
    if (m_progressAlert->isShown())
        m_progressAlert->dismiss(false);
    else
        delete m_progressAlert;
    // Cleared so the next plan makes a fresh alert.
    m_progressAlert = nullptr;
}

void DirectionsController::invalidateFailTimer() {
    m_failTimer.cancel();
}
