#pragma once

// Walks a JPEG's markers in the order a decoder meets them, from after its start of image. A segment's
// length (2 bytes that count themselves) is skipped whole, so a marker inside a segment (a thumbnail's)
// is not met; the entropy-coded data after a start of scan holds the marker prefix only before a marker
// that stands alone, so the search for the next prefix passes over it. Reads the bytes in place: they
// must outlive the walk. Any thread.

#include <optional>

#include <QByteArrayView>

namespace foundation {

class JpegMarkers {
public:
    static constexpr quint8 kStartOfScan = 0xda;
    static constexpr quint8 kEndOfImage = 0xd9;

    // The bytes of a JPEG, its start of image first.
    explicit JpegMarkers(QByteArrayView bytes);

    // The next marker; nothing once the bytes end before it or inside its segment's length.
    std::optional<quint8> next();

private:
    static bool standsAlone(quint8 marker);
    quint8 byteAt(qsizetype position) const { return quint8(m_bytes.at(position)); }

    QByteArrayView m_bytes;
    qsizetype m_position;
};

} // namespace foundation
