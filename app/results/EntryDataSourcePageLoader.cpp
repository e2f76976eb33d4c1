/*
 * Holds the pages a result list shows, first page at the front, and asks its SearchFacade for the
 * page before the first or after the last, hearing back through the delegate methods. Each reply
 * is handled on the main queue, matched to an end by its page keys, stored in m_results and passed
 * to the data source as groups. When that makes more than kMaxPageCount pages, the page at the
 * other end is dropped and its rows are removed. Every load ends in finishUpdate, whether it
 * succeeded, failed or matched neither end.
 */
#include "EntryDataSourcePageLoader.h"

#include "client/network/ProdNetworkClient.h"
#include "platform/foundation/MainQueue.h"

#include "app/errors/ErrorHandler.h"
#include "app/results/EntryDataSource.h"

namespace {

constexpr int kMaxPageCount = 2;

} // namespace

// m_results starts with one page and loses a page only when it holds more than kMaxPageCount, so
// firstPage and lastPage always have a page to return.
EntryDataSourcePageLoader::EntryDataSourcePageLoader(EntryDataSource* dataSource,
                                                     std::shared_ptr<PagingContext> pagingContext,
                                                     ResultType type, std::shared_ptr<SearchResult> result,
                                                     std::unique_ptr<NetworkClient> client)
    : m_parent(dataSource)
    , m_searchFacade(this, std::move(client), std::move(pagingContext))
    , m_results({std::move(result)})
    , m_type(type) {}

EntryDataSourcePageLoader::EntryDataSourcePageLoader(EntryDataSource* dataSource,
                                                     std::shared_ptr<PagingContext> pagingContext,
                                                     ResultType type, std::shared_ptr<SearchResult> result)
    : EntryDataSourcePageLoader(dataSource, std::move(pagingContext), type, std::move(result),
                                ProdNetworkClient::client()) {}

bool EntryDataSourcePageLoader::hasPrevPage() const {
    // An empty previous-page key marks the search's first page.
    return !firstPage()->previousPageKey.isEmpty();
}

bool EntryDataSourcePageLoader::hasNextPage() const {
    return !lastPage()->nextPageForType(m_type).isEmpty();
}

void EntryDataSourcePageLoader::loadPrevPageWithUpdater(PullUpdateHelper* updater) {
    // Replaces the helper of any earlier load, so only the latest one hears updateFinished.
    m_updater = updater;
    m_searchFacade.getPage(firstPage()->previousPageKey, *firstPage());
}

void EntryDataSourcePageLoader::loadNextPageWithUpdater(PullUpdateHelper* updater) {
    m_updater = updater;
    m_searchFacade.getPage(lastPage()->nextPageForType(m_type), *lastPage());
}

void EntryDataSourcePageLoader::searchSuccessWithSearchResult(const std::shared_ptr<SearchResult>& result) {
    foundation::MainQueue::async(this, [this, result] { internalSearchSuccessWithSearchResult(result); });
}

void EntryDataSourcePageLoader::searchFailedWithError(const foundation::Error& error) {
    // The helper is told first, so the pull ends while the error is handled.
    finishUpdate();
    ErrorHandler::handleError(error);
}

void EntryDataSourcePageLoader::internalSearchSuccessWithSearchResult(
    const std::shared_ptr<SearchResult>& result) {
    switch (pageDirectionOfResult(*result)) {
    case PageDirection::Append:
        appendResult(result);
        break;
    case PageDirection::Prepend:
        prependResult(result);
        break;
    case PageDirection::None:
        break;
    }
    finishUpdate();
}

EntryDataSourcePageLoader::PageDirection
EntryDataSourcePageLoader::pageDirectionOfResult(const SearchResult& result) const {
    // With pages [P2, P3], a reply whose previous key is P3's key goes after P3, and a reply whose
    // own key is P2's previous key goes before P2. Any other reply, such as one that arrives after
    // the list has moved on, is dropped.
    if (result.previousPageKey == lastPage()->pageKey)
        return PageDirection::Append;
    if (result.pageKey == firstPage()->previousPageKey)
        return PageDirection::Prepend;
    return PageDirection::None;
}

void EntryDataSourcePageLoader::appendResult(const std::shared_ptr<SearchResult>& result) {
    m_results.append(result);
    // Trimming comes before the new rows are added, so when the data source places its ad row,
    // hasPrevPage already reads the new first page.
    ensureMaxPageCountWithRemovablePage(firstPage());
    if (m_parent)
        m_parent->appendEntryGroups(groupsForCurrentType(*result));
}

void EntryDataSourcePageLoader::prependResult(const std::shared_ptr<SearchResult>& result) {
    m_results.prepend(result);
    ensureMaxPageCountWithRemovablePage(lastPage());
    if (m_parent)
        m_parent->prependEntryGroups(groupsForCurrentType(*result));
}

void EntryDataSourcePageLoader::ensureMaxPageCountWithRemovablePage(
    const std::shared_ptr<SearchResult>& page) {
    if (m_results.size() <= kMaxPageCount)
        return;
    // A copy is kept because page refers to an element of m_results, which removeOne destroys
    // before its groups are read.
    const std::shared_ptr<SearchResult> removed = page;
    m_results.removeOne(removed);
    if (m_parent)
        m_parent->removeEntryGroups(groupsForCurrentType(*removed));
}

QList<EntryGroup> EntryDataSourcePageLoader::groupsForCurrentType(const SearchResult& page) const {
    switch (m_type) {
    case ResultTypeAddress:
        // Places come as one unnamed group, so no title row is made. A proximity page without
        // nearby entries gives one empty group.
        return {EntryGroup{QString(), {page.addressEntries.cbegin(), page.addressEntries.cend()}}};
    case ResultTypeCompany:
        return page.companyGroups;
    case ResultTypePerson:
        return page.personGroups;
    case ResultTypeProximity:
        return {EntryGroup{QString(), page.nearbyEntries.value_or(QList<std::shared_ptr<Entry>>())}};
    default:
        // Other types give no groups, so their pages add and remove no rows.
        return {};
    }
}

void EntryDataSourcePageLoader::finishUpdate() {
    // m_updater is a QPointer, so a helper destroyed during the load is not called.
    if (m_updater)
        m_updater->updateFinished();
}
