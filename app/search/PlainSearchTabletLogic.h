#pragma once

// The free-text search on the tablet: the result-type selector over a placeholder list in the
// left pane; back leaves the screen. Holds no state. GUI thread only.

#include "app/search/SearchTabletLogic.h"

class PlainSearchTabletLogic : public SearchTabletLogic {
    Q_OBJECT

public:
    static constexpr double kSelectorHeight = 60;

    using SearchTabletLogic::SearchTabletLogic;

    void configureResultList(SearchTabletController* screen) override;
    void viewHasLoaded() override {}
    void onBackButton(SearchTabletController* screen) override;
};
