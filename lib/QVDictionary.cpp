#include "QVDictionary.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool isScalar(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QString:
        return true;
    default:
        return false;
    }
}

QVariant scalarForKey(const QVariantMap& dictionary, const QString& key) {
    const QVariant value = QVDictionary::getValueIfExistsForKey(dictionary, key);
    return isScalar(value) ? value : QVariant();
}

// The number that the leading characters of a text spell: blanks, an optional sign, digits.
qint64 leadingInteger(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        negative = text.at(i++) == u'-';
    qint64 value = 0;
    for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i) {
        const int digit = text.at(i).unicode() - u'0';
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return negative ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

// The number that the leading characters of a text spell as a fraction; 0 when there is none.
double leadingDouble(const QString& text) {
    const QString trimmed = text.trimmed();
    qsizetype end = 0;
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

qint64 toLong(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QString:
        return leadingInteger(value.toString());
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = std::trunc(value.toDouble());
        if (std::isnan(number))
            return 0;
        if (number >= 9.2233720368547758e18)
            return std::numeric_limits<qint64>::max();
        if (number <= -9.2233720368547758e18)
            return std::numeric_limits<qint64>::min();
        return qint64(number);
    }
    default:
        return value.toLongLong();
    }
}

qint32 toInt32(const QVariant& value) {
    const qint64 number = toLong(value);
    if (value.typeId() == QMetaType::QString)
        return qint32(std::clamp<qint64>(number, std::numeric_limits<qint32>::min(),
                                         std::numeric_limits<qint32>::max()));
    return qint32(quint32(quint64(number)));
}

double toDouble(const QVariant& value) {
    return value.typeId() == QMetaType::QString ? leadingDouble(value.toString()) : value.toDouble();
}

bool toBool(const QVariant& value) {
    if (value.typeId() != QMetaType::QString)
        return value.toDouble() != 0;
    const QString text = value.toString();
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    while (i < text.size() && text.at(i) == u'0')
        ++i;
    return i < text.size() && QStringLiteral("YyTt123456789").contains(text.at(i));
}

} // namespace

bool QVDictionary::hasValueForKey(const QVariantMap& dictionary, const QString& key) {
    return getValueIfExistsForKey(dictionary, key).isValid();
}

QVariant QVDictionary::getValueIfExistsForKey(const QVariantMap& dictionary, const QString& key) {
    const QVariant value = dictionary.value(key);
    return value.isNull() ? QVariant() : value;
}

QString QVDictionary::stringForKey(const QVariantMap& dictionary, const QString& key) {
    const QVariant value = getValueIfExistsForKey(dictionary, key);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

std::optional<qint32> QVDictionary::intNumberForKey(const QVariantMap& dictionary, const QString& key) {
    const QVariant value = scalarForKey(dictionary, key);
    return value.isValid() ? std::optional<qint32>(toInt32(value)) : std::nullopt;
}

std::optional<double> QVDictionary::doubleNumberForKey(const QVariantMap& dictionary, const QString& key) {
    const QVariant value = scalarForKey(dictionary, key);
    return value.isValid() ? std::optional<double>(toDouble(value)) : std::nullopt;
}

std::optional<bool> QVDictionary::boolNumberForKey(const QVariantMap& dictionary, const QString& key) {
    const QString text = stringForKey(dictionary, key);
    if (text == QStringLiteral("true"))
        return true;
    if (text == QStringLiteral("false"))
        return false;
    return std::nullopt;
}

std::optional<qint64> QVDictionary::longNumberForKey(const QVariantMap& dictionary, const QString& key) {
    const QVariant value = scalarForKey(dictionary, key);
    return value.isValid() ? std::optional<qint64>(toLong(value)) : std::nullopt;
}

qint64 QVDictionary::integerForKey(const QVariantMap& dictionary, const QString& key) {
    return intNumberForKey(dictionary, key).value_or(0);
}

double QVDictionary::doubleForKey(const QVariantMap& dictionary, const QString& key) {
    return doubleNumberForKey(dictionary, key).value_or(0);
}

bool QVDictionary::boolForKey(const QVariantMap& dictionary, const QString& key) {
    const QVariant value = scalarForKey(dictionary, key);
    return value.isValid() && toBool(value);
}

qint64 QVDictionary::longForKey(const QVariantMap& dictionary, const QString& key) {
    return longNumberForKey(dictionary, key).value_or(0);
}

std::optional<QVariantMap> QVDictionary::dictionaryForKey(const QVariantMap& dictionary, const QString& key) {
    const QVariant value = getValueIfExistsForKey(dictionary, key);
    if (value.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return value.toMap();
}

std::optional<QVariantList> QVDictionary::arrayForKey(const QVariantMap& dictionary, const QString& key) {
    const QVariant value = getValueIfExistsForKey(dictionary, key);
    if (value.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    return value.toList();
}
