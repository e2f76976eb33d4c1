#pragma once

// Puts a relative path and query parameters together and resolves them against a base URL. Every
// parameter name and value is percent-escaped exactly once, in the builder's encoding, so a value
// can never add a parameter or change the path. Any thread; one builder per thread.

#include <QString>
#include <QStringConverter>
#include <QUrl>

class QVUrlBuilder {
public:
    QVUrlBuilder(QUrl base, QString path, QStringConverter::Encoding encoding);

    // A builder escaping in ISO Latin 1; characters Latin 1 cannot hold are sent as "?" (%3F).
    static QVUrlBuilder builderWithBaseUrl(const QUrl& base, const QString& path);
    static QVUrlBuilder utf8BuilderWithBaseUrl(const QUrl& base, const QString& path);

    // Appends "name=value", or the bare name for a null or empty value; returns the builder so that
    // calls chain.
    QVUrlBuilder& addParameter(const QString& name, const QString& value);

    // Escapes every character but letters, digits and "-._~".
    QString urlEncode(const QString& text) const;
    // The path, followed by "?" and the parameters when there are any.
    QString pathAndParameters() const;
    QUrl buildUrl() const;

private:
    QUrl m_base;
    QString m_path;
    QString m_parameters;
    QStringConverter::Encoding m_encoding;
};
