#include "WireReader.h"

void WireReader::text(const char* key, QString& field) const {
    field = QVDictionary::stringForKey(m_dictionary, QString::fromLatin1(key));
}

void WireReader::integer(const char* key, qint64& field) const {
    field = QVDictionary::longForKey(m_dictionary, QString::fromLatin1(key));
}

void WireReader::smallInteger(const char* key, qint64& field) const {
    field = QVDictionary::integerForKey(m_dictionary, QString::fromLatin1(key));
}

void WireReader::real(const char* key, double& field) const {
    field = QVDictionary::doubleForKey(m_dictionary, QString::fromLatin1(key));
}

void WireReader::flag(const char* key, bool& field) const {
    field = QVDictionary::boolForKey(m_dictionary, QString::fromLatin1(key));
}

void WireReader::optionalNumber(const char* key, std::optional<double>& field) const {
    field = QVDictionary::doubleNumberForKey(m_dictionary, QString::fromLatin1(key));
}

void WireReader::values(const char* key, std::optional<QVariantList>& field) const {
    field = QVDictionary::arrayForKey(m_dictionary, QString::fromLatin1(key));
}

void WireReader::texts(const char* key, std::optional<QStringList>& field) const {
    field = Marshaling::stringsForKey(m_dictionary, QString::fromLatin1(key));
}
