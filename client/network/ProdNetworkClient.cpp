/*
 * Builds a ProdNetworkRequest from the arguments without starting it; the tagged overload in
 * NetworkClient wraps this call and then sets the tag.
 */
#include "ProdNetworkClient.h"

#include "client/network/ProdNetworkRequest.h"

std::unique_ptr<NetworkRequest>
ProdNetworkClient::makePostUrl(const QString& url, std::shared_ptr<const SupportsMarshaling> body,
                               ResponseClass responseClass, QVWeakDelegate<NetworkRequestDelegate> delegate) {
    return std::make_unique<ProdNetworkRequest>(url, std::move(body), std::move(responseClass), delegate);
}
