#pragma once

// One HTTP exchange on the thread's shared network access manager, held within its limits: the
// response headers must come within the header time-out, the transfer may not stand still longer
// than the idle time-out (the request's own transfer time-out, else the limits'), the whole
// exchange must end by the deadline, and the body may not pass the size cap, neither as received
// nor once inflated. Every request asks for gzip (unless it names its encodings itself) and a gzip
// (or x-gzip) body is inflated here, never by Qt, every member of it: one that does not inflate
// whole, damaged, cut short or followed by bytes that are no member, fails the exchange whatever its
// status. A 2xx reply (but a 204) whose body came in chunks that brought nothing fails too: Qt ends
// a body at a chunk size it cannot read. Qt holds at most kReadBufferBytes of a body that has not
// been read yet, so a flood costs little more memory than the cap. Redirects are followed here, each
// hop only to the first URL's scheme, host and port and at most kMaxRedirects of them; status,
// header fields and body are then the final response's, and an informational (1xx) response is
// never taken for it. An HTTP error status is no failure here: the caller classifies it. Runs on the
// thread that starts it, which must run an event loop; time-outs run on that thread's clock. Owned
// by its parent.

#include <optional>

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>

#include "Clock.h"
#include "Error.h"
#include "TransferLimits.h"

namespace foundation {

class HttpTransfer : public QObject {
    Q_OBJECT

public:
    static inline const QString kErrorDomain = QStringLiteral("HttpTransferErrorDomain");
    // Failures reported by Qt Network: the code is the QNetworkReply::NetworkError.
    static inline const QString kNetworkErrorDomain = QStringLiteral("QNetworkReplyErrorDomain");
    enum ErrorCode {
        kHeaderTimeout = 1,
        kDeadlinePassed = 2,
        kBodyTooLarge = 3,
        kRedirectRefused = 4,
        kUnreadableGzip = 5,
        kIdleTimeout = 6,
        kTooManyRedirects = 7,
        kNoFinalResponse = 8,
        kUnreadableBody = 9,
    };
    static constexpr int kMaxRedirects = 5;
    static constexpr qint64 kReadBufferBytes = 64 * 1024;
    using HeaderField = QNetworkReply::RawHeaderPair;

    HttpTransfer(QNetworkRequest request, QByteArray method, QByteArray body, QObject* parent = nullptr);
    // A GET.
    explicit HttpTransfer(QNetworkRequest request, QObject* parent = nullptr);

    // Same scheme, host and port, default ports counted.
    static bool isSameOrigin(const QUrl& first, const QUrl& other);
    // Aborts a running exchange.
    ~HttpTransfer() override;

    // The process-wide defaults unless set before start().
    const TransferLimits& limits() const { return m_limits; }
    void setLimits(const TransferLimits& limits) { m_limits = limits; }

    // Sends the request. Called once per object.
    void start();
    // Stops a running exchange; it signals nothing more.
    void abort();

    bool isFinished() const { return m_finished; }
    bool hasResponseHeaders() const { return m_statusCode != 0; }
    // The final response's status; 0 until its headers are in.
    int statusCode() const { return m_statusCode; }
    const QList<HeaderField>& headers() const { return m_headers; }
    const QByteArray& body() const { return m_body; }
    // The transport failure or the limit that ended the exchange, once finished.
    const std::optional<Error>& error() const { return m_error; }
    // Finished without an error and with a 2xx status.
    bool succeeded() const { return m_finished && !m_error && m_statusCode >= 200 && m_statusCode <= 299; }

signals:
    // The final response's status and header fields are in (a redirect's are not).
    void responseHeadersReceived();
    void finished();

private:
    void send(const QNetworkRequest& request);
    void limitReadBuffer();
    void startTimeouts();
    void restartIdleTimeout();
    void readResponseHeaders();
    void readBody();
    void followRedirect(int status, const QUrl& target);
    void didFinish();
    void fail(ErrorCode code, const QString& description);
    void cancelTimeouts();
    void finish(const std::optional<Error>& error);
    void stopReply();
    std::optional<Error> networkError() const;
    std::optional<Error> checkChunkedBody() const;
    std::optional<Error> inflateGzipBody();

    QNetworkRequest m_request;
    QByteArray m_method;
    QByteArray m_requestBody;
    TransferLimits m_limits = TransferLimits::defaults();
    QPointer<QNetworkReply> m_reply;
    DelayedCall m_headerTimeout;
    qint64 m_idleTimeoutMs = 0;
    DelayedCall m_idleTimeout;
    DelayedCall m_deadline;
    int m_redirects = 0;
    int m_statusCode = 0;
    QList<HeaderField> m_headers;
    QByteArray m_body;
    std::optional<Error> m_error;
    bool m_finished = false;
};

} // namespace foundation
