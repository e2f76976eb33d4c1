#include "QVMarshaling.h"

std::optional<QVariantMap> QVMarshaling::marshalToDictionary(const QVSupportsMarshaling* record) {
    if (!record)
        return std::nullopt;
    QVariantMap dictionary;
    record->fillDictionary(dictionary);
    return dictionary;
}

std::optional<QStringList> QVMarshaling::stringsForKey(const QVariantMap& dictionary, const QString& key) {
    const std::optional<QVariantList> items = QVDictionary::arrayForKey(dictionary, key);
    if (!items)
        return std::nullopt;
    QStringList strings;
    for (const QVariant& item : *items) {
        if (item.typeId() == QMetaType::QString)
            strings.append(item.toString());
    }
    return strings;
}

void QVMarshaling::setString(QVariantMap& dictionary, const QString& key, const QString& value) {
    if (!value.isNull())
        dictionary.insert(key, value);
}

void QVMarshaling::setStrings(QVariantMap& dictionary, const QString& key,
                              const std::optional<QStringList>& values) {
    if (values)
        dictionary.insert(key, QVariant(*values).toList());
}
