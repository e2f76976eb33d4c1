#include "PngImageData.h"

#include <array>
#include <optional>

#include <zlib.h>

#include <QtEndian>

#include "PngChunks.h"

namespace foundation {

namespace {

// An IHDR chunk's data: width, height, bit depth, colour type, compression, filter and interlace
// method.
constexpr qsizetype kHeaderDataSize = 13;
constexpr qsizetype kScratchOutputBytes = 64 * 1024;

struct Header {
    qint64 width = 0;
    qint64 height = 0;
    int bitsPerPixel = 0;
    bool interlaced = false;
};

// The samples of a pixel of each colour type: grey, -, RGB, palette index, grey and alpha, -, RGBA.
int samplesOf(int colourType) {
    switch (colourType) {
    case 0:
    case 3:
        return 1;
    case 2:
        return 3;
    case 4:
        return 2;
    case 6:
        return 4;
    default:
        return 0;
    }
}

std::optional<Header> headerOf(QByteArrayView chunkData) {
    if (chunkData.size() != kHeaderDataSize)
        return std::nullopt;
    const char* data = chunkData.data();
    const int bitDepth = quint8(data[8]);
    const int samples = samplesOf(quint8(data[9]));
    if (samples == 0 || bitDepth == 0 || bitDepth > 16)
        return std::nullopt;
    return Header{.width = qFromBigEndian<quint32>(data),
                  .height = qFromBigEndian<quint32>(data + 4),
                  .bitsPerPixel = samples * bitDepth,
                  .interlaced = data[12] != 0};
}

// The filtered rows' bytes: each row a filter byte and its pixels, in every pass of an interlaced PNG.
qint64 rowBytes(const Header& header) {
    struct Pass {
        int columnStart, columnStep, rowStart, rowStep;
    };
    static constexpr std::array<Pass, 7> kAdam7{
        {{0, 8, 0, 8}, {4, 8, 0, 8}, {0, 4, 4, 8}, {2, 4, 0, 4}, {0, 2, 2, 4}, {1, 2, 0, 2}, {0, 1, 1, 2}}};
    static constexpr std::array<Pass, 1> kWhole{{{0, 1, 0, 1}}};
    const auto bytesOf = [&header](const auto& passes) {
        qint64 total = 0;
        for (const Pass& pass : passes) {
            const qint64 columns = (header.width - pass.columnStart + pass.columnStep - 1) / pass.columnStep;
            const qint64 rows = (header.height - pass.rowStart + pass.rowStep - 1) / pass.rowStep;
            if (columns > 0 && rows > 0)
                total += rows * (1 + (columns * header.bitsPerPixel + 7) / 8);
        }
        return total;
    };
    return header.interlaced ? bytesOf(kAdam7) : bytesOf(kWhole);
}

// Inflates the image data chunks in turn, the output thrown away, and stops once it passes the rows'
// bytes.
bool inflatesTo(QByteArrayView png, qint64 expected) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    std::array<Bytef, kScratchOutputBytes> output;
    qint64 inflated = 0;
    int status = Z_OK;
    PngChunks chunks(png);
    while (status == Z_OK && inflated <= expected) {
        const std::optional<PngChunks::Chunk> chunk = chunks.next();
        if (!chunk)
            break;
        if (chunk->type != "IDAT")
            continue;
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunk->data.data()));
        stream.avail_in = uInt(chunk->data.size());
        while (status == Z_OK && stream.avail_in > 0 && inflated <= expected) {
            stream.next_out = output.data();
            stream.avail_out = uInt(output.size());
            status = inflate(&stream, Z_NO_FLUSH);
            inflated += qint64(output.size() - stream.avail_out);
            if (status == Z_BUF_ERROR)
                status = Z_OK;
        }
    }
    inflateEnd(&stream);
    return inflated <= expected;
}

} // namespace

bool PngImageData::fitsTheHeader(QByteArrayView png) {
    PngChunks chunks(png);
    const std::optional<PngChunks::Chunk> first = chunks.next();
    if (!first || first->type != "IHDR")
        return false;
    const std::optional<Header> header = headerOf(first->data);
    return header && inflatesTo(png, rowBytes(*header));
}

} // namespace foundation
