/*
 * Builds errors whose user information carries a type under kErrorTypeKey and the message under
 * the platform's localized-description key.
 */
#include "QVErrorFactory.h"

foundation::Error QVErrorFactory::errorWithErrorCode(qint64 code, const QString& domain,
                                                     const QString& message) {
    return foundation::Error(domain, code, getUserInfoWithType(QStringLiteral("Error"), message));
}

QVariantMap QVErrorFactory::getUserInfoWithType(const QString& type, const QString& message) {
    QVariantMap userInfo;
    // isNull, not isEmpty: an empty but non-null text is still stored under its key.
    if (!type.isNull())
        userInfo.insert(QString::fromLatin1(kErrorTypeKey), type);
    if (!message.isNull())
        userInfo.insert(QString::fromLatin1(foundation::kLocalizedDescriptionKey), message);
    return userInfo;
}
