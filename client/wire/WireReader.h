#pragma once

// Reads the fields of a wire record from its decoded JSON object, one operation per field kind.
// A missing or null key, and a value of the wrong JSON type, leave the kind's default: no text, 0, false,
// no record, no list. Lists skip elements of the wrong type and keep the order of the reply.

#include <optional>

#include <QJsonObject>
#include <QStringList>
#include <QVariantList>

#include "client/Marshaling.h"

class WireReader {
public:
    explicit WireReader(const QJsonObject& dictionary)
        : m_dictionary(dictionary) {}

    void text(const char* key, QString& field) const;
    // Helper::valueForString of the text; its "not found" value for anything else.
    template <typename Helper, typename Enumeration>
    void enumeration(const char* key, Enumeration& field) const {
        field = Helper::valueForString(QVDictionary::stringForKey(m_dictionary, QLatin1StringView(key)));
    }
    void integer(const char* key, qint64& field) const;
    // Read as a 32-bit value and widened.
    void smallInteger(const char* key, qint64& field) const;
    void real(const char* key, double& field) const;
    void flag(const char* key, bool& field) const;
    void optionalNumber(const char* key, std::optional<double>& field) const;
    template <typename Record> void record(const char* key, std::optional<Record>& field) const {
        field = Marshaling::recordForKey<Record>(m_dictionary, QLatin1StringView(key));
    }
    template <typename Record> void records(const char* key, std::optional<QList<Record>>& field) const {
        field = Marshaling::recordsForKey<Record>(m_dictionary, QLatin1StringView(key));
    }
    // A list kept as the reply gave it.
    void values(const char* key, std::optional<QVariantList>& field) const;
    // A list of texts; elements that are not texts are skipped.
    void texts(const char* key, std::optional<QStringList>& field) const;

private:
    const QJsonObject& m_dictionary;
};
