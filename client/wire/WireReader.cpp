/*
 * Implements the non-template field readers, each of which looks up its key in the JSON object
 * through a QVDictionary or Marshaling helper and assigns the result, replacing any earlier value
 * of the field. The reader holds only a reference, so the object must outlive it.
 */
#include "WireReader.h"

void WireReader::text(const char* key, QString& field) const {
    field = QVDictionary::stringForKey(m_dictionary, QLatin1StringView(key));
}

void WireReader::integer(const char* key, qint64& field) const {
    field = QVDictionary::longForKey(m_dictionary, QLatin1StringView(key));
}

void WireReader::smallInteger(const char* key, qint64& field) const {
    // Differs from integer() only in calling integerForKey instead of longForKey.
    field = QVDictionary::integerForKey(m_dictionary, QLatin1StringView(key));
}

void WireReader::real(const char* key, double& field) const {
    field = QVDictionary::doubleForKey(m_dictionary, QLatin1StringView(key));
}

void WireReader::flag(const char* key, bool& field) const {
    field = QVDictionary::boolForKey(m_dictionary, QLatin1StringView(key));
}

void WireReader::optionalNumber(const char* key, std::optional<double>& field) const {
    // Unlike real(), the result is optional, so an absent number need not read as 0.
    field = QVDictionary::doubleNumberForKey(m_dictionary, QLatin1StringView(key));
}

void WireReader::values(const char* key, std::optional<QVariantList>& field) const {
    const std::optional<QJsonArray> items = QVDictionary::arrayForKey(m_dictionary, QLatin1StringView(key));
    // toVariantList converts each JSON element, nested arrays and objects included, into a
    // QVariant; when there is no array, the field becomes an empty optional.
    field = items ? std::optional<QVariantList>(items->toVariantList()) : std::nullopt;
}

void WireReader::texts(const char* key, std::optional<QStringList>& field) const {
    field = Marshaling::stringsForKey(m_dictionary, QLatin1StringView(key));
}
