#include "ImageCompleteness.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

#include <QtEndian>
#include <QtNumeric>

#include "platform/foundation/JpegMarkers.h"
#include "platform/foundation/PngChunks.h"

namespace foundation {

namespace {

const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", PngChunks::kSignatureSize);
const QByteArray kJpegStartOfImage("\xff\xd8", 2);

const QByteArray kGifSignature("GIF8");
// The header (6 bytes) and the logical screen descriptor (7), whose last but two byte holds the
// flags of the global colour table.
constexpr qsizetype kGifScreenEnd = 13;
constexpr qsizetype kGifScreenFlags = 10;
// An image descriptor: its separator, 8 bytes of position and size, and its flags.
constexpr qsizetype kGifImageDescriptor = 10;
constexpr qsizetype kGifImageFlags = 9;
constexpr quint8 kGifExtension = 0x21;
constexpr quint8 kGifImage = 0x2c;
constexpr quint8 kGifTrailer = 0x3b;

const QByteArray kBmpSignature("BM");
// The file header (14 bytes): the signature, the file's size (0 when not given), two reserved words and
// the offset of the pixel data.
constexpr qsizetype kBmpSizeField = 2;
constexpr qsizetype kBmpDataOffsetField = 10;
constexpr qsizetype kBmpFileHeader = 14;
// The bitmap header after it opens with its own size, then the width. The oldest (12 bytes) gives a
// 16-bit width and height; the one of 40 bytes, and the longer ones that extend it, 32-bit ones (the
// height negative for rows stored top-down), then the compression and the size of the pixel data.
constexpr qsizetype kBmpWidth = 18;
constexpr quint32 kBmpCoreHeader = 12;
constexpr qsizetype kBmpCoreHeight = 20;
constexpr qsizetype kBmpCoreBitsPerPixel = 24;
constexpr quint32 kBmpInfoHeader = 40;
constexpr qsizetype kBmpInfoHeight = 22;
constexpr qsizetype kBmpInfoBitsPerPixel = 28;
constexpr qsizetype kBmpInfoCompression = 30;
constexpr qsizetype kBmpInfoImageSize = 34;
constexpr quint32 kBmpRle8 = 1;
constexpr quint32 kBmpRle4 = 2;

quint8 byteAt(const QByteArray& bytes, qsizetype position) {
    return quint8(bytes.at(position));
}

template <typename T> T littleEndianAt(const QByteArray& bytes, qsizetype position) {
    return qFromLittleEndian<T>(bytes.constData() + position);
}

// A colour table's size in bytes from the flags byte that announces it.
qsizetype gifColourTableSize(quint8 flags) {
    return (flags & 0x80) != 0 ? qsizetype(3) << ((flags & 0x07) + 1) : 0;
}

// Where the sub-blocks that start at the position end: each is a size byte and that many bytes, the
// last a size of 0. Past the bytes when they stop first.
qsizetype gifAfterSubBlocks(const QByteArray& bytes, qsizetype position) {
    while (position < bytes.size()) {
        const quint8 size = byteAt(bytes, position++);
        if (size == 0)
            return position;
        position += size;
    }
    return bytes.size() + 1;
}

// What a BMP's bitmap header says of its pixel data.
struct BmpPixels {
    quint64 width = 0;
    quint64 rows = 0;
    quint64 bitsPerPixel = 0;
    quint32 compression = 0;
    quint64 imageSize = 0;
};

// Nothing when the bytes end inside the header, or it is of a size whose layout is not known.
std::optional<BmpPixels> bmpPixels(const QByteArray& bytes) {
    if (bytes.size() < kBmpFileHeader + qsizetype(sizeof(quint32)))
        return std::nullopt;
    const quint32 headerSize = littleEndianAt<quint32>(bytes, kBmpFileHeader);
    if (headerSize == kBmpCoreHeader && bytes.size() >= kBmpFileHeader + kBmpCoreHeader) {
        return BmpPixels{.width = littleEndianAt<quint16>(bytes, kBmpWidth),
                         .rows = littleEndianAt<quint16>(bytes, kBmpCoreHeight),
                         .bitsPerPixel = littleEndianAt<quint16>(bytes, kBmpCoreBitsPerPixel)};
    }
    if (headerSize < kBmpInfoHeader || bytes.size() < kBmpFileHeader + kBmpInfoHeader)
        return std::nullopt;
    const qint32 width = littleEndianAt<qint32>(bytes, kBmpWidth);
    if (width < 0)
        return std::nullopt;
    return BmpPixels{.width = quint64(width),
                     .rows = quint64(std::abs(qint64(littleEndianAt<qint32>(bytes, kBmpInfoHeight)))),
                     .bitsPerPixel = littleEndianAt<quint16>(bytes, kBmpInfoBitsPerPixel),
                     .compression = littleEndianAt<quint32>(bytes, kBmpInfoCompression),
                     .imageSize = littleEndianAt<quint32>(bytes, kBmpInfoImageSize)};
}

// Where the pixel data ends: rows of whole 32-bit words from the data's offset, or for run-length
// encoded rows as many bytes as the header gives (0: not given, so nothing). Past any bytes when the
// rows would take more than 64 bits can count.
std::optional<quint64> bmpPixelDataEnd(const QByteArray& bytes, const BmpPixels& pixels) {
    const quint64 offset = littleEndianAt<quint32>(bytes, kBmpDataOffsetField);
    if (pixels.compression == kBmpRle8 || pixels.compression == kBmpRle4) {
        if (pixels.imageSize == 0)
            return std::nullopt;
        return offset + pixels.imageSize;
    }
    const quint64 rowSize = (pixels.width * pixels.bitsPerPixel + 31) / 32 * 4;
    quint64 end = 0;
    if (qMulOverflow(pixels.rows, rowSize, &end) || qAddOverflow(end, offset, &end))
        return std::numeric_limits<quint64>::max();
    return end;
}

} // namespace

QByteArray ImageCompleteness::wholeImageFormat(const QByteArray& bytes) {
    if (bytes.startsWith(kPngSignature))
        return pngIsWhole(bytes) ? "png" : "";
    if (bytes.startsWith(kJpegStartOfImage))
        return jpegIsWhole(bytes) ? "jpeg" : "";
    if (bytes.startsWith(kGifSignature))
        return gifIsWhole(bytes) ? "gif" : "";
    if (bytes.startsWith(kBmpSignature))
        return bmpIsWhole(bytes) ? "bmp" : "";
    return {};
}

// Chunk by chunk up to the IEND chunk.
bool ImageCompleteness::pngIsWhole(const QByteArray& bytes) {
    PngChunks chunks(bytes);
    while (const std::optional<PngChunks::Chunk> chunk = chunks.next()) {
        if (chunk->type == "IEND")
            return true;
    }
    return false;
}

// Marker by marker up to the end of image.
bool ImageCompleteness::jpegIsWhole(const QByteArray& bytes) {
    JpegMarkers markers(bytes);
    while (const std::optional<quint8> marker = markers.next()) {
        if (*marker == JpegMarkers::kEndOfImage)
            return true;
    }
    return false;
}

// Block by block up to the trailer: extensions (their label, then sub-blocks) and images (their
// descriptor, a local colour table when flagged, the LZW code size, then sub-blocks).
bool ImageCompleteness::gifIsWhole(const QByteArray& bytes) {
    if (bytes.size() < kGifScreenEnd)
        return false;
    qsizetype position = kGifScreenEnd + gifColourTableSize(byteAt(bytes, kGifScreenFlags));
    while (position < bytes.size()) {
        switch (byteAt(bytes, position)) {
        case kGifTrailer:
            return true;
        case kGifExtension:
            position = gifAfterSubBlocks(bytes, position + 2);
            break;
        case kGifImage:
            if (bytes.size() - position < kGifImageDescriptor)
                return false;
            position = gifAfterSubBlocks(
                bytes, position + kGifImageDescriptor +
                           gifColourTableSize(byteAt(bytes, position + kGifImageFlags)) + 1);
            break;
        default:
            return false;
        }
    }
    return false;
}

// As long as the file header says the file is, and at least to the end of the pixel data: a size of
// 0 is none, and some writers give one that counts the headers alone.
bool ImageCompleteness::bmpIsWhole(const QByteArray& bytes) {
    const std::optional<BmpPixels> pixels = bmpPixels(bytes);
    if (!pixels)
        return false;
    const std::optional<quint64> pixelDataEnd = bmpPixelDataEnd(bytes, *pixels);
    const quint64 size = littleEndianAt<quint32>(bytes, kBmpSizeField);
    if (!pixelDataEnd && size == 0)
        return false;
    return quint64(bytes.size()) >= std::max(size, pixelDataEnd.value_or(0));
}

} // namespace foundation
