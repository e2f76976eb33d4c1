#pragma once

// Loads the previous or next page of one result list through a search facade of its own and
// adds the page's rows at that end of its data source, keeping at most two pages in the list:
// the page at the other end is dropped. GUI thread only. Owned by its data source, which it
// holds without ownership, as it holds the pull helper of a running load.

#include <memory>

#include <QList>
#include <QObject>
#include <QPointer>

#include "client/model/ResultTypeHelper.h"
#include "client/network/NetworkClient.h"
#include "client/search/PagingContext.h"
#include "client/search/SearchFacade.h"
#include "client/search/SearchFacadeDelegate.h"

#include "app/lists/PullUpdateHelper.h"

class EntryDataSource;

class EntryDataSourcePageLoader : public QObject, public SearchFacadeDelegate {
    Q_OBJECT

public:
    // Starts with the first page alone; pages share the search screen's paging context.
    EntryDataSourcePageLoader(EntryDataSource* dataSource, std::shared_ptr<PagingContext> pagingContext,
                              ResultType type, std::shared_ptr<SearchResult> result,
                              std::unique_ptr<NetworkClient> client);
    EntryDataSourcePageLoader(EntryDataSource* dataSource, std::shared_ptr<PagingContext> pagingContext,
                              ResultType type, std::shared_ptr<SearchResult> result);

    const std::shared_ptr<SearchResult>& firstPage() const { return m_results.first(); }
    const std::shared_ptr<SearchResult>& lastPage() const { return m_results.last(); }
    const QList<std::shared_ptr<SearchResult>>& results() const { return m_results; }
    ResultType type() const { return m_type; }

    // False while the list starts at the search's first page.
    bool hasPrevPage() const;
    bool hasNextPage() const;
    // The helper hears updateFinished() when the load has ended, with or without success.
    void loadPrevPageWithUpdater(PullUpdateHelper* updater);
    void loadNextPageWithUpdater(PullUpdateHelper* updater);

    // Handled on the next turn of the event loop, also when the page came from the paging context.
    void searchSuccessWithSearchResult(const std::shared_ptr<SearchResult>& result) override;
    // The list keeps its rows; the error is shown as an alert.
    void searchFailedWithError(const foundation::Error& error) override;

private:
    enum class PageDirection { None = 0, Prepend = 1, Append = 2 };

    void internalSearchSuccessWithSearchResult(const std::shared_ptr<SearchResult>& result);
    PageDirection pageDirectionOfResult(const SearchResult& result) const;
    void appendResult(const std::shared_ptr<SearchResult>& result);
    void prependResult(const std::shared_ptr<SearchResult>& result);
    void ensureMaxPageCountWithRemovablePage(const std::shared_ptr<SearchResult>& page);
    // The page's rows for the list's type; places and nearby companies as one unnamed group.
    QList<EntryGroup> groupsForCurrentType(const SearchResult& page) const;
    void finishUpdate();

    QPointer<EntryDataSource> m_parent;
    QPointer<PullUpdateHelper> m_updater;
    SearchFacade m_searchFacade;
    QList<std::shared_ptr<SearchResult>> m_results;
    ResultType m_type;
};
