#pragma once

// The phone's free-text search result screen: the result-type selector and the current list lie
// over a map that shows the pins of the current list; a bar button switches between list and
// map, and back first returns from the map to the list. A person or company opens its details
// screen, a place its full-screen map. GUI thread only. The screen owns its map manager; the two
// delegates are not owned.

#include <QList>
#include <QPointer>

#include "platform/ui/WeakDelegate.h"

#include "app/search/BaseSearchController.h"
#include "app/search/SearchPhoneControllerDelegate.h"
#include "maps/MapEntry.h"
#include "maps/MapManagerDelegate.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Button.h"
#include "maps/MapManager.h"

class SearchPhoneController : public BaseSearchController, public MapManagerDelegate {
    Q_OBJECT

public:
    explicit SearchPhoneController(const QString& query, BaseSearchControllerDelegate* delegate = nullptr);
    ~SearchPhoneController() override;

    ui::View* mapContainerView() const { return m_mapContainerView; }
    ui::SegmentedControl* segmentControllerr() const { return m_segmentControllerr; }
    MapManager* mapManager() const { return m_mapManager.get(); }
    ui::Button* toggleButton() const { return m_toggleButton; }
    const QList<QList<MapEntry>>& mapAnnotations() const { return m_mapAnnotations; }

    // Every result list gets this delegate (the screen itself when none is set before the view loads).
    void setResultScrollViewDelegate(BaseCellScrollViewDelegate* delegate) {
        m_resultScrollViewDelegate = delegate;
    }
    void setControllerDelegate(SearchPhoneControllerDelegate* delegate) { m_controllerDelegate = delegate; }

    void viewDidLoad() override;
    void onBackButton() override;

    void toggleButtonTapped();
    void toggleNavBarButton();
    void toggleResultDisplay();
    // Hides (or shows) the selector and the list, uncovering (or covering) the map.
    void setResultListVisibility(bool hidden);
    bool isResultListHidden() const;
    void onModeChanged();

    void searchSuccessWithSearchResult(const std::shared_ptr<SearchResult>& result) override;
    void onResultTypeSelected(int selectionType) override;
    void didReloadDataFromBaseCellScrollView(BaseCellScrollView* list) override;
    // MapManagerDelegate: a pin's information button opens it as a row tap would.
    void mapManager(MapManager* manager, const MapEntry& entry) override;

protected:
    void loadView() override;
    BaseCellScrollView* resultScrollViewDuplicate() override;
    void pushCompanyDetailsControllerWithDetails(const std::shared_ptr<DetailsResult>& details) override;
    void pushPersonDetailsControllerWithDetails(const std::shared_ptr<DetailsResult>& details) override;
    void pushMapControllerWithMapEntry(const MapEntry& mapEntry) override;

private:
    void createMapManager();
    void addNavBarButton();

    QPointer<ui::View> m_mapContainerView;
    QPointer<ui::View> m_mapSegmentControlView;
    QPointer<ui::SegmentedControl> m_segmentControllerr;
    std::unique_ptr<MapManager> m_mapManager;
    QPointer<ui::Button> m_toggleButton;
    QList<QList<MapEntry>> m_mapAnnotations;
    ui::WeakDelegate<BaseCellScrollViewDelegate> m_resultScrollViewDelegate;
    ui::WeakDelegate<SearchPhoneControllerDelegate> m_controllerDelegate;
};
