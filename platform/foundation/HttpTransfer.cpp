#include "HttpTransfer.h"

#include <zlib.h>

#include <QNetworkAccessManager>

#include "NetworkAccess.h"

namespace foundation {

namespace {

const QByteArray kAcceptEncoding = QByteArrayLiteral("Accept-Encoding");
constexpr int kGzipWindowBits = 15 + 16;
constexpr qsizetype kInflateChunk = 64 * 1024;

enum class InflateResult { Inflated, Unreadable, TooLarge };

// Inflates a gzip body of one or more members, as gzip itself reads a file, stopping as soon as the
// output passes maxBytes. Bytes after the end of a member that are no member of their own make the
// whole body unreadable.
InflateResult gunzip(const QByteArray& compressed, qint64 maxBytes, QByteArray& inflated) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK)
        return InflateResult::Unreadable;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());
    inflated.clear();
    int status = Z_OK;
    while (status == Z_OK && inflated.size() <= maxBytes) {
        const qsizetype written = inflated.size();
        inflated.resize(written + kInflateChunk);
        stream.next_out = reinterpret_cast<Bytef*>(inflated.data() + written);
        stream.avail_out = uInt(kInflateChunk);
        status = inflate(&stream, Z_NO_FLUSH);
        inflated.resize(written + kInflateChunk - qsizetype(stream.avail_out));
        if (status == Z_STREAM_END && stream.avail_in > 0)
            status = inflateReset(&stream);
    }
    inflateEnd(&stream);
    if (inflated.size() > maxBytes)
        return InflateResult::TooLarge;
    return status == Z_STREAM_END ? InflateResult::Inflated : InflateResult::Unreadable;
}

// "x-gzip" is an older name of gzip that readers take as the same.
bool isGzipEncoding(const QByteArray& contentEncoding) {
    const QByteArray name = contentEncoding.trimmed().toLower();
    return name == "gzip" || name == "x-gzip";
}

// Errors Qt raises for an HTTP status it received: content (4xx) and server (5xx) errors.
bool isHttpStatusError(QNetworkReply::NetworkError error) {
    return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
           (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

// A 2xx reply's body is what was asked for; a 204 has none, so Qt reads none.
bool carriesContent(int status) {
    return status >= 200 && status <= 299 && status != 204;
}

bool isRedirectStatus(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Another response follows an informational one.
bool isInformationalStatus(int status) {
    return status >= 100 && status <= 199;
}

// 307 and 308 repeat the request as it was; the other redirects fetch their target with a GET.
bool keepsMethod(int redirectStatus) {
    return redirectStatus == 307 || redirectStatus == 308;
}

int defaultPort(const QUrl& url) {
    return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80;
}

} // namespace

HttpTransfer::HttpTransfer(QNetworkRequest request, QByteArray method, QByteArray body, QObject* parent)
    : QObject(parent)
    , m_request(std::move(request))
    , m_method(std::move(method))
    , m_requestBody(std::move(body)) {
    m_request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Qt inflates a body only when it chose the encoding; asking here keeps every body to inflateGzipBody().
    if (!m_request.hasRawHeader(kAcceptEncoding))
        m_request.setRawHeader(kAcceptEncoding, QByteArrayLiteral("gzip"));
}

HttpTransfer::HttpTransfer(QNetworkRequest request, QObject* parent)
    : HttpTransfer(std::move(request), QByteArrayLiteral("GET"), QByteArray(), parent) {}

bool HttpTransfer::isSameOrigin(const QUrl& first, const QUrl& other) {
    return first.scheme().compare(other.scheme(), Qt::CaseInsensitive) == 0 &&
           first.host().compare(other.host(), Qt::CaseInsensitive) == 0 &&
           first.port(defaultPort(first)) == other.port(defaultPort(other));
}

HttpTransfer::~HttpTransfer() {
    abort();
}

// The idle time-out runs here, on the thread's clock, in place of Qt's own transfer time-out.
void HttpTransfer::start() {
    m_idleTimeoutMs = m_request.transferTimeout() > 0 ? m_request.transferTimeout() : m_limits.idleTimeoutMs;
    m_request.setTransferTimeout(0);
    send(m_request);
    startTimeouts();
}

void HttpTransfer::send(const QNetworkRequest& request) {
    m_reply = NetworkAccess::managerForCurrentThread().sendCustomRequest(request, m_method, m_requestBody);
    limitReadBuffer();
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &HttpTransfer::readResponseHeaders);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpTransfer::readBody);
    connect(m_reply, &QNetworkReply::finished, this, &HttpTransfer::didFinish);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &HttpTransfer::restartIdleTimeout);
    connect(m_reply, &QNetworkReply::uploadProgress, this, &HttpTransfer::restartIdleTimeout);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &HttpTransfer::restartIdleTimeout);
    // The manager went (the thread's network access scope ended) and took the reply with it.
    connect(m_reply, &QObject::destroyed, this, [this] {
        finish(Error::withDescription(kNetworkErrorDomain, QNetworkReply::OperationCanceledError,
                                      QStringLiteral("The network access ended")));
    });
}

