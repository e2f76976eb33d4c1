#pragma once

// The network client of the running app: each request goes to the configured service through
// the request layer. Holds no state; every facade gets a client of its own.

#include <memory>

#include "client/network/NetworkClient.h"

class ProdNetworkClient : public NetworkClient {
public:
    static std::unique_ptr<ProdNetworkClient> client() { return std::make_unique<ProdNetworkClient>(); }

    using NetworkClient::makePostUrl;
    std::unique_ptr<NetworkRequest> makePostUrl(const QString& url,
                                                std::shared_ptr<const SupportsMarshaling> body,
                                                ResponseClass responseClass,
                                                QVWeakDelegate<NetworkRequestDelegate> delegate) override;
};
