#pragma once

// A NetworkRequest over one AsyncDataRequest, which it owns: the URL request is fixed when it is
// made. GUI thread only; the delegate is not owned and is read when the outcome arrives.

#include <memory>

#include <QObject>

#include "client/network/NetworkRequest.h"
#include "client/network/NetworkRequestDelegate.h"
#include "client/request/AsyncDataRequest.h"
#include "client/request/AsyncDataRequestDelegate.h"
#include "lib/QVWeakDelegate.h"

class ProdNetworkRequest : public QObject, public NetworkRequest, public AsyncDataRequestDelegate {
    Q_OBJECT

public:
    // Throws the configuration exceptions of Constants when the base URL is missing.
    ProdNetworkRequest(const QString& url, std::shared_ptr<const SupportsMarshaling> postData,
                       ResponseClass responseClass, QVWeakDelegate<NetworkRequestDelegate> delegate);

    QString url() const override { return m_url; }
    QString tag() const override { return m_tag; }
    void setTag(const QString& tag) override { m_tag = tag; }
    std::shared_ptr<const SupportsMarshaling> postBody() const override { return m_postData; }
    ResponseClass responseClass() const override { return m_responseClass; }

    void start() override { m_request->execute(); }
    void cancel() override { m_request->cancel(); }

    void asyncDataRequest(AsyncDataRequest* request, const foundation::Error& error) override;
    void asyncDataRequest(AsyncDataRequest* request,
                          const std::shared_ptr<const TBaseResponse>& response) override;

private:
    QString m_url;
    std::shared_ptr<const SupportsMarshaling> m_postData;
    ResponseClass m_responseClass;
    QString m_tag;
    QVWeakDelegate<NetworkRequestDelegate> m_delegate;
    std::unique_ptr<AsyncDataRequest> m_request;
};
