/*
 * Reads chunks one after another from a position that starts past the signature and moves on by
 * each whole chunk.
 */
#include "PngChunks.h"

#include <QtEndian>

namespace foundation {

namespace {

// A chunk's length (4 bytes), type (4) and CRC (4) around its data.
constexpr qsizetype kLengthSize = 4;
constexpr qsizetype kTypeSize = 4;
constexpr qsizetype kFraming = 12;

} // namespace

PngChunks::PngChunks(QByteArrayView bytes)
    : m_bytes(bytes) {}

std::optional<PngChunks::Chunk> PngChunks::next() {
    // Fewer than 12 bytes left cannot hold even an empty chunk, and the length read would run past
    // the end.
    if (m_bytes.size() - m_position < kFraming)
        return std::nullopt;
    const qsizetype size = kFraming + qsizetype(qFromBigEndian<quint32>(m_bytes.data() + m_position));
    // A length of 13, as in IHDR, makes a chunk of 25 bytes; a chunk cut short ends the walk
    // rather than yielding a partial one.
    if (size > m_bytes.size() - m_position)
        return std::nullopt;
    const Chunk chunk{.type = m_bytes.sliced(m_position + kLengthSize, kTypeSize),
                      .bytes = m_bytes.sliced(m_position, size),
                      .data = m_bytes.sliced(m_position + kLengthSize + kTypeSize, size - kFraming)};
    m_position += size;
    return chunk;
}

} // namespace foundation
