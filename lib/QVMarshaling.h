#pragma once

// Converts records to and from dictionaries, with helpers for the fields records share:
// nested records, lists of records and lists of texts. A list keeps three states apart:
// absent or null (no list), empty, and filled.

#include <optional>

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include "QVDictionary.h"
#include "QVSupportsMarshaling.h"

class QVMarshaling {
public:
    // A new record read from the dictionary; nothing for an invalid, null or non-dictionary value.
    template <typename Record> static std::optional<Record> unmarshal(const QVariant& dictionary) {
        if (dictionary.typeId() != QMetaType::QVariantMap)
            return std::nullopt;
        Record record;
        record.readDictionary(dictionary.toMap());
        return record;
    }

    // The record's dictionary; nothing for no record.
    static std::optional<QVariantMap> marshalToDictionary(const QVSupportsMarshaling* record);
    template <typename Record>
    static std::optional<QVariantMap> marshalToDictionary(const std::optional<Record>& record) {
        return record ? marshalToDictionary(&*record) : std::nullopt;
    }

    template <typename Record>
    static std::optional<Record> recordForKey(const QVariantMap& dictionary, const QString& key) {
        return unmarshal<Record>(QVDictionary::getValueIfExistsForKey(dictionary, key));
    }

    // Elements that are not dictionaries are skipped.
    template <typename Record>
    static std::optional<QList<Record>> recordsForKey(const QVariantMap& dictionary, const QString& key) {
        const std::optional<QVariantList> items = QVDictionary::arrayForKey(dictionary, key);
        if (!items)
            return std::nullopt;
        QList<Record> records;
        for (const QVariant& item : *items) {
            if (std::optional<Record> record = unmarshal<Record>(item))
                records.append(std::move(*record));
        }
        return records;
    }

    // Elements that are not texts are skipped.
    static std::optional<QStringList> stringsForKey(const QVariantMap& dictionary, const QString& key);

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
