#pragma once

// One request to the directory service: built at creation from a relative URL and an optional
// body record, sent on execute(), its reply classified on the global thread pool and the outcome
// handed to the delegate on the GUI thread. Create, execute and cancel on the GUI thread. The
// delegate is not owned: one that is gone hears nothing, and neither does a cancelled request.

#include <memory>

#include <QObject>

#include "client/Marshaling.h"
#include "client/request/AsyncDataRequestDelegate.h"
#include "client/request/ResponseClass.h"
#include "lib/AsyncHttpRequestDelegate.h"
#include "lib/QVAsyncHttpRequest.h"
#include "lib/QVUrlRequest.h"
#include "lib/QVWeakDelegate.h"

class AsyncDataRequest : public QObject, public AsyncHttpRequestDelegate {
    Q_OBJECT

public:
    // A GET without a body record, a POST of the record's JSON with one. Throws the configuration
    // exceptions of Constants when the base URL is missing.
    AsyncDataRequest(const QString& relativeUrl, const SupportsMarshaling* postData,
                     QVWeakDelegate<AsyncDataRequestDelegate> delegate, ResponseClass responseClass,
                     QObject* parent = nullptr);
    ~AsyncDataRequest() override;

    // Starts a fresh exchange, replacing one still running.
    void execute();
    // Stops the exchange; no outcome reaches the delegate afterwards.
    void cancel();

    const QVUrlRequest& urlRequest() const { return m_urlRequest; }
    void setDelegate(QVWeakDelegate<AsyncDataRequestDelegate> delegate) { m_delegate = delegate; }

    void onFinished(const QVHttpResponse& response) override;

private:
    void classifyInBackground(const QVHttpResponse& response);
    void onSuccess(quint64 exchange, std::shared_ptr<const TBaseResponse> response);
    void onError(quint64 exchange, const foundation::Error& error);
    bool isCurrentExchange(quint64 exchange) const { return !m_cancelled && exchange == m_exchange; }

    QVUrlRequest m_urlRequest;
    std::unique_ptr<QVAsyncHttpRequest> m_request;
    QVWeakDelegate<AsyncDataRequestDelegate> m_delegate;
    ResponseClass m_responseClass;
    bool m_cancelled = false;
    // Counts executions, so an outcome of a replaced exchange is dropped.
    quint64 m_exchange = 0;
};