// Qt stops reading from the network while it holds kReadBufferBytes that this transfer has not
// read. It passes the size on to its network thread only once the request is under way there,
// which for a request made by sendCustomRequest() is on the event loop's next pass: set it then.
void HttpTransfer::limitReadBuffer() {
    QMetaObject::invokeMethod(
        m_reply, [reply = m_reply.data()] { reply->setReadBufferSize(kReadBufferBytes); },
        Qt::QueuedConnection);
}

void HttpTransfer::startTimeouts() {
    if (m_limits.headerTimeoutMs > 0) {
        m_headerTimeout.start(m_limits.headerTimeoutMs, this, [this] {
            fail(kHeaderTimeout,
                 QStringLiteral("No response headers within %1 ms").arg(m_limits.headerTimeoutMs));
        });
    }
    restartIdleTimeout();
    m_deadline.start(m_limits.deadlineMs, this, [this] {
        fail(kDeadlinePassed, QStringLiteral("The exchange took longer than %1 ms").arg(m_limits.deadlineMs));
    });
}

void HttpTransfer::restartIdleTimeout() {
    if (m_idleTimeoutMs <= 0 || m_finished)
        return;
    m_idleTimeout.start(m_idleTimeoutMs, this, [this] {
        fail(kIdleTimeout, QStringLiteral("Nothing moved for %1 ms").arg(m_idleTimeoutMs));
    });
}

void HttpTransfer::abort() {
    if (m_finished)
        return;
    m_finished = true;
    cancelTimeouts();
    stopReply();
}

void HttpTransfer::readResponseHeaders() {
    if (hasResponseHeaders() || !m_reply)
        return;
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || isInformationalStatus(status.toInt()))
        return;
    const QByteArray location = m_reply->rawHeader(QByteArrayLiteral("Location"));
    if (isRedirectStatus(status.toInt()) && !location.isEmpty()) {
        followRedirect(status.toInt(), m_reply->url().resolved(QUrl(QString::fromUtf8(location))));
        return;
    }
    m_headerTimeout.cancel();
    m_statusCode = status.toInt();
    m_headers = m_reply->rawHeaderPairs();
    emit responseHeadersReceived();
}

// Only the final response's body is kept, and it counts against the cap.
void HttpTransfer::readBody() {
    readResponseHeaders();
    if (m_finished || !m_reply)
        return;
    const QByteArray chunk = m_reply->readAll();
    if (!hasResponseHeaders())
        return;
    if (m_body.size() + chunk.size() > m_limits.maxBodyBytes) {
        fail(kBodyTooLarge, QStringLiteral("The body is larger than %1 bytes").arg(m_limits.maxBodyBytes));
        return;
    }
    m_body.append(chunk);
}

