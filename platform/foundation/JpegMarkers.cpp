#include "JpegMarkers.h"

#include <QtEndian>

namespace foundation {

namespace {

constexpr qsizetype kStartOfImageSize = 2;
constexpr quint8 kMarkerPrefix = 0xff;
constexpr qsizetype kSegmentLengthSize = 2;

} // namespace

JpegMarkers::JpegMarkers(QByteArrayView bytes)
    : m_bytes(bytes)
    , m_position(kStartOfImageSize) {}

// The prefix may repeat as fill before the marker.
std::optional<quint8> JpegMarkers::next() {
    qsizetype position = m_position < m_bytes.size() ? m_bytes.indexOf(char(kMarkerPrefix), m_position) : -1;
    if (position < 0)
        return std::nullopt;
    while (position + 1 < m_bytes.size() && byteAt(position + 1) == kMarkerPrefix)
        ++position;
    if (position + 1 >= m_bytes.size())
        return std::nullopt;
    const quint8 marker = byteAt(position + 1);
    position += 2;
    if (!standsAlone(marker)) {
        if (m_bytes.size() - position < kSegmentLengthSize)
            return std::nullopt;
        position += qFromBigEndian<quint16>(m_bytes.data() + position);
    }
    m_position = position;
    return marker;
}

// Byte stuffing (0x00), TEM, the restart markers and the start and end of image have no length.
bool JpegMarkers::standsAlone(quint8 marker) {
    return marker == 0x00 || marker == 0x01 || (marker >= 0xd0 && marker <= kEndOfImage);
}

} // namespace foundation
