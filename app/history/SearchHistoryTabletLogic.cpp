/*
 * Binds the tablet search screen, its frame and the history list in the frame's left pane. It then
 * acts as delegate of the search opened from a picked text. Taps on that search's rows show
 * details on the screen, newly visible rows are logged through the search, results fill pin lists
 * per result type, and choosing a type puts its pins on the frame's map. configureResultList must
 * run first, since onBackButton uses the frame it stores without checking it.
 */
#include "SearchHistoryTabletLogic.h"

#include "app/lists/BaseCell.h"
#include "app/results/ResultCellCommons.h"
#include "app/search/ResultTypeSelectionView.h"
#include "app/search/SearchTabletController.h"
#include "client/logging/SharedClientLogger.h"
#include "maps/MapManager.h"
#include "maps/MapUtils.h"

void SearchHistoryTabletLogic::configureResultList(SearchTabletController* screen) {
    m_ctrl = screen;
    m_tabletView = screen->tabletView();
    ui::View* pane = m_tabletView->leftView();
    // Sized to the pane at its origin, so it fills the pane and follows it through the
    // autoresizing mask.
    m_firstView = new SearchHistoryView(QRectF(QPointF(0, 0), pane->frame().size()));
    m_firstView->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    pane->addSubview(m_firstView);
    m_firstView->setDelegate(this);
}

void SearchHistoryTabletLogic::onHistoryTextSelected(const QString& text) {
    // Nothing opens once the screen is gone, because the QPointer then reads null.
    if (!m_ctrl)
        return;
    SharedClientLogger::resetContext(BaseSearchController::kSearchContext);
    m_secondController = new SearchPhoneController(text);
    m_secondController->setResultScrollViewDelegate(this);
    m_secondController->setControllerDelegate(this);
    // A later pick replaces m_secondController with the newest search; the list's delegate calls
    // and map updates then follow that one.
    m_tabletView->pushNewController(m_secondController, m_ctrl, m_firstView->frame().height(), true);
}

void SearchHistoryTabletLogic::removeSearchHistory() {
    // The pop runs only if this logic still exists, which the view checks, and the screen still
    // exists, which is checked here.
    SearchHistoryView::removeHistoryInvoked(this, [this] {
        if (m_ctrl)
            m_ctrl->popViewController();
    });
}

void SearchHistoryTabletLogic::onBackButton(SearchTabletController* screen) {
    // With no pane screens pushed, back leaves the search screen itself. Otherwise it closes the
    // front-most one, hides the details and empties the map.
    if (m_tabletView->numberOfControllers() == 0) {
        screen->popViewController();
        return;
    }
    m_tabletView->popFrontMostController();
    screen->triggerSlideOutDetails();
    m_tabletView->mapManager()->displayEntries({});
}

void SearchHistoryTabletLogic::baseCellScrollViewDidTapCell(BaseCellScrollView* /*list*/, BaseCell* cell) {
    if (m_ctrl)
        m_ctrl->showDetailsForEntry(ResultCellCommons::entryOfCell(cell));
}

void SearchHistoryTabletLogic::baseCellScrollViewDidTapDisclosureForCell(BaseCellScrollView* list,
                                                                         BaseCell* cell) {
    // The disclosure button acts like a tap on the row.
    baseCellScrollViewDidTapCell(list, cell);
}

void SearchHistoryTabletLogic::baseCellScrollViewCellBecameVisible(BaseCellScrollView* list, BaseCell* cell) {
    // Visibility is logged by the opened search with the cell's data; before any pick nothing is
    // logged.
    if (m_secondController)
        m_secondController->logShowEventFromView(list, cell->data());
}

// A page that arrives for a list no longer on screen leaves the map to the list that is.
void SearchHistoryTabletLogic::didReloadDataFromBaseCellScrollView(BaseCellScrollView* list) {
    // A reload of any other list, or one before the screen and search exist, changes nothing.
    if (m_ctrl && m_secondController && list == m_secondController->resultScrollView())
        m_ctrl->resetMapWithEntriesFromScrollView(list, false);
}

void SearchHistoryTabletLogic::onSearchResult(const std::shared_ptr<SearchResult>& result) {
    // Replaces the pin lists with those of the latest result. onResultTypeSelected picks one by
    // its type index.
    m_mapAnnotations = MapUtils::prepareMapAnnotationsFor(*result);
}

void SearchHistoryTabletLogic::onResultTypeSelected(int selectionType) {
    if (!m_ctrl)
        return;
    m_ctrl->triggerSlideOutDetails();
    // An index with no list yields an empty one, so the map is cleared. For example, type 5 with
    // only three lists shows no pins.
    QList<MapEntry> pins = m_mapAnnotations.value(selectionType);
    if (selectionType == ResultTypeSelectionView::kNearby)
        pins = MapUtils::addOwnPositionToAnnotations(pins);
    m_tabletView->mapManager()->displayEntries(pins);
}
