#pragma once

// The phone search screen of a nearby search (a category name as query): after the reply it
// shows the nearby list. GUI thread only.

#include "app/search/SearchPhoneController.h"

class ProximitySearchPhoneController : public SearchPhoneController {
    Q_OBJECT

public:
    using SearchPhoneController::SearchPhoneController;

    void searchSuccessWithSearchResult(const std::shared_ptr<SearchResult>& result) override;
};
