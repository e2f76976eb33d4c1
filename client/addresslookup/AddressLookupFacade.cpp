/*
 * Sends an address-lookup POST for typed text through the inherited single-request machinery, then
 * turns the reply's addresses into StartDirectionsItem suggestions for the delegate. Replies and
 * failures come back through the two networkRequest overrides. Each one forwards only while the
 * weak delegate still exists; otherwise the outcome is dropped.
 */
#include "AddressLookupFacade.h"

#include "platform/foundation/Format.h"

#include "client/model/ListConversion.h"
#include "client/wire/TAddressLookupResult.h"
#include "lib/QVString.h"

namespace {

const QString kAddressLookupPath = QStringLiteral("kvserver/api/v1/search/addresslookup");

// An address without a coordinate gets a default-constructed TCoordinate, so every item receives a
// position built from whatever lat and lon that default holds.
std::shared_ptr<StartDirectionsItem> toItem(const TAddressLookup& address) {
    auto item = std::make_shared<StartDirectionsItem>(address.value, address.displayLabel);
    const TCoordinate coordinate = address.coordinate.value_or(TCoordinate());
    item->setCoordinate(QGeoCoordinate(coordinate.lat, coordinate.lon));
    return item;
}

} // namespace

AddressLookupFacade::AddressLookupFacade(QVWeakDelegate<AddressLookupFacadeDelegate> delegate,
                                         std::unique_ptr<NetworkClient> client, QObject* parent)
    : SingleRequestFacade(std::move(client), parent)
    , m_delegate(delegate) {}

NetworkRequest* AddressLookupFacade::performSearchWithQuery(const QString& query) {
    return startRequest(client()->makePostUrl(relativeCategoryUrlWithQuery(query), nullptr,
                                              ResponseClass::of<TAddressLookupResult>(), this));
}

// Only the query is URL-encoded; the path is fixed. A typed "Storgata 1" becomes the path, then
// "?q=", then its encoded form.
QString AddressLookupFacade::relativeCategoryUrlWithQuery(const QString& query) {
    return foundation::Format::fill(QStringLiteral("%@?q=%@"),
                                    {kAddressLookupPath, QVString::urlEncodeValue(query)});
}

void AddressLookupFacade::networkRequest(NetworkRequest*,
                                         const std::shared_ptr<const TBaseResponse>& response) {
    // The static_cast holds because performSearchWithQuery registers TAddressLookupResult as the
    // response class. The suggestions keep the reply's order, and an empty address list still
    // reaches the delegate as an empty list.
    const QList<std::shared_ptr<StartDirectionsItem>> items =
        convertEach(static_cast<const TAddressLookupResult&>(*response).addresses, toItem);
    if (AddressLookupFacadeDelegate* delegate = m_delegate.get())
        delegate->lookupSuccessWithCategoryResult(items);
}

void AddressLookupFacade::networkRequest(NetworkRequest*, const foundation::Error& error) {
    if (AddressLookupFacadeDelegate* delegate = m_delegate.get())
        delegate->lookupFailedCatWithError(error);
}
