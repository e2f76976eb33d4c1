#pragma once

// The result of one HTTP exchange: status, header fields, body and the transport error, if any.

#include <limits>
#include <optional>
#include <utility>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include "platform/foundation/Error.h"

class QVHttpResponse {
public:
    using HeaderField = std::pair<QByteArray, QByteArray>;

    // The status until response headers arrive.
    static constexpr qint64 kNoStatus = std::numeric_limits<qint64>::max();

    // The HTTP status, or 1002 / 1003 after the client-upgrade mapping.
    qint64 statusCode() const { return m_statusCode; }
    void setStatusCode(qint64 status) { m_statusCode = status; }

    // The header fields as the server sent them.
    const QList<HeaderField>& headers() const { return m_headers; }
    void setHeaders(const QList<HeaderField>& headers) { m_headers = headers; }
    // The value of a header field (names compare case-insensitively); a null array when absent.
    QByteArray headerValue(const QByteArray& name) const;

    // Null until the first non-empty chunk arrives.
    const QByteArray& bodyData() const { return m_bodyData; }
    void setBodyData(const QByteArray& body) { m_bodyData = body; }
    // Empty chunks change nothing.
    void appendData(const QByteArray& chunk);
    bool hasData() const { return !m_bodyData.isEmpty(); }

    const std::optional<foundation::Error>& error() const { return m_error; }
    void setError(const std::optional<foundation::Error>& error) { m_error = error; }

    QString stringFromResponseData() const { return QString::fromUtf8(m_bodyData); }
    // The IANA name of the body's encoding from the Content-Type charset, "UTF-8" when it names
    // none or one the platform does not know.
    QByteArray parseCharacterEncoding() const;
    // The body decoded with its charset and read as JSON; an invalid value when there is no body
    // or it is not JSON.
    QVariant parseJSONBodyToDictionary() const;

private:
    qint64 m_statusCode = kNoStatus;
    QList<HeaderField> m_headers;
    QByteArray m_bodyData;
    std::optional<foundation::Error> m_error;
};
