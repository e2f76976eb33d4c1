/*
 * Reads typed values from JSON objects. scalarForKey lets only booleans, numbers and texts
 * through, and the converters in the anonymous namespace turn them into 64-bit, 32-bit, double or
 * boolean values, saturating out-of-range input. The optional getters return nothing for a
 * missing, null or non-scalar value, and the plain getters fall back to 0 or false.
 * boolNumberForKey reads the value as text and accepts only the exact texts "true" and "false", so
 * a JSON true reads as nothing there.
 */
#include "QVDictionary.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "QVString.h"

namespace {

// A number, text or boolean as a variant (an integer as LongLong); invalid for anything else.
QVariant scalarForKey(const QJsonObject& dictionary, QLatin1StringView key) {
    const QJsonValue value = dictionary.value(key);
    switch (value.type()) {
    case QJsonValue::Bool:
    case QJsonValue::Double:
    case QJsonValue::String:
        return value.toVariant();
    default:
        return {};
    }
}

// The number that the leading characters of a text spell: blanks, an optional sign, digits.
qint64 leadingInteger(const QString& text) {
    qsizetype i = 0;
    // A text with no digits after the blanks and sign, such as "abc" or "", gives 0; parsing stops
    // at the first non-digit, so "12.9" gives 12.
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        negative = text.at(i++) == u'-';
    qint64 value = 0;
    for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i) {
        const int digit = text.at(i).unicode() - u'0';
        // The check runs before multiplying. With value 922337203685477580 and digit 8, (max - 8)
        // / 10 is 922337203685477579, which is below value, so the result saturates at max (or at
        // min after a minus sign); with digit 7 the value becomes exactly max.
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return negative ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

qint64 toLong(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QString:
        return leadingInteger(value.toString());
    case QMetaType::Double:
    case QMetaType::Float: {
        // Truncated toward zero first, so 3.9 gives 3 and -3.9 gives -3.
        const double number = std::trunc(value.toDouble());
        if (std::isnan(number))
            return 0;
        // 9.2233720368547758e18 is 2^63 as a double; values at or past either end, infinities
        // included, saturate instead of being cast.
        if (number >= 9.2233720368547758e18)
            return std::numeric_limits<qint64>::max();
        if (number <= -9.2233720368547758e18)
            return std::numeric_limits<qint64>::min();
        return qint64(number);
    }
    default:
        // A bool gives 0 or 1, and integer variants pass through.
        return value.toLongLong();
    }
}

qint32 toInt32(const QVariant& value) {
    const qint64 number = toLong(value);
    if (value.typeId() == QMetaType::QString)
        return qint32(std::clamp<qint64>(number, std::numeric_limits<qint32>::min(),
                                         std::numeric_limits<qint32>::max()));
    // Numbers keep only the low 32 bits of the 64-bit value, read as signed: 4294967297 (2^32 + 1)
    // gives 1, and 2147483648 gives -2147483648. Texts are clamped into the 32-bit range instead.
    return qint32(quint32(quint64(number)));
}

double toDouble(const QVariant& value) {
    // Texts go through QVString::doubleValue; other kinds use QVariant's conversion, which gives 1
    // for true.
    return value.typeId() == QMetaType::QString ? QVString::doubleValue(value.toString()) : value.toDouble();
}

bool toBool(const QVariant& value) {
    // Non-texts are true when non-zero, so 0.4 counts as true.
    if (value.typeId() != QMetaType::QString)
        return value.toDouble() != 0;
    const QString text = value.toString();
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    // Leading zeros are skipped, so "007" is true while "0" and "000" are false. The first other
    // character decides: Y, y, T, t or a non-zero digit gives true ("yes", "True", "  5"), and
    // anything else, or nothing at all, gives false.
    while (i < text.size() && text.at(i) == u'0')
        ++i;
    return i < text.size() && QStringLiteral("YyTt123456789").contains(text.at(i));
}

} // namespace

bool QVDictionary::hasValueForKey(const QJsonObject& dictionary, QLatin1StringView key) {
    return !getValueIfExistsForKey(dictionary, key).isUndefined();
}

QJsonValue QVDictionary::getValueIfExistsForKey(const QJsonObject& dictionary, QLatin1StringView key) {
    const QJsonValue value = dictionary.value(key);
    // A missing key already gives Undefined; turning null into Undefined makes both read as
    // absent.
    return value.isNull() ? QJsonValue(QJsonValue::Undefined) : value;
}

QString QVDictionary::stringForKey(const QJsonObject& dictionary, QLatin1StringView key) {
    return dictionary.value(key).toString();
}

std::optional<qint32> QVDictionary::intNumberForKey(const QJsonObject& dictionary, QLatin1StringView key) {
    const QVariant value = scalarForKey(dictionary, key);
    // The conversion runs only on a valid scalar, so a list, an object, null or a missing key
    // gives nothing.
    return value.isValid() ? std::optional<qint32>(toInt32(value)) : std::nullopt;
}

std::optional<double> QVDictionary::doubleNumberForKey(const QJsonObject& dictionary, QLatin1StringView key) {
    const QVariant value = scalarForKey(dictionary, key);
    return value.isValid() ? std::optional<double>(toDouble(value)) : std::nullopt;
}

std::optional<bool> QVDictionary::boolNumberForKey(const QJsonObject& dictionary, QLatin1StringView key) {
    const QString text = stringForKey(dictionary, key);
    if (text == QLatin1StringView("true"))
        return true;
    if (text == QLatin1StringView("false"))
        return false;
    return std::nullopt;
}

std::optional<qint64> QVDictionary::longNumberForKey(const QJsonObject& dictionary, QLatin1StringView key) {
    const QVariant value = scalarForKey(dictionary, key);
    return value.isValid() ? std::optional<qint64>(toLong(value)) : std::nullopt;
}

qint64 QVDictionary::integerForKey(const QJsonObject& dictionary, QLatin1StringView key) {
    // A 32-bit read widened to 64 bits: a stored 5000000000 keeps its low 32 bits and gives
    // 705032704.
    return intNumberForKey(dictionary, key).value_or(0);
}

double QVDictionary::doubleForKey(const QJsonObject& dictionary, QLatin1StringView key) {
    return doubleNumberForKey(dictionary, key).value_or(0);
}

bool QVDictionary::boolForKey(const QJsonObject& dictionary, QLatin1StringView key) {
    const QVariant value = scalarForKey(dictionary, key);
    // Unlike boolNumberForKey, this takes JSON booleans, numbers and texts, and reads a text by
    // its first significant character.
    return value.isValid() && toBool(value);
}

qint64 QVDictionary::longForKey(const QJsonObject& dictionary, QLatin1StringView key) {
    return longNumberForKey(dictionary, key).value_or(0);
}

std::optional<QJsonObject> QVDictionary::dictionaryForKey(const QJsonObject& dictionary,
                                                          QLatin1StringView key) {
    const QJsonValue value = dictionary.value(key);
    return value.isObject() ? std::optional<QJsonObject>(value.toObject()) : std::nullopt;
}

std::optional<QJsonArray> QVDictionary::arrayForKey(const QJsonObject& dictionary, QLatin1StringView key) {
    const QJsonValue value = dictionary.value(key);
    return value.isArray() ? std::optional<QJsonArray>(value.toArray()) : std::nullopt;
}
