/*
 * Null-tolerant text helpers, all static and stateless. They cover tests that treat null like
 * empty, a lenient number reader, URL and HTML escaping, distance and date formatting with one
 * fixed date pattern, and range helpers that report "not found" as a zero range.
 */
#include "QVString.h"

#include <cmath>

#include "platform/foundation/Format.h"

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

double roundToNearest(double value, double step) {
    return std::round(value / step) * step;
}

} // namespace

bool QVString::isNilOrEmpty(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return true;
    // Only a string value can be empty here; an empty list or byte array counts as present.
    return value.typeId() == QMetaType::QString && value.toString().isEmpty();
}

QString QVString::getStringOrEmptyString(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

double QVString::doubleValue(const QString& text) {
    const QString trimmed = text.trimmed();
    qsizetype end = 0;
    // Takes the longest run of number characters, then shortens it until it parses: "12.5kg" gives
    // 12.5, while "-x" never parses and gives 0.
    while (end < trimmed.size() && QStringLiteral("+-.eE0123456789").contains(trimmed.at(end)))
        ++end;
    for (; end > 0; --end) {
        bool ok = false;
        const double value = trimmed.left(end).toDouble(&ok);
        if (ok)
            return value;
    }
    return 0;
}

QString QVString::urlEncodeValue(const QString& value) {
    // toPercentEncoding leaves only letters, digits and -._~ unescaped, so an id holding & or =
    // cannot break the query.
    return QString::fromLatin1(value.toUtf8().toPercentEncoding());
}

QString QVString::formattedDistance(double metres) {
    using foundation::Format;
    // Under 250 m rounds to 5 m (123 gives "125 m"), under 1 km to 50 m (740 gives "750 m"), and
    // beyond to 0.1 km (1234 gives "1.2 km").
    if (metres <= 0)
        return QStringLiteral("");
    if (metres < 250)
        return Format::fill(QStringLiteral("%.0f m"), {roundToNearest(metres, 5)});
    if (metres < 1000)
        return Format::fill(QStringLiteral("%.0f m"), {roundToNearest(metres, 50)});
    return Format::fill(QStringLiteral("%.1f km"), {std::round(metres / 100) / 10});
}

QString QVString::formatDate(const QDateTime& date) {
    // dateValue reads the same pattern back and gives an invalid date for any other form.
    return date.isValid() ? date.toString(kDateFormat) : QStringLiteral("");
}

QDateTime QVString::dateValue(const QString& text) {
    return QDateTime::fromString(text, kDateFormat);
}

QString QVString::trimWhitespaces(const QString& text) {
    const auto isBlank = [](QChar c) {
        return c == u' ' || c == u'\t';
    };
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text.at(start)))
        ++start;
    while (end > start && isBlank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

bool QVString::containsNilSafeString(const QString& text, const QString& part) {
    return !part.isNull() && text.contains(part, Qt::CaseSensitive);
}

bool QVString::containsStringCaseInsensitive(const QString& text, const QString& part) {
    return !part.isNull() && text.contains(part, Qt::CaseInsensitive);
}

bool QVString::startsWithString(const QString& text, const QString& prefix) {
    return !prefix.isEmpty() && text.startsWith(prefix, Qt::CaseSensitive);
}

// The ampersand goes last, so that an escaped entity ("&amp;lt;") is decoded once, not twice.
QString QVString::decodeHtmlEntities(const QString& text) {
    QString result = text;
    result.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    result.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    result.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    result.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    result.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return result;
}

QString QVString::encodeHtmlEntitites(const QString& text) {
    QString result = text;
    // The ampersand goes first, so the entities added after it are not escaped again: "<" becomes
    // "&lt;", not "&amp;lt;".
    result.replace(QStringLiteral("&"), QStringLiteral("&amp;"));
    result.replace(QStringLiteral("\""), QStringLiteral("&quot;"));
    result.replace(QStringLiteral("'"), QStringLiteral("&apos;"));
    result.replace(QStringLiteral("<"), QStringLiteral("&lt;"));
    result.replace(QStringLiteral(">"), QStringLiteral("&gt;"));
    return result;
}

QString QVString::upperCasedInRange(const QString& text, QVRange range) {
    // A range outside the text leaves it unchanged; ("hello", {1, 2}) gives "hELlo".
    if (range.location < 0 || range.length < 0 || range.location + range.length > text.size())
        return text;
    QString result = text;
    result.replace(range.location, range.length, text.mid(range.location, range.length).toUpper());
    return result;
}

QVRange QVString::rangeToFirstOccurrenceOfChar(const QString& text, const QString& part) {
    if (part.isEmpty())
        return zeroRange();
    const qsizetype index = text.indexOf(part);
    // Runs from the start up to, but not including, the match: ("a,b,c", ",") gives {0, 1}.
    return index < 0 ? zeroRange() : QVRange{0, index};
}

QVRange QVString::rangeToSecondOccurrenceOfChar(const QString& text, const QString& part) {
    if (part.isEmpty())
        return zeroRange();
    const qsizetype first = text.indexOf(part);
    // The search resumes one character past the first match, so "aaa" with "aa" finds the second
    // at 1 and gives {0, 1}.
    const qsizetype second = first < 0 ? -1 : text.indexOf(part, first + 1);
    return second < 0 ? zeroRange() : QVRange{0, second};
}

QVRange QVString::rangeFromLastOccurrenceOfChar(const QString& text, const QString& part) {
    if (part.isEmpty())
        return zeroRange();
    const qsizetype last = text.lastIndexOf(part);
    if (last < 0)
        return zeroRange();
    // Starts just after the last match and runs to the end: ("a/b/c", "/") gives {4, 1}.
    const qsizetype start = last + part.size();
    return QVRange{start, text.size() - start};
}
