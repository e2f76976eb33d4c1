#pragma once

// The base of the free-text search screens: runs the search through its own facade, builds the
// four result lists (persons, companies, places, nearby) from the one reply, shows the list the
// reply suggests, switches lists through the result-type selector, logs "show" for company and
// nearby rows as they come into view, opens the reply's campaign page, and on a row tap fetches
// the entry's details and hands them to the subclass (or to a delegate). The subclass's interface
// supplies the selector and a placeholder list and puts the current list on screen.
// GUI thread only. The screen owns its facades and lists; the delegate is not owned.

#include <memory>

#include <QList>
#include <QPointer>

#include "platform/ui/WeakDelegate.h"

#include "app/BaseController.h"
#include "app/lists/BaseCellScrollViewDelegate.h"
#include "app/search/BaseSearchControllerDelegate.h"
#include "app/search/DetailLoader.h"
#include "app/search/ResultTypeSelectionViewDelegate.h"
#include "client/details/DetailsFacade.h"
#include "client/details/DetailsFacadeDelegate.h"
#include "client/model/ResultTypeHelper.h"
#include "client/search/SearchFacade.h"
#include "client/search/SearchFacadeDelegate.h"
#include "app/search/ResultTypeSelectionView.h"
#include "app/lists/BaseCellScrollView.h"
#include "app/alerts/AlertView.h"

class Entry;
class MapEntry;

class BaseSearchController : public BaseController,
                             public ResultTypeSelectionViewDelegate,
                             public BaseCellScrollViewDelegate,
                             public SearchFacadeDelegate,
                             public DetailsFacadeDelegate,
                             public DetailLoader {
    Q_OBJECT

public:
    static inline const QString kSearchContext = QStringLiteral("ctx-search");
    static inline const QString kDetailsContext = QStringLiteral("ctx-details");

    // A screen is made for a query (empty: it searches nothing on load).
    explicit BaseSearchController(const QString& query, BaseSearchControllerDelegate* delegate = nullptr);
    BaseSearchController() = delete;
    ~BaseSearchController() override;

    // Sends the id to every screen on the root stack that loads details, from the top down.
    static void showDetailsForEntry(const QString& resultId);

    QString query() const { return m_query; }
    BaseSearchControllerDelegate* delegate() const { return m_delegate.get(); }
    AlertView* alertView() const { return m_alertView; }
    ResultTypeSelectionView* resultTypeView() const { return m_resultTypeView; }
    BaseCellScrollView* resultScrollView() const { return m_resultScrollView; }
    SearchFacade* searchFacade() const { return m_searchFacade.get(); }
    DetailsFacade* detailsFacade() const { return m_detailsFacade.get(); }
    BaseCellScrollView* resultListForSelectionType(int selectionType) const;
    BaseCellScrollView* currentResultList() const;
    // The result type of a list: persons, companies, places, nearby; unknown for any other.
    static ResultType resultTypeFromSelectionType(int selectionType);
    // The no-hit text of one list of a reply that holds something elsewhere.
    static QString noHitsMsgForSearch(const QString& query, ResultType resultType);

    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;

    // The progress alert over the host (the whole window when none) until stopped.
    void startActivityIndicatorWithMessage(const QString& message, ui::View* host = nullptr);
    void stopActivityIndicator();

    // SearchFacadeDelegate
    void searchSuccessWithSearchResult(const std::shared_ptr<SearchResult>& result) override;
    void searchFailedWithError(const foundation::Error& error) override;
    // ResultTypeSelectionViewDelegate: puts the list in place as the current one.
    void onResultTypeSelected(int selectionType) override;
    // BaseCellScrollViewDelegate
    void baseCellScrollViewDidTapCell(BaseCellScrollView* list, BaseCell* cell) override;
    void baseCellScrollViewDidTapDisclosureForCell(BaseCellScrollView* list, BaseCell* cell) override;
    void baseCellScrollViewCellBecameVisible(BaseCellScrollView* list, BaseCell* cell) override;
    void didReloadDataFromBaseCellScrollView(BaseCellScrollView* list) override;
    // DetailsFacadeDelegate
    void startedRetrievingDetails() override;
    void successfullyRetrievedDetailsResult(const std::shared_ptr<DetailsResult>& result) override;
    void failedWithError(const foundation::Error& error) override;
    // DetailLoader
    void retrieveDetailsWithResultId(const QString& resultId) override;

    // Details for an entry with an id; the map for one without.
    virtual void showDetailsForEntry(const std::shared_ptr<Entry>& entry);
    // "show" for a company or nearby row with an entry id, once per entry and context.
    void logShowEventFromView(BaseCellScrollView* list, const QVariant& data);

protected:
    // Where the subclass shows what the user opened.
    virtual void pushCompanyDetailsControllerWithDetails(const std::shared_ptr<DetailsResult>& /*details*/) {}
    virtual void pushPersonDetailsControllerWithDetails(const std::shared_ptr<DetailsResult>& /*details*/) {}
    virtual void pushMapControllerWithMapEntry(const MapEntry& /*mapEntry*/) {}
    // A new, empty list with the placeholder's frame; the caller owns it.
    virtual BaseCellScrollView* resultScrollViewDuplicate();

    void setResultTypeView(ResultTypeSelectionView* view) { m_resultTypeView = view; }
    void setResultScrollView(BaseCellScrollView* list) { m_resultScrollView = list; }
    const QList<QPointer<BaseCellScrollView>>& resultLists() const { return m_resultLists; }

private:
    void performAutoSearch();
    void populateDataSourcesFromResult(const std::shared_ptr<SearchResult>& result, bool noHits);
    void addListOfType(int selectionType, const std::shared_ptr<SearchResult>& result, bool noHits);
    void assignAdWrapperCells();
    void showStuntsResultsIfAppropriate(const SearchResult& result);
    void takeCurrentListOffScreen();

    QString m_query;
    ui::WeakDelegate<BaseSearchControllerDelegate> m_delegate;
    QPointer<AlertView> m_alertView;
    QPointer<ResultTypeSelectionView> m_resultTypeView;
    QPointer<BaseCellScrollView> m_resultScrollView;
    std::unique_ptr<SearchFacade> m_searchFacade;
    std::unique_ptr<DetailsFacade> m_detailsFacade;
    // The four lists; the one on screen belongs to its superview, the others to this screen.
    QList<QPointer<BaseCellScrollView>> m_resultLists;
};
