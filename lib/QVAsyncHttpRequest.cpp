/*
 * Drives one HTTP exchange through the states waiting, got response, and then finished or
 * cancelled. start creates the transfer and arms a timer that covers only the wait for headers.
 * When the headers arrive, didReceiveResponse stops that timer. The transfer's finished signal or
 * the timer ends the exchange through didFailOrFinish, which releases the activity count, marks it
 * finished and tells the delegate. cancel aborts instead and tells no one.
 */
#include "QVAsyncHttpRequest.h"

#include <QtMath>

#include "platform/foundation/Log.h"

#include "QVErrorFactory.h"
#include "QVHttpReplyReader.h"
#include "QVNetworkActivity.h"

QVAsyncHttpRequest::QVAsyncHttpRequest(QVUrlRequest request,
                                       QVWeakDelegate<AsyncHttpRequestDelegate> delegate, QObject* parent)
    : QObject(parent)
    , m_request(std::move(request))
    , m_delegate(delegate) {}

QVAsyncHttpRequest::~QVAsyncHttpRequest() {
    cancel();
}

QString QVAsyncHttpRequest::stringForState(int state) {
    switch (state) {
    case kWaitingForResponse:
        return QStringLiteral("WAITING FOR RESPONSE");
    case kGotResponse:
        return QStringLiteral("GOT RESPONSE");
    case kFinished:
        return QStringLiteral("FINISHED");
    case kCancelled:
        return QStringLiteral("CANCELLED");
    default:
        return {};
    }
}

void QVAsyncHttpRequest::start() {
    startConnection();
    scheduleTimeout();
}

void QVAsyncHttpRequest::cancel() {
    if (canCancel())
        doCancel();
}

// The header time-out is this object's own (the delegate sets it); the transfer bounds the rest.
void QVAsyncHttpRequest::startConnection() {
    m_connection = new foundation::HttpTransfer(m_request.networkRequest(), m_request.httpMethod(),
                                                m_request.httpBody(), this);
    foundation::TransferLimits limits = m_connection->limits();
    limits.headerTimeoutMs = 0;
    m_connection->setLimits(limits);
    connect(m_connection, &foundation::HttpTransfer::responseHeadersReceived, this,
            &QVAsyncHttpRequest::didReceiveResponse);
    connect(m_connection, &foundation::HttpTransfer::finished, this, &QVAsyncHttpRequest::didFinishOrFail);
    m_connection->start();
    // Paired with exactly one QVNetworkActivityEnd, in doCancel or in didFailOrFinish, since each
    // exchange reaches only one of them.
    QVNetworkActivityBegin();
}

void QVAsyncHttpRequest::scheduleTimeout() {
    // Rounds up, so 2.5 s gives 2500 ms and 0.0004 s gives 1 ms rather than a zero delay.
    m_timeout.start(qCeil(getTimeoutInSeconds() * 1000), this, [this] { didTimeout(); });
}

double QVAsyncHttpRequest::getTimeoutInSeconds() const {
    AsyncHttpRequestDelegate* delegate = m_delegate.get();
    // A delegate that is already gone gives the default time-out.
    return delegate ? delegate->timeoutInSeconds() : AsyncHttpRequestDelegate::kDefaultTimeoutInSeconds;
}

void QVAsyncHttpRequest::didTimeout() {
    // A timer that fires after the headers came or after a cancel does nothing.
    if (m_state != kWaitingForResponse)
        return;
    // Aborting first keeps the transfer's finished signal from reporting the same exchange a
    // second time.
    stopConnection();
    didFailWithError(QVErrorFactory::errorWithErrorCode(
        QVHttpReplyReader::kErrorTimeout, QString::fromLatin1(QVHttpReplyReader::kHttpErrorDomain),
        QString()));
}

bool QVAsyncHttpRequest::canCancel() const {
    // Finished and cancelled exchanges cannot be cancelled, so the destructor does nothing after
    // an exchange has ended.
    return m_state == kWaitingForResponse || m_state == kGotResponse;
}

void QVAsyncHttpRequest::doCancel() {
    m_state = kCancelled;
    m_timeout.cancel();
    stopConnection();
    QVNetworkActivityEnd();
}

// An aborted transfer signals nothing more.
void QVAsyncHttpRequest::stopConnection() {
    if (!m_connection)
        return;
    m_connection->abort();
    // Deleted later rather than at once, since this may run inside one of the transfer's own
    // signals; the QPointer then becomes null.
    m_connection->deleteLater();
}

void QVAsyncHttpRequest::didReceiveResponse() {
    if (m_state != kWaitingForResponse)
        return;
    m_timeout.cancel();
    m_state = kGotResponse;
    // The headers are kept in m_response as soon as they arrive.
    QVHttpReplyReader::readResponseHeaders(*m_connection, m_response);
}

// The status and header fields are read again: they are the final response's.
void QVAsyncHttpRequest::didFinishOrFail() {
    QVHttpReplyReader::readFinishedTransfer(*m_connection, m_response);
    std::optional<foundation::Error> error = m_response.error();
    // The transfer is still in its own finished signal here, so it must not be deleted at once.
    m_connection->deleteLater();
    if (error)
        didFailWithError(*error);
    else
        didFailOrFinish();
}

void QVAsyncHttpRequest::didFailWithError(const foundation::Error& error) {
    foundation::Log::debug(QStringLiteral("URL Failed: %1").arg(foundation::Log::urlForLog(m_request.url())));
    m_response.setError(error);
    didFailOrFinish();
}

void QVAsyncHttpRequest::didFailOrFinish() {
    QVNetworkActivityEnd();
    // Set before notifyDelegate, which reports only a finished exchange.
    m_state = kFinished;
    m_timeout.cancel();
    notifyDelegate();
}

void QVAsyncHttpRequest::notifyDelegate() {
    if (m_state != kFinished)
        return;
    // The delegate is weak; when it is gone the result is simply dropped.
    if (AsyncHttpRequestDelegate* delegate = m_delegate.get())
        delegate->onFinished(m_response);
}
