#pragma once

// What the fuzz targets share: the input's bytes seen as the readers take them, and a check that
// stops the run, as libFuzzer counts a crash, when a property of the reader does not hold.

#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QString>

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size);

    const QByteArray& bytes() const { return m_bytes; }
    // The bytes as UTF-8 text.
    QString text() const { return QString::fromUtf8(m_bytes); }
    // The text before the first line feed, and the text after it (empty without one).
    QString firstLine() const;
    QString rest() const;

    // Aborts with the message unless the property holds.
    static void require(bool holds, const char* property);

private:
    QByteArray m_bytes;
};
