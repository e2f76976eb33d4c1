#pragma once

// Writes the fields of a wire record into a dictionary, one operation per field kind: numbers and flags
// always, texts, optional numbers, enumerations and records only when they hold a value, lists always
// (an unset list as an empty one).

#include <optional>

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include "client/Marshaling.h"

class WireWriter {
public:
    explicit WireWriter(QVariantMap& dictionary)
        : m_dictionary(dictionary) {}

    void text(const char* key, const QString& field);
    // Helper::stringForValue of the value; a value outside the helper's table leaves the key out.
    template <typename Helper, typename Enumeration>
    void enumeration(const char* key, const Enumeration& field) {
        Marshaling::setString(m_dictionary, QString::fromLatin1(key), Helper::stringForValue(field));
    }
    void integer(const char* key, qint64 field);
    void smallInteger(const char* key, qint64 field);
    void real(const char* key, double field);
    void flag(const char* key, bool field);
    void optionalNumber(const char* key, const std::optional<double>& field);
    template <typename Record> void record(const char* key, const std::optional<Record>& field) {
        Marshaling::setRecord(m_dictionary, QString::fromLatin1(key), field);
    }
    template <typename Record> void records(const char* key, const std::optional<QList<Record>>& field) {
        Marshaling::setRecords(m_dictionary, QString::fromLatin1(key),
                               std::optional<QList<Record>>(field.value_or(QList<Record>())));
    }
    void values(const char* key, const std::optional<QVariantList>& field);
    void texts(const char* key, const std::optional<QStringList>& field);

private:
    QVariantMap& m_dictionary;
};
