#pragma once

// A named exception, thrown for programming errors and missing configuration.

#include <exception>
#include <string>

#include <QString>

namespace foundation {

class Exception : public std::exception {
public:
    Exception(QString name, QString reason);

    const QString& name() const { return m_name; }
    const QString& reason() const { return m_reason; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    QString m_name;
    QString m_reason;
    std::string m_what;
};

} // namespace foundation