// Each hop is a request of its own, held to the first one's origin; its body is never read.
void HttpTransfer::followRedirect(int status, const QUrl& target) {
    if (!isSameOrigin(m_request.url(), target)) {
        fail(kRedirectRefused, QStringLiteral("Refused a redirect to another service"));
        return;
    }
    if (++m_redirects > kMaxRedirects) {
        fail(kTooManyRedirects, QStringLiteral("More than %1 redirects").arg(kMaxRedirects));
        return;
    }
    stopReply();
    if (!keepsMethod(status)) {
        m_method = QByteArrayLiteral("GET");
        m_requestBody.clear();
        m_request.setHeader(QNetworkRequest::ContentTypeHeader, QVariant());
        m_request.setHeader(QNetworkRequest::ContentLengthHeader, QVariant());
    }
    QNetworkRequest hop = m_request;
    hop.setUrl(target);
    send(hop);
}

void HttpTransfer::didFinish() {
    const QNetworkReply* finishedReply = m_reply;
    readBody();
    if (m_finished || m_reply != finishedReply)
        return;
    std::optional<Error> error = networkError();
    if (!error && !hasResponseHeaders())
        error = Error::withDescription(kErrorDomain, kNoFinalResponse,
                                       QStringLiteral("The exchange ended without a final response"));
    if (!error)
        error = checkChunkedBody();
    if (!error)
        error = inflateGzipBody();
    m_reply->disconnect(this);
    m_reply->deleteLater();
    finish(error);
}

void HttpTransfer::fail(ErrorCode code, const QString& description) {
    stopReply();
    finish(Error::withDescription(kErrorDomain, code, description));
}

// A failed exchange brings no body, not even the part that came before it failed.
void HttpTransfer::finish(const std::optional<Error>& error) {
    cancelTimeouts();
    m_error = error;
    if (error)
        m_body.clear();
    m_finished = true;
    emit finished();
}

void HttpTransfer::cancelTimeouts() {
    m_headerTimeout.cancel();
    m_idleTimeout.cancel();
    m_deadline.cancel();
}

// Aborts the reply without hearing from it again.
void HttpTransfer::stopReply() {
    if (!m_reply)
        return;
    m_reply->disconnect(this);
    m_reply->abort();
    m_reply->deleteLater();
    m_reply = nullptr;
}

std::optional<Error> HttpTransfer::networkError() const {
    const QNetworkReply::NetworkError error = m_reply->error();
    if (error == QNetworkReply::NoError || (hasResponseHeaders() && isHttpStatusError(error)))
        return std::nullopt;
    return Error::withDescription(kNetworkErrorDomain, error, m_reply->errorString());
}

// Qt takes a chunk size that it cannot read for the last chunk and ends the body there, leaving
// nothing to tell it from an empty body. A service with nothing to send says so by a Content-Length
// of 0 or a 204, so a content reply (2xx) in chunks that brought nothing at all is taken as
// unreadable. An error reply is classified by its status, whatever its body.
std::optional<Error> HttpTransfer::checkChunkedBody() const {
    const bool chunked = m_reply->rawHeader(QByteArrayLiteral("Transfer-Encoding"))
                             .toLower()
                             .contains(QByteArrayLiteral("chunked"));
    if (!chunked || !m_body.isEmpty() || !carriesContent(m_statusCode))
        return std::nullopt;
    return Error::withDescription(kErrorDomain, kUnreadableBody,
                                  QStringLiteral("The body's chunks could not be read."));
}

std::optional<Error> HttpTransfer::inflateGzipBody() {
    if (!isGzipEncoding(m_reply->rawHeader(QByteArrayLiteral("Content-Encoding"))) || m_body.isEmpty())
        return std::nullopt;
    QByteArray inflated;
    switch (gunzip(m_body, m_limits.maxBodyBytes, inflated)) {
    case InflateResult::Inflated:
        m_body = inflated;
        return std::nullopt;
    case InflateResult::TooLarge:
        return Error::withDescription(
            kErrorDomain, kBodyTooLarge,
            QStringLiteral("The inflated body is larger than %1 bytes").arg(m_limits.maxBodyBytes));
    case InflateResult::Unreadable:
        break;
    }
    return Error::withDescription(kErrorDomain, kUnreadableGzip,
                                  QStringLiteral("The gzip body could not be inflated."));
}

} // namespace foundation
