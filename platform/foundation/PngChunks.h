#pragma once

// Walks a PNG's chunks from after its signature, each framed by its length, type and CRC. Reads the
// bytes in place: they must outlive the walk. Any thread.

#include <optional>

#include <QByteArrayView>

namespace foundation {

class PngChunks {
public:
    static constexpr qsizetype kSignatureSize = 8;

    struct Chunk {
        QByteArrayView type;
        // The whole chunk, its framing too.
        QByteArrayView bytes;
        // What the chunk carries, between its type and its CRC.
        QByteArrayView data;
    };

    // The bytes of a PNG, its signature first.
    explicit PngChunks(QByteArrayView bytes);

    // The next chunk; nothing once the bytes end before its end.
    std::optional<Chunk> next();

private:
    QByteArrayView m_bytes;
    qsizetype m_position = kSignatureSize;
};

} // namespace foundation
