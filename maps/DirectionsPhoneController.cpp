/*
 * Runs the phone's route screen, which has a mode bar across the top and a content area below that
 * shows either the turn list or the route map. configure builds the bar, the content area and both
 * containers, and hands the map container to the route manager. A change on the switch goes
 * through onModeChanged to switchContent, which keeps exactly one container in the content area.
 * Whichever container is out of the area has no superview, so the destructor deletes it.
 */
#include "DirectionsPhoneController.h"

#include "app/style/CompatibilityUtils.h"
#include "maps/MapUtils.h"
#include "maps/NavigationStack.h"
#include "maps/StartDirectionsPhoneViewController.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Application.h"

using foundation::Strings;

namespace {

// Inset of the mode switch from the bar's left and right edges.
constexpr double kModeBarMargin = 10;
constexpr double kModeSegmentHeight = 29;

} // namespace

DirectionsPhoneController::~DirectionsPhoneController() {
    // Only the container missing from the content area is deleted here; the one still shown goes
    // down with its superview.
    for (ui::View* shown :
         {static_cast<ui::View*>(m_mapContainer), static_cast<ui::View*>(m_directionsContainer)}) {
        if (shown && !shown->superview())
            delete shown;
    }
}

// buildModeBar must run first because the content area is placed at the bar's height. Neither
// container is added here; viewWillAppear puts the list in.
void DirectionsPhoneController::configure() {
    buildModeBar();
    CompatibilityUtils::styleSegmentControlAsPlatformVersion(m_segmentControl);
    const QRectF area = view()->bounds();
    // With a 480-point view, the content area starts at 44 and is 436 points tall.
    m_content = new ui::View(QRectF(0, kModeBarHeight, area.width(), area.height() - kModeBarHeight));
    m_content->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    view()->addSubview(m_content);
    m_mapContainer = new ui::View(QRectF(QPointF(0, 0), m_content->frame().size()));
    m_directionsContainer = DirectionsView::loadInstanceFromNib();
    connectListActions(m_directionsContainer);
    createDirectionsManagerWithMapContainer(m_mapContainer);
}

// The screen's layout: the mode switch in a bar across the top, the content area below.
void DirectionsPhoneController::buildModeBar() {
    const double width = view()->bounds().width();
    m_modeBackground = new ui::View(QRectF(0, 0, width, kModeBarHeight));
    m_modeBackground->setAutoresizingMask(ui::FlexibleWidth);
    view()->addSubview(m_modeBackground);
    m_segmentControl = new ui::SegmentedControl(
        QStringList{Strings::localized(QStringLiteral("DirectionsModeList"))} + MapUtils::mapStyleTitles());
    // Centres the switch in the bar, 7.5 points from the top, with a 10-point margin on each side.
    m_segmentControl->setFrame(QRectF(kModeBarMargin, (kModeBarHeight - kModeSegmentHeight) / 2,
                                      width - 2 * kModeBarMargin, kModeSegmentHeight));
    m_segmentControl->setAutoresizingMask(ui::FlexibleWidth);
    m_segmentControl->setSelectedSegmentIndex(kListSegment);
    m_segmentControl->addTarget(ui::Control::Event::ValueChanged, this,
                                [this] { onModeChanged(m_segmentControl->selectedSegmentIndex()); });
    m_modeBackground->addSubview(m_segmentControl);
}

// Every appearance starts on the list, whatever mode was left selected.
void DirectionsPhoneController::viewWillAppear(bool animated) {
    DirectionsController::viewWillAppear(animated);
    m_segmentControl->setSelectedSegmentIndex(kListSegment);
    switchContent(m_directionsContainer);
    manager()->layoutUserPosition(m_content->frame());
    // switchContent moves the map container back to the area's origin once the map is shown.
    m_mapContainer->setFrame(m_content->frame());
}

void DirectionsPhoneController::viewWillDisappear(bool animated) {
    DirectionsController::viewWillDisappear(animated);
    // Lets the screen sleep again, since showing the map may have kept it awake.
    ui::Application::shared().setIdleTimerDisabled(false);
}

// Any segment outside 0 to 3 is ignored. Segment 2, for example, becomes map mode 1, which is
// aerial.
void DirectionsPhoneController::onModeChanged(int segment) {
    if (segment == kListSegment)
        switchContent(m_directionsContainer);
    else if (segment >= 1 && segment <= 3)
        switchToMapMode(segment - 1);
}

void DirectionsPhoneController::switchToMapMode(int mode) {
    // Any mode other than 0 or 1 falls through to hybrid.
    if (mode == 0)
        manager()->setMapModeVector();
    else if (mode == 1)
        manager()->setMapModeAerial();
    else
        manager()->setMapModeHybrid();
    switchContent(m_mapContainer);
    const QSizeF size = m_content->frame().size();
    // The map is sized to the content area only after its container has been laid out there.
    manager()->setMapFrame(QRectF(QPointF(0, 0), size), false);
}

void DirectionsPhoneController::switchContent(ui::View* shown) {
    // Runs before the early return, so the screen stays awake exactly while the map is shown.
    ui::Application::shared().setIdleTimerDisabled(shown == m_mapContainer);
    const QList<ui::View*> current = m_content->subviews();
    if (!current.isEmpty()) {
        // Only the topmost subview is swapped. If it is already the requested view, the frames are
        // left as they are.
        if (current.last() == shown)
            return;
        current.last()->removeFromSuperview();
    }
    // Recomputes the content area from the bar's bottom so the area follows the bar.
    const double top = m_modeBackground->frame().bottom();
    const QRectF area = view()->bounds();
    m_content->setFrame(QRectF(0, top, area.width(), area.height() - top));
    shown->setFrame(QRectF(QPointF(0, 0), m_content->frame().size()));
    shown->layoutIfNeeded();
    m_content->addSubview(shown);
}

void DirectionsPhoneController::directionContainerEditPressed() {
    // Opens the route form with the list's current destination and start, passing the destination
    // first.
    pushViewController(StartDirectionsPhoneViewController::directionsControllerWithDestination(
        m_directionsContainer->destinationTo(), m_directionsContainer->destinationFrom()));
}

void DirectionsPhoneController::removeRouteFormsFromStack() {
    // Drops every phone route form from the navigation stack.
    NavigationStack::removeControllersOfClass<StartDirectionsPhoneViewController>(navigationController());
}
