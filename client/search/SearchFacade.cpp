/*
 * Turns free-text searches and page requests into requests through the SingleRequestFacade. Each
 * TSearchResultList reply becomes a SearchResult for the delegate. The shared PagingContext is the
 * cache getPage reads first and the store networkRequest fills, keyed by the URL each page was
 * requested with. m_currentQuery carries the last query from performSearchWithQuery to the history
 * entry made on a reply.
 */
#include "SearchFacade.h"

#include "platform/foundation/Format.h"

#include "client/history/SearchHistoryFacade.h"
#include "client/location/LocationManager.h"
#include "client/location/NearByUtil.h"
#include "client/model/CompanyEntryMarshaller.h"
#include "client/model/SearchResultMarshaller.h"
#include "client/wire/TSearchResultList.h"
#include "lib/QVString.h"

namespace {

const QString kFreeTextPath = QStringLiteral("kvserver/api/v1/search/freetext");

} // namespace

std::shared_ptr<SearchResult> SearchFacade::searchResultFromReply(const TSearchResultList& reply) {
    auto result = std::make_shared<SearchResult>();
    // The transport enum and the model enum meet through their string names, not their numbers.
    result->suggestedType =
        ResultTypeHelper::valueForString(TResultTypeHelper::stringForValue(reply.suggestedType));
    result->personGroups = SearchResultMarshaller::marshalPersonGroupsFromArray(reply.personHits);
    result->companyGroups = SearchResultMarshaller::marshalCompanyGroupsFromArray(reply.companyHits);
    result->addressEntries = SearchResultMarshaller::marshalAddressEntriesFromArray(reply.addressHits);
    // Nearby hits come as company groups and are flattened into one list ordered by evaluated
    // distance.
    result->nearbyEntries = NearByUtil::sortByEvaluatedDistanceAsSingleList(
        SearchResultMarshaller::marshalCompanyGroupsFromArray(reply.proximityHits));
    result->stuntResults = SearchResultMarshaller::fromStuntsTransport(reply.stunts);
    result->links = CompanyEntryMarshaller::toLinks(reply._links);
    return result;
}

SearchFacade::SearchFacade(QVWeakDelegate<SearchFacadeDelegate> delegate,
                           std::unique_ptr<NetworkClient> client,
                           std::shared_ptr<PagingContext> pagingContext, QObject* parent)
    : SingleRequestFacade(std::move(client), parent)
    , m_delegate(delegate)
    , m_pagingContext(std::move(pagingContext)) {}

NetworkRequest* SearchFacade::performSearchWithQuery(const QString& query) {
    if (query.isEmpty())
        return nullptr;
    // Stored before the request so that the reply handler can add it to the history.
    m_currentQuery = query;
    const std::optional<QGeoPositionInfo> location =
        LocationManager::sharedLocationManager()->lastKnownLocation();
    const QString url = location ? relativeUrlWithQuery(query, location->coordinate().latitude(),
                                                        location->coordinate().longitude())
                                 : relativeUrlWithQuery(query);
    // A null tag marks a first page: it becomes the result's previousPageKey.
    return startRequest(
        client()->makePostUrl(url, QString(), nullptr, ResponseClass::of<TSearchResultList>(), this));
}

NetworkRequest* SearchFacade::getPage(const QString& pageKey, const SearchResult& result) {
    // A cached page reaches the delegate synchronously, before this returns, and m_currentQuery is
    // left as it was.
    if (std::shared_ptr<SearchResult> loaded = m_pagingContext->pagableWithKey(pageKey)) {
        if (SearchFacadeDelegate* delegate = m_delegate.get())
            delegate->searchSuccessWithSearchResult(loaded);
        return nullptr;
    }
    // The request layer resolves the href against the service and refuses any other host.
    return startRequest(client()->makePostUrl(pageKey, result.pageKey, nullptr,
                                              ResponseClass::of<TSearchResultList>(), this));
}

QString SearchFacade::relativeUrlWithQuery(const QString& query) {
    return foundation::Format::fill(QStringLiteral("%@?q=%@"),
                                    {kFreeTextPath, QVString::urlEncodeValue(query)});
}

QString SearchFacade::relativeUrlWithQuery(const QString& query, double lat, double lon) {
    return foundation::Format::fill(QStringLiteral("%@?q=%@&lat=%f&lon=%f"),
                                    {kFreeTextPath, QVString::urlEncodeValue(query), lat, lon});
}

void SearchFacade::networkRequest(NetworkRequest* request,
                                  const std::shared_ptr<const TBaseResponse>& response) {
    // The cast holds because both requests of this facade name TSearchResultList as the response
    // class.
    std::shared_ptr<SearchResult> result =
        searchResultFromReply(static_cast<const TSearchResultList&>(*response));
    // An empty page still reaches the delegate but is neither cached nor recorded in the history.
    if (result->isNotEmpty()) {
        result->pageKey = request->url();
        // For a page from getPage, the tag is the key of the page it was asked from, so a page can
        // find its predecessor in the context.
        result->previousPageKey = request->tag();
        // Runs for every non-empty reply, further pages included, with the query of the last
        // search.
        SearchHistoryFacade::sharedHistory().add(m_currentQuery);
        m_pagingContext->addPagable(result);
    }
    if (SearchFacadeDelegate* delegate = m_delegate.get())
        delegate->searchSuccessWithSearchResult(result);
}

void SearchFacade::networkRequest(NetworkRequest*, const foundation::Error& error) {
    if (SearchFacadeDelegate* delegate = m_delegate.get())
        delegate->searchFailedWithError(error);
}
