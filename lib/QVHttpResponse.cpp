/*
 * Looks up header fields and decodes the body: the Content-Type charset picks the decoder, and the
 * decoded text is then read as JSON.
 */
#include "QVHttpResponse.h"

#include <QJsonDocument>
#include <QStringDecoder>

QByteArray QVHttpResponse::headerValue(const QByteArray& name) const {
    // Fields are searched in the order received, so of repeated names the first wins.
    for (const HeaderField& field : m_headers) {
        if (field.first.compare(name, Qt::CaseInsensitive) == 0)
            return field.second;
    }
    return {};
}

void QVHttpResponse::appendData(const QByteArray& chunk) {
    if (!chunk.isEmpty())
        m_bodyData.append(chunk);
}

QByteArray QVHttpResponse::parseCharacterEncoding() const {
    static const QByteArray kCharsetPrefix = QByteArrayLiteral("charset=");
    QByteArray charset;
    for (const QByteArray& piece : headerValue(QByteArrayLiteral("Content-Type")).split(';')) {
        const QByteArray trimmed = piece.trimmed();
        // The prefix match is case-sensitive and a later charset piece overrides an earlier one; a
        // quoted value does not name a valid decoder and gives "UTF-8".
        if (trimmed.startsWith(kCharsetPrefix))
            charset = trimmed.mid(kCharsetPrefix.size());
    }
    const QStringDecoder decoder(charset.constData());
    return !charset.isEmpty() && decoder.isValid() ? QByteArray(decoder.name()) : QByteArrayLiteral("UTF-8");
}

QVariant QVHttpResponse::parseJSONBodyToDictionary() const {
    if (m_bodyData.isNull())
        return {};
    QStringDecoder decoder(parseCharacterEncoding().constData());
    const QString text = decoder.decode(m_bodyData);
    // Bytes the charset cannot decode give no value rather than a partly decoded text.
    if (decoder.hasError())
        return {};
    // fromJson takes UTF-8 bytes, so the decoded text is encoded back into UTF-8 whatever the
    // body's charset was.
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    return document.isNull() ? QVariant() : document.toVariant();
}
