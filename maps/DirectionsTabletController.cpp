/*
 * Runs the tablet's route screen inside a split view, with the turn list pane on the left and the
 * map area on the right. loadView creates the split view. configure then builds the map area and
 * its style switch, hands the map container to the route manager, and builds the list pane. The
 * map is always visible on this screen, so the screen is kept awake for as long as it shows.
 */
#include "DirectionsTabletController.h"

#include "app/style/CompatibilityUtils.h"
#include "maps/MapUtils.h"
#include "maps/NavigationStack.h"
#include "maps/StartDirectionsTabletViewController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Device.h"
#include "platform/ui/Window.h"

namespace {

constexpr double kModeSegmentWidth = 240;
constexpr double kTabletSegmentHeight = 29;
constexpr double kSegmentTop = 10;

} // namespace

// The screen's layout: the split view filling the screen below the bars.
void DirectionsTabletController::loadView() {
    // The split view fills the screen minus the status bar.
    const QSizeF screen = ui::Device::current().screenSize();
    setView(new SplitView(QRectF(0, 0, screen.width(), screen.height() - ui::Window::kStatusBarHeight)));
}

SplitView* DirectionsTabletController::splitView() {
    return qobject_cast<SplitView*>(view());
}

void DirectionsTabletController::configure() {
    const QRectF area = view()->bounds();
    // The map area takes the width to the right of the left pane.
    m_contentView = createContentView(
        QRectF(SplitView::kLeftViewWidth, 0, area.width() - SplitView::kLeftViewWidth, area.height()));
    CompatibilityUtils::styleSegmentControlAsPlatformVersion(m_segmentControl);
    createDirectionsManagerWithMapContainer(m_mapContainer);
    // The map is placed in the container after the switch was added, so the switch has to be
    // raised above it again.
    m_mapContainer->bringSubviewToFront(m_segmentControl);
    splitView()->setLeftView(createLeftView());
    splitView()->setContentView(m_contentView);
}

// The map area with the style switch centred over its top.
ui::View* DirectionsTabletController::createContentView(const QRectF& frame) {
    auto* content = new ui::View(frame);
    m_mapContainer = new ui::View(QRectF(QPointF(0, 0), frame.size()));
    m_mapContainer->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    content->addSubview(m_mapContainer);
    m_segmentControl = new ui::SegmentedControl(MapUtils::mapStyleTitles());
    // Centres the 240-point switch across the map area's width. The flexible margins keep it
    // centred when the width changes.
    m_segmentControl->setFrame(QRectF((frame.width() - kModeSegmentWidth) / 2, kSegmentTop, kModeSegmentWidth,
                                      kTabletSegmentHeight));
    m_segmentControl->setAutoresizingMask(ui::FlexibleLeftMargin | ui::FlexibleRightMargin);
    // Starts on segment 0, which onModeChanged treats as vector.
    m_segmentControl->setSelectedSegmentIndex(0);
    m_segmentControl->addTarget(ui::Control::Event::ValueChanged, this,
                                [this] { onModeChanged(m_segmentControl->selectedSegmentIndex()); });
    m_mapContainer->addSubview(m_segmentControl);
    return content;
}

ui::View* DirectionsTabletController::createLeftView() {
    const double height = view()->bounds().height();
    auto* left = new ui::View(QRectF(0, 0, SplitView::kLeftViewWidth, height));
    left->setBackgroundColor(Qt::white);
    m_directionsContainer = DirectionsView::loadInstanceFromNib();
    // The list fills the pane and stretches only in height.
    m_directionsContainer->setFrame(QRectF(0, 0, SplitView::kLeftViewWidth, height));
    m_directionsContainer->setAutoresizingMask(ui::FlexibleHeight);
    connectListActions(m_directionsContainer);
    left->addSubview(m_directionsContainer);
    return left;
}

void DirectionsTabletController::viewWillAppear(bool animated) {
    DirectionsController::viewWillAppear(animated);
    // Kept awake because the map is always visible here.
    ui::Application::shared().setIdleTimerDisabled(true);
}

// The map area has its final size only once the split view has laid it out below the bar.
void DirectionsTabletController::viewDidLayoutSubviews() {
    DirectionsController::viewDidLayoutSubviews();
    // Layout can run before configure has created the manager, so a null manager is skipped.
    if (manager())
        manager()->layoutUserPosition(m_mapContainer->frame());
}

void DirectionsTabletController::viewWillDisappear(bool animated) {
    DirectionsController::viewWillDisappear(animated);
    ui::Application::shared().setIdleTimerDisabled(false);
}

void DirectionsTabletController::onModeChanged(int segment) {
    // Every value other than 1 or 2 falls back to vector.
    if (segment == 2)
        manager()->setMapModeHybrid();
    else if (segment == 1)
        manager()->setMapModeAerial();
    else
        manager()->setMapModeVector();
}

void DirectionsTabletController::directionContainerEditPressed() {
    // Opens the tablet route form with the list's destination first and its start second.
    pushViewController(StartDirectionsTabletViewController::directionsControllerWithDestination(
        m_directionsContainer->destinationTo(), m_directionsContainer->destinationFrom()));
}

void DirectionsTabletController::removeRouteFormsFromStack() {
    // Drops every tablet route form from the navigation stack.
    NavigationStack::removeControllersOfClass<StartDirectionsTabletViewController>(navigationController());
}
