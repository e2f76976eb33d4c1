#include "LogCapture.h"

// Each line handed to the sink is appended, and its level is dropped.
LogCapture::LogCapture()
    : m_sink([this](foundation::Log::Level, const QString& line) { m_lines.append(line); }) {}
