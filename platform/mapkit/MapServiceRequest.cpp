#include "MapServiceRequest.h"

#include <QJsonDocument>
#include <QNetworkReply>
#include <QTimer>

namespace mapkit {

MapServiceRequest::MapServiceRequest(Success success, Failure failure, QObject* parent)
    : QObject(parent)
    , m_success(std::move(success))
    , m_failure(std::move(failure)) {}

void MapServiceRequest::get(const QUrl& url) {
    if (m_pending) {
        m_pending->disconnect(this);
        m_pending->abort();
        m_pending->deleteLater();
    }
    if (url.isEmpty()) {
        QTimer::singleShot(0, this,
                           [this] { fail(kNoServiceError, QStringLiteral("No map service configured")); });
        return;
    }
    m_pending = m_network.get(QNetworkRequest(url));
    QNetworkReply* reply = m_pending;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
}

void MapServiceRequest::finish(QNetworkReply* reply) {
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        fail(reply->error(), reply->errorString());
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
    if (!document.isObject()) {
        fail(kUnreadableReplyError, QStringLiteral("The map service sent an unreadable reply"));
        return;
    }
    m_success(document.object());
}

void MapServiceRequest::fail(qint64 code, const QString& description) {
    m_failure(foundation::Error::withDescription(kErrorDomain, code, description));
}

} // namespace mapkit
