#pragma once

// One HTTP request as a value: URL, method, header fields, body and the time-out interval that
// bounds a stalled transfer. Built by the caller, then handed to QVAsyncHttpRequest or QVHttpRequest.

#include <utility>

#include <QByteArray>
#include <QList>
#include <QNetworkRequest>
#include <QUrl>

class QVUrlRequest {
public:
    using HeaderField = std::pair<QByteArray, QByteArray>;

    QVUrlRequest() = default;
    explicit QVUrlRequest(QUrl url);

    const QUrl& url() const { return m_url; }
    void setUrl(const QUrl& url) { m_url = url; }

    const QByteArray& httpMethod() const { return m_httpMethod; }
    void setHttpMethod(const QByteArray& method) { m_httpMethod = method; }

    // The header fields in the order they were first set.
    const QList<HeaderField>& allHttpHeaderFields() const { return m_headers; }
    // The value of a field (names compare case-insensitively); a null array when it is not set.
    QByteArray valueForHttpHeaderField(const QByteArray& name) const;
    // Sets a field, replacing an earlier value of the same name.
    void setValue(const QByteArray& value, const QByteArray& name);

    const QByteArray& httpBody() const { return m_httpBody; }
    void setHttpBody(const QByteArray& body) { m_httpBody = body; }

    // Seconds a transfer may stall before the platform gives up.
    double timeoutInterval() const { return m_timeoutInterval; }
    void setTimeoutInterval(double seconds) { m_timeoutInterval = seconds; }

    // The request as Qt Network sends it: always loaded from the network, never from a cache.
    QNetworkRequest networkRequest() const;

private:
    QUrl m_url;
    QByteArray m_httpMethod = QByteArrayLiteral("GET");
    QList<HeaderField> m_headers;
    QByteArray m_httpBody;
    double m_timeoutInterval = 60;
};
