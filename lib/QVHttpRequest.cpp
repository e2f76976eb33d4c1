#include "QVHttpRequest.h"

#include <QEventLoop>

#include "platform/foundation/HttpTransfer.h"
#include "platform/foundation/NetworkAccess.h"

#include "QVHttpReplyReader.h"

QVHttpRequest::QVHttpRequest(QVUrlRequest request)
    : m_request(std::move(request)) {}

// Qt answers a 401 it cannot authenticate with a content error beside the status, which the
// transfer does not count as a failure: the status stays 401 and no error is set. On a thread
// without a network-access scope the manager lasts only for this call.
QVHttpResponse QVHttpRequest::execute() const {
    const foundation::NetworkAccess networkAccess;
    foundation::HttpTransfer transfer(m_request.networkRequest(), m_request.httpMethod(),
                                      m_request.httpBody());
    QEventLoop loop;
    QObject::connect(&transfer, &foundation::HttpTransfer::finished, &loop, &QEventLoop::quit);
    transfer.start();
    if (!transfer.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    QVHttpResponse response;
    response.setStatusCode(0);
    QVHttpReplyReader::readFinishedTransfer(transfer, response);
    return response;
}
