#pragma once

// The hits of one nearby category around the device, nearest first, with an ad row, and the same
// hits as pins on a map that a bar button switches to; a tapped hit opens its details. Searches
// once, when its view loads. GUI thread only. The screen owns its facades and map manager; the
// delegate (the screen itself on phones, the tablet logic on tablets) is not owned.

#include <memory>

#include <QList>
#include <QPointer>

#include "platform/ui/WeakDelegate.h"

#include "app/BaseController.h"
#include "app/category/SearchCategoryControllerDelegate.h"
#include "app/lists/BaseCellScrollViewDelegate.h"
#include "client/category/CategorySearchFacade.h"
#include "client/category/CategorySearchFacadeDelegate.h"
#include "client/details/DetailsFacade.h"
#include "client/details/DetailsFacadeDelegate.h"
#include "maps/MapEntry.h"
#include "maps/MapManagerDelegate.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Button.h"
#include "platform/ui/ActivityIndicator.h"
#include "maps/MapManager.h"
#include "app/lists/BaseCellScrollView.h"
#include "app/alerts/AlertView.h"

class SearchCategoryController : public BaseController,
                                 public CategorySearchFacadeDelegate,
                                 public BaseCellScrollViewDelegate,
                                 public DetailsFacadeDelegate,
                                 public SearchCategoryControllerDelegate,
                                 public MapManagerDelegate {
    Q_OBJECT

public:
    // The title of the hits list.
    static inline const QString kListTitle = QStringLiteral("I Nærheten");

    // Without a delegate the screen is its own.
    explicit SearchCategoryController(int category, SearchCategoryControllerDelegate* delegate = nullptr);
    ~SearchCategoryController() override;

    int category() const { return m_category; }
    BaseCellScrollView* resultList() const { return m_resultList; }
    ui::View* mapContainerView() const { return m_mapContainerView; }
    ui::ActivityIndicator* spinner() const { return m_spinner; }
    ui::Button* toggleButton() const { return m_toggleButton; }
    MapManager* mapManager() const { return m_mapManager.get(); }
    const QList<MapEntry>& mapAnnotations() const { return m_mapAnnotations; }

    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void onBackButton() override;
    void onModeChanged();
    void toggleButtonTapped();

    // CategorySearchFacadeDelegate
    void searchSuccessWithCategoryResult(const CategoryResult& result) override;
    void searchFailedCatWithError(const foundation::Error& error) override;
    // BaseCellScrollViewDelegate
    void baseCellScrollViewDidTapCell(BaseCellScrollView* list, BaseCell* cell) override;
    void baseCellScrollViewDidTapDisclosureForCell(BaseCellScrollView* list, BaseCell* cell) override;
    void baseCellScrollViewCellBecameVisible(BaseCellScrollView* list, BaseCell* cell) override;
    void didReloadDataFromBaseCellScrollView(BaseCellScrollView* /*list*/) override {}
    // DetailsFacadeDelegate
    void startedRetrievingDetails() override;
    void successfullyRetrievedDetailsResult(const std::shared_ptr<DetailsResult>& result) override;
    void failedWithError(const foundation::Error& error) override;
    // SearchCategoryControllerDelegate: on phones the screen puts the hits on its own map.
    void onSearchResult(const CategoryResult& result) override;
    void retrieveDetailsWithResultId(const QString& resultId) override;
    // MapManagerDelegate
    void mapManager(MapManager* manager, const MapEntry& entry) override;

protected:
    void loadView() override;

private:
    void openEntry(const std::shared_ptr<Entry>& entry);
    void dismissAlert();

    int m_category = 0;
    ui::WeakDelegate<SearchCategoryControllerDelegate> m_delegate;
    std::unique_ptr<CategorySearchFacade> m_facade;
    std::unique_ptr<DetailsFacade> m_detailsFacade;
    std::unique_ptr<MapManager> m_mapManager;
    QPointer<AlertView> m_alertView;
    QPointer<ui::Button> m_toggleButton;
    QList<MapEntry> m_mapAnnotations;
    QPointer<ui::ActivityIndicator> m_spinner;
    QPointer<BaseCellScrollView> m_resultList;
    QPointer<ui::View> m_mapSegmentControlView;
    QPointer<ui::View> m_mapContainerView;
    QPointer<ui::SegmentedControl> m_segmentControllerr;
};
