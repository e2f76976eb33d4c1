/*
 * Collects escaped query parameters in one string, joins them to the path and resolves the result
 * against the base URL. The two factories differ only in the byte encoding used before
 * percent-escaping.
 */
#include "QVUrlBuilder.h"

#include <QStringEncoder>

QVUrlBuilder::QVUrlBuilder(QUrl base, QString path, QStringConverter::Encoding encoding)
    : m_base(std::move(base))
    , m_path(std::move(path))
    , m_encoding(encoding) {}

QVUrlBuilder QVUrlBuilder::builderWithBaseUrl(const QUrl& base, const QString& path) {
    return QVUrlBuilder(base, path, QStringConverter::Latin1);
}

QVUrlBuilder QVUrlBuilder::utf8BuilderWithBaseUrl(const QUrl& base, const QString& path) {
    return QVUrlBuilder(base, path, QStringConverter::Utf8);
}

QVUrlBuilder& QVUrlBuilder::addParameter(const QString& name, const QString& value) {
    // "&" goes only between parameters: "q" with "a b", then "x" with "", gives "q=a%20b&x".
    if (!m_parameters.isEmpty())
        m_parameters += QLatin1Char('&');
    m_parameters += urlEncode(name);
    if (!value.isEmpty())
        m_parameters += QLatin1Char('=') + urlEncode(value);
    return *this;
}

QString QVUrlBuilder::urlEncode(const QString& text) const {
    QStringEncoder encoder(m_encoding, QStringConverter::Flag::Default);
    // The text becomes bytes in the builder's encoding, and toPercentEncoding escapes those bytes,
    // so é becomes %E9 in Latin 1 and %C3%A9 in UTF-8.
    const QByteArray bytes = encoder(text);
    return QString::fromLatin1(bytes.toPercentEncoding());
}

QString QVUrlBuilder::pathAndParameters() const {
    if (m_parameters.isEmpty())
        return m_path;
    return m_path + QLatin1Char('?') + m_parameters;
}

QUrl QVUrlBuilder::buildUrl() const {
    // Resolution follows the usual relative-reference rules: with a base ending in "/api/" the
    // path "v1" lands under it, while a base ending in "/api" loses its "api" segment.
    return m_base.resolved(QUrl(pathAndParameters(), QUrl::StrictMode));
}
