/*
 * Compresses a whole buffer into a gzip stream in one deflate pass. The added 16 in the window
 * bits asks zlib for the gzip header and trailer.
 */
#include "Gzip.h"

#include <zlib.h>

namespace devserver {

namespace {
constexpr int kGzipWindowBits = 15 + 16; // the largest window, with a gzip header and trailer
constexpr int kMemoryLevel = 8;
} // namespace

QByteArray Gzip::compress(const QByteArray& data) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel,
                 Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst-case output size for this input, so the single Z_FINISH call
    // has room to end the stream. The array is then cut to total_out.
    QByteArray output(int(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = uInt(output.size());
    deflate(&stream, Z_FINISH);
    output.resize(int(stream.total_out));
    deflateEnd(&stream);
    return output;
}

} // namespace devserver
