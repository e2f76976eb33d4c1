/*
 * Holds a request's fields and turns them into a QNetworkRequest. Header names are looked up
 * case-insensitively in one list that keeps the order in which they were first set.
 */
#include "QVUrlRequest.h"

#include <QtMath>

QVUrlRequest::QVUrlRequest(QUrl url)
    : m_url(std::move(url)) {}

QByteArray QVUrlRequest::valueForHttpHeaderField(const QByteArray& name) const {
    for (const HeaderField& field : m_headers) {
        if (field.first.compare(name, Qt::CaseInsensitive) == 0)
            return field.second;
    }
    return {};
}

void QVUrlRequest::setValue(const QByteArray& value, const QByteArray& name) {
    for (HeaderField& field : m_headers) {
        if (field.first.compare(name, Qt::CaseInsensitive) == 0) {
            // Only the value is replaced, and the name keeps its first casing: "Accept" stays
            // "Accept" even when set again as "accept".
            field.second = value;
            return;
        }
    }
    m_headers.append({name, value});
}

QNetworkRequest QVUrlRequest::networkRequest() const {
    // Only the URL, headers, cache control and time-out go in; httpMethod and httpBody are not
    // part of the result.
    QNetworkRequest request(m_url);
    for (const HeaderField& field : m_headers)
        request.setRawHeader(field.first, field.second);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // Seconds become whole milliseconds rounded up: 2.5 s gives 2500 and 0.0001 s gives 1.
    request.setTransferTimeout(qCeil(m_timeoutInterval * 1000));
    return request;
}
