#pragma once

// Runs the free-text search of the directory service and fetches further result pages. Every
// page that holds something joins the shared paging context, and a page already there is served
// from it without a request; the query of a first page joins the search history. GUI thread
// only; the delegate is not owned.

#include <memory>

#include <QString>

#include "client/network/SingleRequestFacade.h"
#include "client/search/PagingContext.h"
#include "client/search/SearchFacadeDelegate.h"
#include "client/search/SearchResult.h"
#include "lib/QVWeakDelegate.h"

class TSearchResultList;

class SearchFacade : public SingleRequestFacade {
    Q_OBJECT

public:
    // Without a context, the facade starts one of its own.
    SearchFacade(QVWeakDelegate<SearchFacadeDelegate> delegate, std::unique_ptr<NetworkClient> client,
                 std::shared_ptr<PagingContext> pagingContext = std::make_shared<PagingContext>(),
                 QObject* parent = nullptr);

    // The started request; nullptr for an empty query, which sends nothing. Searches near the
    // last known location when there is one.
    NetworkRequest* performSearchWithQuery(const QString& query);
    // The started request for the page key (a next-page link's href), asked from the result;
    // nullptr when the page came from the paging context, which the delegate has got before
    // this returns.
    NetworkRequest* getPage(const QString& pageKey, const SearchResult& result);

    // The reply in the entry model, its nearby companies in one list nearest first.
    static std::shared_ptr<SearchResult> searchResultFromReply(const TSearchResultList& reply);

    // The query is encoded here; the position written with six decimals.
    static QString relativeUrlWithQuery(const QString& query);
    static QString relativeUrlWithQuery(const QString& query, double lat, double lon);

    SearchFacadeDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(QVWeakDelegate<SearchFacadeDelegate> delegate) { m_delegate = delegate; }
    QString currentQuery() const { return m_currentQuery; }
    const std::shared_ptr<PagingContext>& pagingContext() const { return m_pagingContext; }

    void networkRequest(NetworkRequest* request,
                        const std::shared_ptr<const TBaseResponse>& response) override;
    void networkRequest(NetworkRequest* request, const foundation::Error& error) override;

private:
    QVWeakDelegate<SearchFacadeDelegate> m_delegate;
    QString m_currentQuery;
    std::shared_ptr<PagingContext> m_pagingContext;
};
