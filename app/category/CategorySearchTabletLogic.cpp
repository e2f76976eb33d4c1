/*
 * Drives the tablet category flow through the screen's TabletView. configureResultList must run
 * first: it stores the screen and the frame that every later call uses, pushes the category list
 * and centres the map. Choosing a category pushes a hits pane after the first, and the hits'
 * result puts pins on the frame's map. Back pops that pane and restores the own-position view.
 */
#include "CategorySearchTabletLogic.h"

#include "app/search/BaseSearchController.h"
#include "app/search/SearchTabletController.h"
#include "client/location/LocationManager.h"
#include "client/logging/SharedClientLogger.h"
#include "maps/MapEntryUtils.h"
#include "maps/MapManager.h"
#include "maps/MyLocationAnnotation.h"
#include "platform/mapkit/MapView.h"

void CategorySearchTabletLogic::configureResultList(SearchTabletController* screen) {
    m_ctrl = screen;
    m_tabletView = screen->tabletView();
    m_firstController = new SearchCategorySelectionController(this);
    m_tabletView->pushNewController(m_firstController, screen, true);
    // m_tabletView is set just above; centring returns early while it is null.
    centerMapOnOwnPositionIfKnown();
}

void CategorySearchTabletLogic::centerMapOnOwnPositionIfKnown() {
    const std::optional<QGeoPositionInfo> location =
        LocationManager::sharedLocationManager()->lastKnownLocation();
    if (!location || !m_tabletView)
        return;
    MapManager* manager = m_tabletView->mapManager();
    mapkit::MapView* map = manager->map();
    for (const mapkit::AnnotationPtr& annotation : map->annotations())
        map->removeAnnotation(annotation);
    const auto ownPosition = std::make_shared<MyLocationAnnotation>(location->coordinate());
    map->addAnnotation(ownPosition);
    manager->focusOnAnnotation(ownPosition, kOwnPositionZoomLevel);
}

void CategorySearchTabletLogic::onCategorySelected(int category) {
    if (!m_ctrl || !m_firstController)
        return;
    SharedClientLogger::resetContext(BaseSearchController::kSearchContext);
    // Each selection builds a new hits screen, given the height of the category list pane.
    m_secondController = new SearchCategoryController(category, this);
    m_tabletView->pushNewController(m_secondController, m_ctrl, m_firstController->view()->frame().height(),
                                    true);
}

void CategorySearchTabletLogic::onSearchResult(const CategoryResult& result) {
    if (m_tabletView)
        m_tabletView->mapManager()->displayEntries(
            MapEntryUtils::makeAnnotationForEntryGroups(result.categoryGroups));
}

// Every tap asks: a hit whose details failed can be tried again, and another hit's details
// take the place of those shown in the panel.
void CategorySearchTabletLogic::retrieveDetailsWithResultId(const QString& resultId) {
    if (m_ctrl)
        m_ctrl->retrieveDetailsWithResultId(resultId);
}

void CategorySearchTabletLogic::onBackButton(SearchTabletController* screen) {
    // With fewer than two panes only the category list is shown, so back leaves the screen.
    if (m_tabletView->numberOfControllers() < 2) {
        screen->popViewController();
        return;
    }
    m_tabletView->popFrontMostController();
    // Recentring also removes the hit pins; then the details panel slides out and the map's
    // entries are cleared.
    centerMapOnOwnPositionIfKnown();
    screen->triggerSlideOutDetails();
    m_tabletView->mapManager()->displayEntries({});
}
