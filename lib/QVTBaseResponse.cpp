/*
 * Copies a reply's result code and its two error texts between the record and a dictionary. The
 * code travels as its wire text through QVTResultCodeHelper.
 */
#include "QVTBaseResponse.h"

#include "QVDictionary.h"
#include "QVMarshaling.h"

void QVTBaseResponse::fillDictionary(QVariantMap& dictionary) const {
    QVMarshaling::setString(dictionary, QStringLiteral("resultCode"),
                            QVTResultCodeHelper::stringForValue(resultCode));
    QVMarshaling::setString(dictionary, QStringLiteral("errorCode"), errorCode);
    QVMarshaling::setString(dictionary, QStringLiteral("errorMessage"), errorMessage);
}

// A missing, misspelled or lower-case result code text reads as QVTResultCodeNotRecognised,
// because only an exact match is accepted.
void QVTBaseResponse::readDictionary(const QJsonObject& dictionary) {
    resultCode = QVTResultCodeHelper::valueForString(
        QVDictionary::stringForKey(dictionary, QLatin1StringView("resultCode")));
    errorCode = QVDictionary::stringForKey(dictionary, QLatin1StringView("errorCode"));
    errorMessage = QVDictionary::stringForKey(dictionary, QLatin1StringView("errorMessage"));
}
