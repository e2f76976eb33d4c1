/*
 * Holds the non-template helpers: a record's dictionary, a list of texts read from JSON, and
 * setters that leave out missing values.
 */
#include "QVMarshaling.h"

std::optional<QVariantMap> QVMarshaling::marshalToDictionary(const QVSupportsMarshaling* record) {
    if (!record)
        return std::nullopt;
    QVariantMap dictionary;
    record->fillDictionary(dictionary);
    return dictionary;
}

std::optional<QStringList> QVMarshaling::stringsForKey(const QJsonObject& dictionary, QLatin1StringView key) {
    const std::optional<QJsonArray> items = QVDictionary::arrayForKey(dictionary, key);
    if (!items)
        return std::nullopt;
    QStringList strings;
    // An array with no text elements still gives an empty list, kept apart from an absent key.
    for (const QJsonValue& item : *items) {
        if (item.isString())
            strings.append(item.toString());
    }
    return strings;
}

void QVMarshaling::setString(QVariantMap& dictionary, const QString& key, const QString& value) {
    // Only a null text is left out; an empty but non-null text is stored.
    if (!value.isNull())
        dictionary.insert(key, value);
}

void QVMarshaling::setStrings(QVariantMap& dictionary, const QString& key,
                              const std::optional<QStringList>& values) {
    if (values)
        dictionary.insert(key, QVariant(*values).toList());
}
