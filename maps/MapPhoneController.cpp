/*
 * Builds the phone's map screen. viewDidLoad lays out a style bar holding the segmented switch
 * above a map area. Each viewWillAppear replaces the MapManager on that area, shows the entry and
 * starts location updates, which viewWillDisappear stops. Switch changes reach the manager's map
 * type through onModeChanged. As the manager's delegate, the screen pushes a directions screen
 * when a callout's information button is tapped and, with no entry, focuses the own position on
 * each fix.
 */
#include "MapPhoneController.h"

#include "app/style/CompatibilityUtils.h"
#include "maps/DirectionsController.h"
#include "maps/MapUtils.h"

namespace {

constexpr double kStyleBarMargin = 10;
constexpr double kStyleSegmentHeight = 29;

} // namespace

MapPhoneController::MapPhoneController(const std::optional<MapEntry>& entry)
    : BaseController(0, QVariant())
    , m_entry(entry) {}

// The manager goes before the map area that holds its map view.
MapPhoneController::~MapPhoneController() {
    m_manager.reset();
}

// The screen's layout: the style switch in a bar across the top, the map area below.
void MapPhoneController::viewDidLoad() {
    BaseController::viewDidLoad();
    const QRectF area = view()->bounds();
    auto* styleBar = new ui::View(QRectF(0, 0, area.width(), kStyleBarHeight));
    styleBar->setAutoresizingMask(ui::FlexibleWidth);
    view()->addSubview(styleBar);
    m_segmentControl = new ui::SegmentedControl(MapUtils::mapStyleTitles());
    // Centred in the bar with a margin on each side: for a 320-point-wide view the frame is (10,
    // 7.5, 300, 29).
    m_segmentControl->setFrame(QRectF(kStyleBarMargin, (kStyleBarHeight - kStyleSegmentHeight) / 2,
                                      area.width() - 2 * kStyleBarMargin, kStyleSegmentHeight));
    m_segmentControl->setAutoresizingMask(ui::FlexibleWidth);
    m_segmentControl->setSelectedSegmentIndex(0);
    m_segmentControl->addTarget(ui::Control::Event::ValueChanged, this,
                                [this] { onModeChanged(m_segmentControl->selectedSegmentIndex()); });
    styleBar->addSubview(m_segmentControl);
    // The map area fills what the bar leaves: for a 480-point-high view it starts at y 44 and is
    // 436 high.
    m_mapView = new ui::View(QRectF(0, kStyleBarHeight, area.width(), area.height() - kStyleBarHeight));
    m_mapView->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    view()->addSubview(m_mapView);
    CompatibilityUtils::styleSegmentControlAsPlatformVersion(m_segmentControl);
}

void MapPhoneController::viewWillAppear(bool animated) {
    BaseController::viewWillAppear(animated);
    // initMap must run first, since it creates the manager that startLocationUpdates and the later
    // stopLocationUpdates are called on.
    initMap();
    m_manager->startLocationUpdates();
}

// A new manager on every appearance; the one before takes its map view with it first.
void MapPhoneController::initMap() {
    m_manager.reset();
    m_manager = std::make_unique<MapManager>(m_mapView, this);
    // Moves the first subview of the map area to the area's top left.
    MapUtils::adjustMapFrameFor(m_mapView);
    // Only the switch is set here; onModeChanged is not called from this method.
    m_segmentControl->setSelectedSegmentIndex(MapManager::kMapTypeVector);
    if (m_entry)
        m_manager->displayEntry(*m_entry);
}

void MapPhoneController::viewWillDisappear(bool animated) {
    BaseController::viewWillDisappear(animated);
    m_manager->stopLocationUpdates();
}

void MapPhoneController::onModeChanged(int segment) {
    // Any index other than the three map-type constants changes nothing.
    if (segment == MapManager::kMapTypeVector)
        m_manager->setMapTypeVector();
    else if (segment == MapManager::kMapTypePhoto)
        m_manager->setMapTypePhoto();
    else if (segment == MapManager::kMapTypeHybrid)
        m_manager->setMapTypeHybrid();
}

void MapPhoneController::mapManager(MapManager*, const MapEntry& entry) {
    pushViewController(DirectionsController::directionsControllerWithDestination(
        DirectionsPoint(entry.coordinate(), entry.title())));
}

void MapPhoneController::mapManagerGotMyLocation(MapManager*) {
    // With an entry the map stays on its pin; without one, every fix refocuses.
    if (!m_entry)
        m_manager->focusOnMyLocation();
}
