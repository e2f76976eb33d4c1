/*
 * Each call stores one field in the referenced dictionary under its key, read as Latin-1. Plain
 * numbers and flags replace any value already under that key. Texts go through
 * Marshaling::setString. An unset optional number is skipped. An unset list is written as an empty
 * list.
 */
#include "WireWriter.h"

void WireWriter::text(const char* key, const QString& field) {
    Marshaling::setString(m_dictionary, QString::fromLatin1(key), field);
}

void WireWriter::integer(const char* key, qint64 field) {
    m_dictionary.insert(QString::fromLatin1(key), field);
}

void WireWriter::smallInteger(const char* key, qint64 field) {
    m_dictionary.insert(QString::fromLatin1(key), field);
}

void WireWriter::real(const char* key, double field) {
    m_dictionary.insert(QString::fromLatin1(key), field);
}

void WireWriter::flag(const char* key, bool field) {
    m_dictionary.insert(QString::fromLatin1(key), field);
}

void WireWriter::optionalNumber(const char* key, const std::optional<double>& field) {
    if (field)
        m_dictionary.insert(QString::fromLatin1(key), *field);
}

void WireWriter::values(const char* key, const std::optional<QVariantList>& field) {
    m_dictionary.insert(QString::fromLatin1(key), field.value_or(QVariantList()));
}

void WireWriter::texts(const char* key, const std::optional<QStringList>& field) {
    // The string list is turned into a QVariantList, so lists of texts end up stored the same way
    // as lists of values.
    m_dictionary.insert(QString::fromLatin1(key), QVariant(field.value_or(QStringList())).toList());
}
