/*
 * Extends the base reply's marshaling with the locator's name, URI and validity in minutes, and
 * writes and reads the shared fields first through QVTBaseResponse.
 */
#include "QVTPlixLookupResponse.h"

#include "QVDictionary.h"
#include "QVMarshaling.h"

void QVTPlixLookupResponse::fillDictionary(QVariantMap& dictionary) const {
    QVTBaseResponse::fillDictionary(dictionary);
    QVMarshaling::setString(dictionary, QStringLiteral("name"), name);
    QVMarshaling::setString(dictionary, QStringLiteral("uri"), uri);
    // The test is on presence, not value: a ttlMinutes of 0 is still written, as 0.
    if (ttlMinutes)
        dictionary.insert(QStringLiteral("ttlMinutes"), *ttlMinutes);
}

void QVTPlixLookupResponse::readDictionary(const QJsonObject& dictionary) {
    QVTBaseResponse::readDictionary(dictionary);
    name = QVDictionary::stringForKey(dictionary, QLatin1StringView("name"));
    uri = QVDictionary::stringForKey(dictionary, QLatin1StringView("uri"));
    ttlMinutes = QVDictionary::intNumberForKey(dictionary, QLatin1StringView("ttlMinutes"));
}
