/*
 * Sends one directory request and reports its outcome. execute() checks the URL and starts the
 * HTTP exchange. onFinished() hands the reply to a pool thread, where ResponseHandler classifies
 * it. The result comes back on the main queue as onSuccess or onError. Both read the exchange
 * counter and cancel flag on the GUI thread to decide whether the delegate hears it.
 */
#include "AsyncDataRequest.h"

#include <QThreadPool>

#include "platform/foundation/Log.h"
#include "platform/foundation/MainQueue.h"

#include "client/request/ErrorFactory.h"
#include "client/request/RequestFactory.h"
#include "client/request/ResponseHandler.h"

AsyncDataRequest::AsyncDataRequest(const QString& relativeUrl, const SupportsMarshaling* postData,
                                   QVWeakDelegate<AsyncDataRequestDelegate> delegate,
                                   ResponseClass responseClass, QObject* parent)
    : QObject(parent)
    , m_urlRequest(RequestFactory::requestWithData(Marshaling::marshalToDictionary(postData), relativeUrl))
    , m_delegate(delegate)
    , m_responseClass(std::move(responseClass)) {}

AsyncDataRequest::~AsyncDataRequest() {
    // Stops a running exchange before the object goes; a classification already queued is cut off
    // by the QPointer in classifyInBackground.
    cancel();
}

void AsyncDataRequest::execute() {
    m_cancelled = false;
    const quint64 exchange = ++m_exchange;
    // A URL that the factory left empty (a dot segment) or pointed at another origin is never
    // sent. The error is posted rather than called, so the delegate hears it after execute()
    // returns, as with a real reply.
    if (!RequestFactory::isServiceUrl(m_urlRequest.url())) {
        QV_LOG_ERROR(this, QStringLiteral("Refused a URL outside the service: %1")
                               .arg(foundation::Log::urlForLog(m_urlRequest.url())));
        m_request.reset();
        foundation::MainQueue::async(
            this, [this, exchange] { onError(exchange, ErrorFactory::connectionError()); });
        return;
    }
    m_request = std::make_unique<QVAsyncHttpRequest>(m_urlRequest, this);
    m_request->start();
}

void AsyncDataRequest::cancel() {
    m_cancelled = true;
    if (m_request)
        m_request->cancel();
}

void AsyncDataRequest::onFinished(const QVHttpResponse& response) {
    classifyInBackground(response);
}

void AsyncDataRequest::classifyInBackground(const QVHttpResponse& response) {
    // The exchange number is taken when the reply arrives. If exchange 3 finishes and execute()
    // runs again before the pool is done, the counter reads 4 and the late outcome of 3 is
    // dropped.
    QThreadPool::globalInstance()->start([self = QPointer<AsyncDataRequest>(this), exchange = m_exchange,
                                          response, responseClass = m_responseClass] {
        foundation::Error error;
        std::shared_ptr<const TBaseResponse> record =
            ResponseHandler::handleResponse(response, responseClass, error);
        foundation::MainQueue::async([self, exchange, record, error] {
            if (!self)
                return;
            if (record)
                self->onSuccess(exchange, record);
            else
                self->onError(exchange, error);
        });
    });
}

void AsyncDataRequest::onSuccess(quint64 exchange, std::shared_ptr<const TBaseResponse> response) {
    AsyncDataRequestDelegate* delegate = m_delegate.get();
    if (delegate && isCurrentExchange(exchange))
        delegate->asyncDataRequest(this, response);
}

void AsyncDataRequest::onError(quint64 exchange, const foundation::Error& error) {
    AsyncDataRequestDelegate* delegate = m_delegate.get();
    if (delegate && isCurrentExchange(exchange))
        delegate->asyncDataRequest(this, error);
}
