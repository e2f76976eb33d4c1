#include "ProximitySearchTabletController.h"

#include "app/search/ResultTypeSelectionView.h"

// The suggested list shows first, then the nearby list: both selections wait the same delay.
void ProximitySearchTabletController::searchSuccessWithSearchResult(
    const std::shared_ptr<SearchResult>& result) {
    SearchTabletController::searchSuccessWithSearchResult(result);
    resultTypeView()->setSelectedType(ResultTypeSelectionView::kNearby);
}
