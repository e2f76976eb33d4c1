/*
 * Holds the fuzzer's bytes as one QByteArray and splits them at the first line feed; require
 * aborts, so the fuzzer reports a broken property as a crash.
 */
#include "FuzzInput.h"

#include <cstdio>
#include <cstdlib>

FuzzInput::FuzzInput(const std::uint8_t* data, std::size_t size)
    : m_bytes(reinterpret_cast<const char*>(data), qsizetype(size)) {}

QString FuzzInput::firstLine() const {
    // Without a line feed indexOf gives -1, and left(-1) returns the whole array, so the whole
    // input becomes the first line.
    return QString::fromUtf8(m_bytes.left(m_bytes.indexOf('\n')));
}

QString FuzzInput::rest() const {
    const qsizetype lineEnd = m_bytes.indexOf('\n');
    return lineEnd < 0 ? QString() : QString::fromUtf8(m_bytes.mid(lineEnd + 1));
}

void FuzzInput::require(bool holds, const char* property) {
    if (holds)
        return;
    std::fprintf(stderr, "Property does not hold: %s\n", property);
    std::abort();
}
