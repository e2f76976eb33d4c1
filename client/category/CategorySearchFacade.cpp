/*
 * Sends a POST category search around a position through the inherited request machinery and gives
 * the delegate a CategoryResult built from the reply. Success and failure each reach the delegate
 * only while the weak delegate is alive; otherwise they are dropped.
 */
#include "CategorySearchFacade.h"

#include "platform/foundation/Format.h"

#include "client/category/CategoryResultMarshaller.h"
#include "client/category/SearchCategoryMarshaller.h"
#include "client/wire/TCategoryResult.h"

namespace {

const QString kCategoryPath = QStringLiteral("kvserver/api/v1/search/category");

} // namespace

CategorySearchFacade::CategorySearchFacade(QVWeakDelegate<CategorySearchFacadeDelegate> delegate,
                                           std::unique_ptr<NetworkClient> client, QObject* parent)
    : SingleRequestFacade(std::move(client), parent)
    , m_delegate(delegate) {}

NetworkRequest* CategorySearchFacade::performSearchWithCategory(int category, double lat, double lon) {
    return startRequest(client()->makePostUrl(relativeCategoryUrlWithQuery(category, lat, lon), nullptr,
                                              ResponseClass::of<TCategoryResult>(), this));
}

// The category number becomes the service's name for it, and a number outside the categories falls
// back to the cafe name instead of failing. The coordinates go in as the lat and lon query
// parameters through the %f placeholders, unchecked.
QString CategorySearchFacade::relativeCategoryUrlWithQuery(int category, double lat, double lon) {
    return foundation::Format::fill(
        QStringLiteral("%@/%@?lat=%f&lon=%f"),
        {kCategoryPath, SearchCategoryMarshaller::toTransport(category), lat, lon});
}

void CategorySearchFacade::networkRequest(NetworkRequest*,
                                          const std::shared_ptr<const TBaseResponse>& response) {
    // The cast relies on performSearchWithCategory registering TCategoryResult as the response
    // class; a reply without hits still reaches the delegate as a result with no groups.
    const CategoryResult result =
        CategoryResultMarshaller::toSearchResult(static_cast<const TCategoryResult&>(*response));
    if (CategorySearchFacadeDelegate* delegate = m_delegate.get())
        delegate->searchSuccessWithCategoryResult(result);
}

void CategorySearchFacade::networkRequest(NetworkRequest*, const foundation::Error& error) {
    if (CategorySearchFacadeDelegate* delegate = m_delegate.get())
        delegate->searchFailedCatWithError(error);
}
