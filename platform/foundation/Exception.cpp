/*
 * Builds the what() text once, as "name: reason", held by the exception.
 */
#include "Exception.h"

namespace foundation {

Exception::Exception(QString name, QString reason)
    : m_name(std::move(name))
    , m_reason(std::move(reason))
    , m_what((m_name + QStringLiteral(": ") + m_reason).toStdString()) {}

} // namespace foundation
