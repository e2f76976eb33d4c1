#pragma once

// The nearby-category flow on the tablet search screen: the category list and then the hits of
// the chosen category stacked in the frame's left pane, the hits as pins on the frame's map, and
// a hit's details in the screen's details panel. Back returns from the hits to the categories,
// and from the categories leaves the screen. GUI thread only; the screen and its frame are not
// owned; the two pane screens belong to the screen.

#include <QPointer>

#include "app/category/SearchCategoryController.h"
#include "app/category/SearchCategoryControllerDelegate.h"
#include "app/category/SearchCategorySelectionController.h"
#include "app/category/SearchCategoryViewDelegate.h"
#include "app/search/SearchTabletLogic.h"
#include "app/tablet/TabletView.h"

class CategorySearchTabletLogic : public SearchTabletLogic,
                                  public SearchCategoryViewDelegate,
                                  public SearchCategoryControllerDelegate {
    Q_OBJECT

public:
    static constexpr double kOwnPositionZoomLevel = 16;

    using SearchTabletLogic::SearchTabletLogic;

    SearchCategorySelectionController* firstController() const { return m_firstController; }
    SearchCategoryController* secondController() const { return m_secondController; }

    // SearchTabletLogic
    void configureResultList(SearchTabletController* screen) override;
    void viewHasLoaded() override {}
    void onBackButton(SearchTabletController* screen) override;
    // SearchCategoryViewDelegate
    void onCategorySelected(int category) override;
    // SearchCategoryControllerDelegate
    void onSearchResult(const CategoryResult& result) override;
    void retrieveDetailsWithResultId(const QString& resultId) override;

    // With a known position: only the own-position pin on the map, zoomed in on it.
    void centerMapOnOwnPositionIfKnown();

private:
    QPointer<TabletView> m_tabletView;
    QPointer<SearchTabletController> m_ctrl;
    QPointer<SearchCategorySelectionController> m_firstController;
    QPointer<SearchCategoryController> m_secondController;
};
