#pragma once

// The tablet's search screen: a tablet frame whose left pane holds what its behaviour object puts
// there (the free-text results with their selector, the nearby categories or the search history)
// over a full-size map that always shows the pins of the current list, and a details panel that
// slides in from the bottom over the map with the chosen person's or company's details page. A
// close button in the bar slides the panel out (so does Escape while the panel shows); switching
// lists or loading a page closes it too.
// GUI thread only. The screen owns its frame, panel, details pages, animation logic and
// behaviour object.

#include <memory>

#include <QPointer>

#include "app/search/BaseSearchController.h"
#include "app/search/SearchTabletControllerAnimationLogic.h"
#include "app/search/SearchTabletControllerAnimationLogicDelegate.h"
#include "app/search/SearchTabletLogic.h"
#include "app/tablet/TabletView.h"
#include "app/tablet/TabletViewDelegate.h"
#include "details/views/CompanyDetailsView.h"
#include "details/views/DetailsScrollView.h"
#include "maps/MapManagerDelegate.h"
#include "platform/mapkit/Annotation.h"
#include "platform/ui/Label.h"

class SearchTabletController : public BaseSearchController,
                               public SearchTabletControllerAnimationLogicDelegate,
                               public MapManagerDelegate,
                               public TabletViewDelegate {
    Q_OBJECT

public:
    static constexpr double kHeaderHeight = 40;
    static constexpr double kCloseButtonSpace = 30;
    static constexpr int kMapSelectionMode = 1;
    static constexpr int kCompanySelectionMode = 2;

    // A free-text search for the query (none for an empty one), the plain behaviour.
    explicit SearchTabletController(const QString& query);
    // No search at load; the behaviour object fills the left pane.
    explicit SearchTabletController(std::unique_ptr<SearchTabletLogic> logic);
    ~SearchTabletController() override;

    TabletView* tabletView() const { return m_tabletView; }
    ui::View* detailsView() const { return m_detailsView; }
    ui::Label* headerDetailLabel() const { return m_headerDetailLabel; }
    SearchTabletLogic* logic() const { return m_logic.get(); }
    QString lastPressedEntryId() const { return m_lastPressedEntryId; }
    DetailsScrollView* personDetailsView() const { return m_personDetailsView; }
    CompanyDetailsView* companyDetailsView() const { return m_companyDetailsView; }
    mapkit::AnnotationPtr lastDetailsAnnotation() const { return m_lastDetailsAnnotation.lock(); }
    // Made on first use; every use hands it the current list.
    SearchTabletControllerAnimationLogic* animationLogic();

    // The behaviour object puts the selector and the placeholder list.
    using BaseSearchController::setResultScrollView;
    using BaseSearchController::setResultTypeView;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void onBackButton() override;
    void onResultTypeSelected(int selectionType) override;
    void didReloadDataFromBaseCellScrollView(BaseCellScrollView* list) override;
    void showDetailsForEntry(const std::shared_ptr<Entry>& entry) override;
    void retrieveDetailsWithResultId(const QString& resultId) override;
    // A tap on the entry whose details failed asks for them again.
    void failedWithError(const foundation::Error& error) override;

    void triggerSlideInDetails();
    // The close button: clears what was asked for and slides the panel out, even when it is not
    // displayed; the map spans its pins and closes every callout.
    void triggerSlideOutDetails();
    // The map of a list: clears what was asked for, closes the panel, returns the map to the
    // vector style and shows the pins of the list's rows (and the own position when asked).
    void resetMapWithEntriesFromScrollView(BaseCellScrollView* list, bool includeOwnPosition);
    void focusOnDetailsAnnotation();

    // SearchTabletControllerAnimationLogicDelegate
    void didSlideInDetails() override;
    void didSlideOutDetails() override;
    // MapManagerDelegate: a pin's information button
    void mapManager(MapManager* manager, const MapEntry& entry) override;
    std::optional<bool> mapManagerShouldCenterAnnotationInMap(MapManager* manager) override;
    // TabletViewDelegate
    void didStartAnimatingSlideOutLeftView() override;
    void didStartAnimatingSlideInLeftView() override;
    void didFinishAnimatingSlideOutLeftView() override;
    void didFinishAnimatingSlideIntLeftView() override;

protected:
    void loadView() override;
    void pushCompanyDetailsControllerWithDetails(const std::shared_ptr<DetailsResult>& details) override;
    void pushPersonDetailsControllerWithDetails(const std::shared_ptr<DetailsResult>& details) override;
    void pushMapControllerWithMapEntry(const MapEntry& mapEntry) override;

private:
    // Asks for an entry's details for the panel, unless they were the last asked for or the
    // panel is sliding: a second tap on a row or pin then asks nothing.
    void openDetailsWithResultId(const QString& resultId);
    void configureResultListViews();
    void rearrangeLeftView();
    void configureNavBarButtons();
    void setCloseDetailButton(ui::BarButtonItem* closeItem);
    void clearDetailsState();
    void showDetailsResult();
    void removeDetailsViews();
    void configurePersonDetails();
    void configureCompanyDetails();
    QRectF detailsPageFrame() const;

    QPointer<TabletView> m_tabletView;
    QPointer<ui::View> m_detailsView;
    QPointer<ui::Label> m_headerDetailLabel;
    SearchTabletControllerAnimationLogic* m_searchTabletControllerAnimationLogic = nullptr;
    std::unique_ptr<SearchTabletLogic> m_logic;
    QString m_lastPressedEntryId;
    std::shared_ptr<DetailsResult> m_detailsResult;
    QPointer<DetailsScrollView> m_personDetailsView;
    QPointer<CompanyDetailsView> m_companyDetailsView;
    // The map holds the pin; a pin taken off the map is not kept.
    std::weak_ptr<mapkit::Annotation> m_lastDetailsAnnotation;
};
