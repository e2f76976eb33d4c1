#include "QVHttpReplyReader.h"

#include <zlib.h>

#include <QVariant>

namespace {

constexpr int kGzipWindowBits = 15 + 16;
constexpr qsizetype kInflateChunk = 64 * 1024;

std::optional<QByteArray> gunzip(const QByteArray& compressed) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());
    QByteArray inflated;
    int status = Z_OK;
    while (status == Z_OK) {
        const qsizetype written = inflated.size();
        inflated.resize(written + kInflateChunk);
        stream.next_out = reinterpret_cast<Bytef*>(inflated.data() + written);
        stream.avail_out = uInt(kInflateChunk);
        status = inflate(&stream, Z_NO_FLUSH);
        inflated.resize(written + kInflateChunk - qsizetype(stream.avail_out));
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return std::nullopt;
    return inflated;
}

// Errors Qt raises for an HTTP status it received: content (2xx codes) and server (4xx codes) errors.
bool isHttpStatusError(QNetworkReply::NetworkError error) {
    return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
           (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

} // namespace

bool QVHttpReplyReader::hasResponseHeaders(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
}

void QVHttpReplyReader::readResponseHeaders(const QNetworkReply& reply, QVHttpResponse& response) {
    const qint64 status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toLongLong();
    response.setHeaders(reply.rawHeaderPairs());
    response.setStatusCode(
        doTavanderUpdateCheck(response.headerValue(QByteArrayLiteral("X-Client-Upgrade")), status));
}

qint64 QVHttpReplyReader::doTavanderUpdateCheck(const QByteArray& upgradeValue, qint64 status) {
    if (upgradeValue == "force" && status == 403)
        return kStatusUpgradeForced;
    if (upgradeValue == "warn")
        return kStatusUpgradeSuggested;
    return status;
}

std::optional<foundation::Error> QVHttpReplyReader::transportError(const QNetworkReply& reply) {
    const QNetworkReply::NetworkError error = reply.error();
    if (error == QNetworkReply::NoError || (hasResponseHeaders(reply) && isHttpStatusError(error)))
        return std::nullopt;
    return foundation::Error::withDescription(QString::fromLatin1(kNetworkErrorDomain), error,
                                              reply.errorString());
}

std::optional<foundation::Error> QVHttpReplyReader::decodeContentEncoding(const QVUrlRequest& request,
                                                                          QVHttpResponse& response) {
    const bool askedForEncoding =
        !request.valueForHttpHeaderField(QByteArrayLiteral("Accept-Encoding")).isNull();
    const bool gzipBody = response.headerValue(QByteArrayLiteral("Content-Encoding"))
                              .trimmed()
                              .compare("gzip", Qt::CaseInsensitive) == 0;
    if (!askedForEncoding || !gzipBody || !response.hasData())
        return std::nullopt;
    std::optional<QByteArray> inflated = gunzip(response.bodyData());
    if (!inflated) {
        return foundation::Error::withDescription(QString::fromLatin1(kNetworkErrorDomain),
                                                  QNetworkReply::ProtocolFailure,
                                                  QStringLiteral("The gzip body could not be inflated."));
    }
    response.setBodyData(inflated->isEmpty() ? QByteArray() : *inflated);
    return std::nullopt;
}
