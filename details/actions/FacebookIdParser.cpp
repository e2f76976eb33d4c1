/*
 * Pulls a page id out of a profile address, first from its path, then from its "id" query value.
 * Otherwise it asks the graph service about a bare page name in a blocking request. pathComponents
 * feeds both the path reading and the graph lookup, so both split a path the same way.
 */
#include "FacebookIdParser.h"

#include "client/config/Constants.h"
#include "lib/QVHttpRequest.h"
#include "lib/QVHttpResponse.h"
#include "lib/QVString.h"
#include "lib/QVUrlRequest.h"

namespace {

const QStringList kPageKinds{QStringLiteral("p"), QStringLiteral("pages"), QStringLiteral("people")};

// "+" becomes a blank before percent-decoding, so an encoded "%2B" still decodes to a plus.
QString decodedQueryPart(QString part) {
    part.replace(QLatin1Char('+'), QLatin1Char(' '));
    return QUrl::fromPercentEncoding(part.toUtf8());
}

} // namespace

QString FacebookIdParser::parseId(const QString& url) {
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.isEmpty())
        return {};
    const QString inPath = parseIdInPath(parsed);
    return inPath.isEmpty() ? parseIdWithParamName(QStringLiteral("id"), parsed) : inPath;
}

QStringList FacebookIdParser::pathComponents(const QUrl& url) {
    const QString path = url.path();
    if (!path.startsWith(QLatin1Char('/')))
        return {};
    // "/pages/Name/123" gives ["/", "pages", "Name", "123"]; empty segments from doubled slashes
    // are skipped.
    QStringList components{QStringLiteral("/")};
    components.append(path.mid(1).split(QLatin1Char('/'), Qt::SkipEmptyParts));
    return components;
}

QString FacebookIdParser::parseIdInPath(const QUrl& url) {
    const QStringList components = pathComponents(url);
    // For "/pages/Name/123" there are four components and the second is "pages", so "123" is
    // returned.
    if (components.size() != 4 || !kPageKinds.contains(components.at(1)))
        return {};
    return components.last();
}

QString FacebookIdParser::parseIdWithParamName(const QString& paramName, const QUrl& url) {
    const QString query = url.query(QUrl::FullyEncoded);
    // For the query "x&id=123", the pair "x" has no "=" and is skipped, so "123" is returned.
    for (const QString& pair : query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        if (decodedQueryPart(pair.left(equals)) == paramName)
            return decodedQueryPart(pair.mid(equals + 1));
    }
    return {};
}

QString FacebookIdParser::fetchId(const QString& url, std::optional<foundation::Error>& error) {
    const QStringList components = pathComponents(QUrl(url, QUrl::StrictMode));
    const QString graphBase = Constants::facebookGraphUrl();
    // Only a path like "/Name" passes, as ["/", "Name"]; without a configured graph base no
    // request is sent.
    if (components.size() != 2 || graphBase.isEmpty())
        return {};
    const QUrl graphUrl(graphBase + QVString::urlEncodeValue(components.last()), QUrl::StrictMode);
    const QVHttpResponse response = QVHttpRequest::requestWithRequest(QVUrlRequest(graphUrl)).execute();
    if (response.error()) {
        error = response.error();
        return {};
    }
    // A reply without an "id" gives an empty text.
    return response.parseJSONBodyToDictionary().toMap().value(QStringLiteral("id")).toString();
}
