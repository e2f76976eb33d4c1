#include "QVAsyncHttpRequest.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>
#include <QtMath>

#include "platform/foundation/Log.h"

#include "QVErrorFactory.h"
#include "QVHttpReplyReader.h"
#include "QVNetworkActivity.h"

namespace {

// One network access manager per thread, since a reply lives on the thread of its manager. The
// GUI thread's dies with the application, another thread's when that thread finishes.
QNetworkAccessManager& networkAccessManagerForCurrentThread() {
    thread_local QPointer<QNetworkAccessManager> manager;
    if (!manager) {
        QThread* thread = QThread::currentThread();
        QCoreApplication* application = QCoreApplication::instance();
        const bool isApplicationThread = application && application->thread() == thread;
        manager = new QNetworkAccessManager(isApplicationThread ? application : nullptr);
        if (!isApplicationThread) {
            QNetworkAccessManager* owned = manager;
            QObject::connect(
                thread, &QThread::finished, thread, [owned] { delete owned; }, Qt::DirectConnection);
        }
    }
    return *manager;
}

} // namespace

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

void QVAsyncHttpRequest::startConnection() {
    m_connection = networkAccessManagerForCurrentThread().sendCustomRequest(
        m_request.networkRequest(), m_request.httpMethod(), m_request.httpBody());
    connect(m_connection, &QNetworkReply::metaDataChanged, this,
            &QVAsyncHttpRequest::didReceiveResponseIfHeadersArrived);
    connect(m_connection, &QNetworkReply::readyRead, this, &QVAsyncHttpRequest::didReceiveData);
    connect(m_connection, &QNetworkReply::finished, this, &QVAsyncHttpRequest::didFinishOrFail);
    QVNetworkActivityBegin();
}

void QVAsyncHttpRequest::scheduleTimeout() {
    m_timeout.start(qCeil(getTimeoutInSeconds() * 1000), this, [this] { didTimeout(); });
}

double QVAsyncHttpRequest::getTimeoutInSeconds() const {
    AsyncHttpRequestDelegate* delegate = m_delegate.get();
    return delegate ? delegate->timeoutInSeconds() : AsyncHttpRequestDelegate::kDefaultTimeoutInSeconds;
}

void QVAsyncHttpRequest::didTimeout() {
    if (m_state != kWaitingForResponse)
        return;
    stopConnection();
    didFailWithError(QVErrorFactory::errorWithErrorCode(
        QVHttpReplyReader::kErrorTimeout, QString::fromLatin1(QVHttpReplyReader::kHttpErrorDomain),
        QString()));
}

bool QVAsyncHttpRequest::canCancel() const {
    return m_state == kWaitingForResponse || m_state == kGotResponse;
}

void QVAsyncHttpRequest::doCancel() {
    m_state = kCancelled;
    m_timeout.cancel();
    stopConnection();
    QVNetworkActivityEnd();
}

// Aborts the reply without hearing from it again.
void QVAsyncHttpRequest::stopConnection() {
    if (!m_connection)
        return;
    m_connection->disconnect(this);
    m_connection->abort();
    m_connection->deleteLater();
}

void QVAsyncHttpRequest::didReceiveResponseIfHeadersArrived() {
    if (m_state != kWaitingForResponse || !QVHttpReplyReader::hasResponseHeaders(*m_connection))
        return;
    m_timeout.cancel();
    m_state = kGotResponse;
    QVHttpReplyReader::readResponseHeaders(*m_connection, m_response);
}

void QVAsyncHttpRequest::didReceiveData() {
    didReceiveResponseIfHeadersArrived();
    m_response.appendData(m_connection->readAll());
}

void QVAsyncHttpRequest::didFinishOrFail() {
    didReceiveData();
    std::optional<foundation::Error> error = QVHttpReplyReader::transportError(*m_connection);
    if (!error)
        error = QVHttpReplyReader::decodeContentEncoding(m_request, m_response);
    m_connection->deleteLater();
    if (error)
        didFailWithError(*error);
    else
        didFailOrFinish();
}

void QVAsyncHttpRequest::didFailWithError(const foundation::Error& error) {
    foundation::Log::debug(QStringLiteral("URL Failed: %1").arg(m_request.url().toString()));
    m_response.setError(error);
    didFailOrFinish();
}

void QVAsyncHttpRequest::didFailOrFinish() {
    QVNetworkActivityEnd();
    m_state = kFinished;
    m_timeout.cancel();
    notifyDelegate();
}

void QVAsyncHttpRequest::notifyDelegate() {
    if (m_state != kFinished)
        return;
    if (AsyncHttpRequestDelegate* delegate = m_delegate.get())
        delegate->onFinished(m_response);
}
