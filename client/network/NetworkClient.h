#pragma once

// Makes the requests of the directory service for the facades, unstarted. A body record makes a
// POST, no body a GET. GUI thread only; the delegate is not owned.

#include <memory>

#include <QString>

#include "client/Marshaling.h"
#include "client/network/NetworkRequest.h"
#include "client/network/NetworkRequestDelegate.h"
#include "client/request/ResponseClass.h"
#include "lib/QVWeakDelegate.h"

class NetworkClient {
public:
    virtual ~NetworkClient() = default;

    virtual std::unique_ptr<NetworkRequest> makePostUrl(const QString& url,
                                                        std::shared_ptr<const SupportsMarshaling> body,
                                                        ResponseClass responseClass,
                                                        QVWeakDelegate<NetworkRequestDelegate> delegate) = 0;

    // The same request, carrying the tag.
    std::unique_ptr<NetworkRequest> makePostUrl(const QString& url, const QString& tag,
                                                std::shared_ptr<const SupportsMarshaling> body,
                                                ResponseClass responseClass,
                                                QVWeakDelegate<NetworkRequestDelegate> delegate) {
        std::unique_ptr<NetworkRequest> request =
            makePostUrl(url, std::move(body), std::move(responseClass), delegate);
        request->setTag(tag);
        return request;
    }
};
