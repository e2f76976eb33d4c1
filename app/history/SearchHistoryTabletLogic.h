#pragma once

// The search history on the tablet search screen: the history list fills the frame's left pane;
// a picked text opens its search results in a second pane screen over it, with the results on
// the frame's map and a result's details in the screen's details panel. Back closes the opened
// search, and from the history leaves the screen. GUI thread only; the screen and its frame are
// not owned; the opened search belongs to the screen, the history list to the pane.

#include <QList>
#include <QPointer>

#include "app/history/SearchHistoryView.h"
#include "app/history/SearchHistoryViewDelegate.h"
#include "app/lists/BaseCellScrollViewDelegate.h"
#include "app/search/SearchPhoneController.h"
#include "app/search/SearchPhoneControllerDelegate.h"
#include "app/search/SearchTabletLogic.h"
#include "app/tablet/TabletView.h"
#include "maps/MapEntry.h"

class SearchHistoryTabletLogic : public SearchTabletLogic,
                                 public SearchHistoryViewDelegate,
                                 public BaseCellScrollViewDelegate,
                                 public SearchPhoneControllerDelegate {
    Q_OBJECT

public:
    using SearchTabletLogic::SearchTabletLogic;

    SearchHistoryView* firstView() const { return m_firstView; }
    SearchPhoneController* secondController() const { return m_secondController; }
    const QList<QList<MapEntry>>& mapAnnotations() const { return m_mapAnnotations; }

    // SearchTabletLogic
    void configureResultList(SearchTabletController* screen) override;
    void viewHasLoaded() override {}
    void onBackButton(SearchTabletController* screen) override;
    // SearchHistoryViewDelegate
    void onHistoryTextSelected(const QString& text) override;
    void removeSearchHistory() override;
    // BaseCellScrollViewDelegate, for the lists of the opened search
    void baseCellScrollViewDidTapCell(BaseCellScrollView* list, BaseCell* cell) override;
    void baseCellScrollViewDidTapDisclosureForCell(BaseCellScrollView* list, BaseCell* cell) override;
    void baseCellScrollViewCellBecameVisible(BaseCellScrollView* list, BaseCell* cell) override;
    void didReloadDataFromBaseCellScrollView(BaseCellScrollView* list) override;
    // SearchPhoneControllerDelegate, from the opened search
    void onSearchResult(const std::shared_ptr<SearchResult>& result) override;
    void onResultTypeSelected(int selectionType) override;

private:
    QPointer<SearchTabletController> m_ctrl;
    QPointer<TabletView> m_tabletView;
    QPointer<SearchHistoryView> m_firstView;
    QPointer<SearchPhoneController> m_secondController;
    QList<QList<MapEntry>> m_mapAnnotations;
};
