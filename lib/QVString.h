#pragma once

// Null-safe text tests and small text utilities used throughout the app.

#include <QDateTime>
#include <QString>
#include <QVariant>

// A range in a text: location and length, as the range helpers below return it.
struct QVRange {
    qsizetype location = 0;
    qsizetype length = 0;
    bool operator==(const QVRange&) const = default;
};

class QVString {
public:
    // True for a null or empty text, and for an invalid or null value; blanks are not empty.
    static bool isNilOrEmpty(const QString& text) { return text.isEmpty(); }
    static bool isNilOrEmpty(const QVariant& value);
    static bool notNilOrEmpty(const QString& text) { return !isNilOrEmpty(text); }
    static bool notNilOrEmpty(const QVariant& value) { return !isNilOrEmpty(value); }
    static QString getStringOrEmptyString(const QString& text);
    // The number that the text starts with, after blanks, as a fraction; 0 when it starts with none.
    static double doubleValue(const QString& text);

    // Percent-escapes a query value as UTF-8; reserved characters and blanks are escaped too.
    static QString urlEncodeValue(const QString& value);

    static QString formattedDistance(double metres);
    static QString formatDate(const QDateTime& date);
    static QDateTime dateValue(const QString& text);

    static bool notEqualToString(const QString& text, const QString& other) { return text != other; }
    // Without leading and trailing spaces and tabs; line breaks stay.
    static QString trimWhitespaces(const QString& text);
    static bool containsNilSafeString(const QString& text, const QString& part);
    static bool containsStringCaseInsensitive(const QString& text, const QString& part);
    static bool startsWithString(const QString& text, const QString& prefix);
    // Norwegian alphabetical order, as names are listed: Æ, Ø and Å come after Z. Any thread.
    static bool isBeforeInNorwegianOrder(const QString& text, const QString& other);

    static QString decodeHtmlEntities(const QString& text);
    static QString encodeHtmlEntitites(const QString& text);
    static QString upperCasedInRange(const QString& text, QVRange range);

    static QVRange rangeToFirstOccurrenceOfChar(const QString& text, const QString& part);
    static QVRange rangeToSecondOccurrenceOfChar(const QString& text, const QString& part);
    static QVRange rangeFromLastOccurrenceOfChar(const QString& text, const QString& part);
    static QVRange zeroRange() { return {}; }
};
