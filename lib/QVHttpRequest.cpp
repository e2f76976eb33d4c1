#include "QVHttpRequest.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "QVHttpReplyReader.h"

namespace {

// The response of a finished reply. Qt answers a 401 it cannot authenticate with a content error
// beside the status, which the reader does not count as a transport failure: the status stays
// 401 and no error is set.
QVHttpResponse createResponse(const QVUrlRequest& request, QNetworkReply& reply) {
    QVHttpResponse response;
    response.setStatusCode(0);
    if (QVHttpReplyReader::hasResponseHeaders(reply))
        QVHttpReplyReader::readResponseHeaders(reply, response);
    response.appendData(reply.readAll());
    std::optional<foundation::Error> error = QVHttpReplyReader::transportError(reply);
    if (!error)
        error = QVHttpReplyReader::decodeContentEncoding(request, response);
    response.setError(error);
    return response;
}

} // namespace

QVHttpRequest::QVHttpRequest(QVUrlRequest request)
    : m_request(std::move(request)) {}

QVHttpResponse QVHttpRequest::execute() const {
    QNetworkAccessManager manager;
    QEventLoop loop;
    QNetworkReply* reply =
        manager.sendCustomRequest(m_request.networkRequest(), m_request.httpMethod(), m_request.httpBody());
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    QVHttpResponse response = createResponse(m_request, *reply);
    delete reply;
    return response;
}
