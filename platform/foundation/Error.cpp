/*
 * Builds errors whose description lives in user info, read back with a domain-and-code fallback.
 */
#include "Error.h"

namespace foundation {

Error::Error(QString domain, qint64 code, QVariantMap userInfo)
    : m_domain(std::move(domain))
    , m_code(code)
    , m_userInfo(std::move(userInfo)) {}

Error Error::withDescription(const QString& domain, qint64 code, const QString& description) {
    QVariantMap userInfo;
    // An empty but non-null description is still stored, so hasDescription reports true.
    if (!description.isNull())
        userInfo.insert(QString::fromLatin1(kLocalizedDescriptionKey), description);
    return Error(domain, code, userInfo);
}

bool Error::hasDescription() const {
    // Only a string under the key counts; any other type makes localizedDescription fall back.
    return m_userInfo.value(QString::fromLatin1(kLocalizedDescriptionKey)).typeId() == QMetaType::QString;
}

QString Error::localizedDescription() const {
    if (hasDescription())
        return m_userInfo.value(QString::fromLatin1(kLocalizedDescriptionKey)).toString();
    return QStringLiteral("The operation couldn't be completed. (%1 error %2.)").arg(m_domain).arg(m_code);
}

} // namespace foundation
