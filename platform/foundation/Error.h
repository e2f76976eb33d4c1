#pragma once

// An error value: a domain, a code and user information, as failures travel through the app.

#include <QString>
#include <QVariantMap>

namespace foundation {

inline constexpr const char* kLocalizedDescriptionKey = "NSLocalizedDescription";
inline constexpr const char* kUnderlyingErrorKey = "NSUnderlyingError";

class Error {
public:
    Error() = default;
    Error(QString domain, qint64 code, QVariantMap userInfo = {});

    // An error whose user info holds only the description; no user info for a null description.
    static Error withDescription(const QString& domain, qint64 code, const QString& description);

    const QString& domain() const { return m_domain; }
    qint64 code() const { return m_code; }
    const QVariantMap& userInfo() const { return m_userInfo; }

    bool isOfDomain(const QString& domain) const { return m_domain == domain; }
    bool isOfCode(qint64 code) const { return m_code == code; }
    bool hasDescription() const;

    // The description entry, or a sensible default naming the domain and code.
    QString localizedDescription() const;

    bool operator==(const Error&) const = default;

private:
    QString m_domain;
    qint64 m_code = 0;
    QVariantMap m_userInfo;
};

} // namespace foundation
