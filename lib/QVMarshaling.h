#pragma once

// Converts records to and from dictionaries, with helpers for the fields records share:
// nested records, lists of records and lists of texts. Records are read straight from the decoded
// JSON object and written into a dictionary. A list keeps three states apart: absent or null (no
// list), empty, and filled.

#include <optional>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include "QVDictionary.h"
#include "QVSupportsMarshaling.h"

class QVMarshaling {
public:
    template <typename Record> static Record unmarshal(const QJsonObject& dictionary) {
        Record record;
        record.readDictionary(dictionary);
        return record;
    }
    // A new record read from a JSON value; nothing for a value that is not an object.
    template <typename Record> static std::optional<Record> unmarshal(const QJsonValue& json) {
        if (!json.isObject())
            return std::nullopt;
        return unmarshal<Record>(json.toObject());
    }
    // The same from a document; nothing for an empty, broken or non-object document.
    template <typename Record> static std::optional<Record> unmarshal(const QJsonDocument& json) {
        if (!json.isObject())
            return std::nullopt;
        return unmarshal<Record>(json.object());
    }

    // The record's dictionary; nothing for no record.
    static std::optional<QVariantMap> marshalToDictionary(const QVSupportsMarshaling* record);
    template <typename Record>
    static std::optional<QVariantMap> marshalToDictionary(const std::optional<Record>& record) {
        return record ? marshalToDictionary(&*record) : std::nullopt;
    }

    template <typename Record>
    static std::optional<Record> recordForKey(const QJsonObject& dictionary, QLatin1StringView key) {
        return unmarshal<Record>(QVDictionary::getValueIfExistsForKey(dictionary, key));
    }

    // Elements that are not objects are skipped.
    template <typename Record>
    static std::optional<QList<Record>> recordsForKey(const QJsonObject& dictionary, QLatin1StringView key) {
        const std::optional<QJsonArray> items = QVDictionary::arrayForKey(dictionary, key);
        if (!items)
            return std::nullopt;
        QList<Record> records;
        records.reserve(items->size());
        for (const QJsonValue& item : *items) {
            if (item.isObject())
                records.append(unmarshal<Record>(item.toObject()));
        }
        return records;
    }

    // Elements that are not texts are skipped.
    static std::optional<QStringList> stringsForKey(const QJsonObject& dictionary, QLatin1StringView key);

    // Setters that leave the key out for a missing value.
    static void setString(QVariantMap& dictionary, const QString& key, const QString& value);
    static void setStrings(QVariantMap& dictionary, const QString& key,
                           const std::optional<QStringList>& values);
    template <typename Record>
    static void setRecord(QVariantMap& dictionary, const QString& key, const std::optional<Record>& record) {
        if (record)
            dictionary.insert(key, *marshalToDictionary(&*record));
    }
    template <typename Record>
    static void setRecords(QVariantMap& dictionary, const QString& key,
                           const std::optional<QList<Record>>& records) {
        if (!records)
            return;
        QVariantList items;
        for (const Record& record : *records)
            items.append(*marshalToDictionary(&record));
        dictionary.insert(key, items);
    }
};
