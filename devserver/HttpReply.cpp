/*
 * Builds the replies the endpoints return. Every JSON reply passes through json, which sets the
 * JSON content type and a compact body. The error helpers add status, result code and error fields
 * through serviceError.
 */
#include "HttpReply.h"

#include <QBuffer>
#include <QJsonDocument>

namespace devserver {

HttpReply HttpReply::success(QJsonObject object) {
    // Insert replaces any "resultCode" already in the object, so a success reply always says
    // "SUCCESS".
    object.insert(QStringLiteral("resultCode"), QStringLiteral("SUCCESS"));
    return json(object);
}

HttpReply HttpReply::serviceError(int status, const QString& resultCode, const QString& errorCode,
                                  const QString& errorMessage) {
    return json({{QStringLiteral("resultCode"), resultCode},
                 {QStringLiteral("errorCode"), errorCode},
                 {QStringLiteral("errorMessage"), errorMessage}},
                status);
}

HttpReply HttpReply::badRequest(const QString& errorMessage) {
    // badRequest and notFound share the "PERMANENT_ERROR" result code and differ only in status
    // and error code.
    return serviceError(400, QStringLiteral("PERMANENT_ERROR"), QStringLiteral("bad.request"), errorMessage);
}

HttpReply HttpReply::notFound(const QString& errorCode, const QString& errorMessage) {
    return serviceError(404, QStringLiteral("PERMANENT_ERROR"), errorCode, errorMessage);
}

HttpReply HttpReply::json(const QJsonObject& object, int status) {
    return {status,
            {{"Content-Type", "application/json;charset=UTF-8"}},
            QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

// The image is encoded into an in-memory buffer and sent with status 200 and the PNG content type.
HttpReply HttpReply::png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {200, {{"Content-Type", "image/png"}}, bytes};
}

} // namespace devserver
