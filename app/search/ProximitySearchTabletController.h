#pragma once

// The tablet search screen of a nearby search (a category name as query): after the reply it
// shows the nearby list, with the own position among the pins. GUI thread only.

#include "app/search/SearchTabletController.h"

class ProximitySearchTabletController : public SearchTabletController {
    Q_OBJECT

public:
    explicit ProximitySearchTabletController(const QString& query)
        : SearchTabletController(query) {}

    void searchSuccessWithSearchResult(const std::shared_ptr<SearchResult>& result) override;
};
