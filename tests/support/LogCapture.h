#pragma once

// Takes the log lines, verbose ones too, in place of the system log while it lives: a case reads
// what was logged, or keeps expected errors out of the output. GUI thread only.

#include <QStringList>

#include "platform/foundation/Log.h"
#include "support/HookScope.h"

class LogCapture {
public:
    LogCapture();
    Q_DISABLE_COPY_MOVE(LogCapture)

    const QStringList& lines() const { return m_lines; }
    QString text() const { return m_lines.join(QLatin1Char('\n')); }

private:
    QStringList m_lines;
    // Declared after the lines, so the sink goes before they do.
    HookScope<&foundation::Log::setSink> m_sink;
};
