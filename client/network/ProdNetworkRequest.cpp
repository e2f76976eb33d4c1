/*
 * Adapts an AsyncDataRequest to NetworkRequest. The constructor creates the inner request with
 * this object as its delegate, and each outcome is passed on to the weak delegate only while that
 * delegate is still alive.
 */
#include "ProdNetworkRequest.h"

// m_request must stay last in both the declarations and the initializer list, since it is built
// from m_url, m_postData and m_responseClass. The raw body pointer it receives is kept alive by
// m_postData, which is destroyed after m_request.
ProdNetworkRequest::ProdNetworkRequest(const QString& url, std::shared_ptr<const SupportsMarshaling> postData,
                                       ResponseClass responseClass,
                                       QVWeakDelegate<NetworkRequestDelegate> delegate)
    : m_url(url)
    , m_postData(std::move(postData))
    , m_responseClass(std::move(responseClass))
    , m_delegate(delegate)
    , m_request(std::make_unique<AsyncDataRequest>(m_url, m_postData.get(), this, m_responseClass)) {}

// The delegate may drop this request while it is told; nothing here runs after the call.
void ProdNetworkRequest::asyncDataRequest(AsyncDataRequest*, const foundation::Error& error) {
    if (NetworkRequestDelegate* delegate = m_delegate.get())
        delegate->networkRequest(this, error);
}

void ProdNetworkRequest::asyncDataRequest(AsyncDataRequest*,
                                          const std::shared_ptr<const TBaseResponse>& response) {
    if (NetworkRequestDelegate* delegate = m_delegate.get())
        delegate->networkRequest(this, response);
}
