/*
 * Lets the base screen handle the reply, then schedules the nearby segment, which is selected
 * after the selector's delay.
 */
#include "ProximitySearchPhoneController.h"

#include "app/search/ResultTypeSelectionView.h"

void ProximitySearchPhoneController::searchSuccessWithSearchResult(
    const std::shared_ptr<SearchResult>& result) {
    SearchPhoneController::searchSuccessWithSearchResult(result);
    resultTypeView()->setSelectedType(ResultTypeSelectionView::kNearby);
}
