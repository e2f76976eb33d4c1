#pragma once

// One reply of an endpoint, before any fault shapes it: status, headers and body.

#include <QByteArray>
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

namespace devserver {

// The file name suffix of every picture the service draws.
inline const QString kPngSuffix = QStringLiteral(".png");

struct HttpReply {
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // A JSON reply of the directory service: the object with "resultCode" "SUCCESS" added.
    static HttpReply success(QJsonObject object);
    // A failed reply of the directory service, carrying "resultCode", "errorCode" and "errorMessage".
    static HttpReply serviceError(int status, const QString& resultCode, const QString& errorCode,
                                  const QString& errorMessage);
    // 400 with "bad.request", and 404 with the error code, both "PERMANENT_ERROR".
    static HttpReply badRequest(const QString& errorMessage);
    static HttpReply notFound(const QString& errorCode, const QString& errorMessage);
    static HttpReply json(const QJsonObject& object, int status = 200);
    // The image encoded as PNG.
    static HttpReply png(const QImage& image);
};

} // namespace devserver
