/*
 * Issues one GET through an HttpTransfer and turns its outcome into either the success callback
 * with a JSON object or the failure callback with an error. Only the newest transfer is held in
 * m_pending.
 */
#include "MapServiceRequest.h"

#include <QJsonDocument>
#include <QTimer>

namespace mapkit {

MapServiceRequest::MapServiceRequest(Success success, Failure failure, QObject* parent)
    : QObject(parent)
    , m_success(std::move(success))
    , m_failure(std::move(failure)) {}

void MapServiceRequest::get(const QUrl& url) {
    if (m_pending) {
        m_pending->abort();
        m_pending->deleteLater();
    }
    if (url.isEmpty()) {
        // Deferred through the event loop so the failure still arrives after get() returns. It is
        // bound to this, so it is dropped if the request is destroyed first.
        QTimer::singleShot(0, this,
                           [this] { fail(kNoServiceError, QStringLiteral("No map service configured")); });
        return;
    }
    auto* transfer = new foundation::HttpTransfer(QNetworkRequest(url), this);
    m_pending = transfer;
    connect(transfer, &foundation::HttpTransfer::finished, this, [this, transfer] { finish(transfer); });
    transfer->start();
}

void MapServiceRequest::finish(foundation::HttpTransfer* transfer) {
    // Deferred deletion frees the transfer on every exit path while keeping it readable for the
    // checks below.
    transfer->deleteLater();
    // A transport error is passed on unchanged; only the checks that follow build errors in
    // kErrorDomain.
    if (const std::optional<foundation::Error>& error = transfer->error()) {
        m_failure(*error);
        return;
    }
    if (!transfer->succeeded()) {
        fail(kHttpStatusError,
             QStringLiteral("The map service answered with status %1").arg(transfer->statusCode()));
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(transfer->body());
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
