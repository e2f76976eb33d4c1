#include "ImageDecoder.h"

#include <cstdlib>
#include <mutex>
#include <optional>

#include <QBuffer>
#include <QImageReader>
#include <QPointer>
#include <QtEndian>

#include "platform/foundation/ImageCompleteness.h"
#include "platform/foundation/JpegMarkers.h"
#include "platform/foundation/MainQueue.h"
#include "platform/foundation/PngChunks.h"
#include "platform/foundation/PngImageData.h"

namespace ui {

namespace {

// The widest pixels Qt's readers make: 16 bits a channel, as of a PNG of such depth.
constexpr qint64 kWidestPixelBytes = 8;
// Past this Qt's readers allocate nothing for any picture: a second guard behind the header's size.
constexpr int kAllocationLimitMegabytes =
    int(ImageDecoder::kPictureBound.pixels * kWidestPixelBytes / (1024 * 1024));

// A GIF's logical screen: its width and height follow the 6-byte signature.
constexpr qsizetype kGifScreenWidth = 6;
constexpr qsizetype kGifScreenHeight = 8;

constexpr int kDecodesAtATime = 2;

void limitAllocations() {
    static std::once_flag limited;
    std::call_once(limited, [] { QImageReader::setAllocationLimit(kAllocationLimitMegabytes); });
}

QSize gifScreenSize(const QByteArray& bytes) {
    return QSize(qFromLittleEndian<quint16>(bytes.constData() + kGifScreenWidth),
                 qFromLittleEndian<quint16>(bytes.constData() + kGifScreenHeight));
}

// What the reader will allocate for, as the header gives it; an invalid size when the reader cannot
// tell. Qt's GIF reader makes an image as large as the logical screen, though where it takes the screen
// for too large beside the first frame its size is the frame's: the larger of the two counts.
QSize sizeInHeader(QImageReader& reader, const QByteArray& format, const QByteArray& bytes) {
    const QSize size = reader.size();
    if (format == "gif" && size.isValid())
        return size.expandedTo(gifScreenSize(bytes));
    return size;
}

// A top-down BMP's height comes negative.
bool isWithin(const QSize& size, const ImageDecoder::Bound& bound) {
    const qint64 width = size.width();
    const qint64 height = std::abs(qint64(size.height()));
    return width > 0 && height > 0 && width <= bound.side && height <= bound.side &&
           width * height <= bound.pixels;
}

// The scans of a JPEG up to its end of image.
int jpegScans(const QByteArray& bytes) {
    int scans = 0;
    foundation::JpegMarkers markers(bytes);
    while (const std::optional<quint8> marker = markers.next()) {
        if (*marker == foundation::JpegMarkers::kEndOfImage)
            break;
        if (*marker == foundation::JpegMarkers::kStartOfScan)
            ++scans;
    }
    return scans;
}

// A PNG's zTXt chunks, and its iTXt ones, which may be compressed too, are inflated however many there
// are, each up to 8 MB, and copied into the image's texts: some 45 ms of work for 8 KB of bytes (a PNG
// of 250 KB of them took 12 s). The app reads no text of a picture, so they are left out.
QByteArray withoutCompressedText(const QByteArray& png) {
    QByteArray kept = png.first(foundation::PngChunks::kSignatureSize);
    kept.reserve(png.size());
    foundation::PngChunks chunks(png);
    while (const std::optional<foundation::PngChunks::Chunk> chunk = chunks.next()) {
        if (chunk->type != "zTXt" && chunk->type != "iTXt")
            kept += chunk->bytes;
    }
    return kept;
}

} // namespace

// The reader is told the format the bytes were found whole in, so no other reader probes them.
QImage ImageDecoder::decode(const QByteArray& bytes, const Bound& bound) {
    limitAllocations();
    const QByteArray format = foundation::ImageCompleteness::wholeImageFormat(bytes);
    if (format.isEmpty() || (format == "jpeg" && jpegScans(bytes) > kMostJpegScans))
        return {};
    QBuffer buffer;
    buffer.setData(format == "png" ? withoutCompressedText(bytes) : bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    if (!isWithin(sizeInHeader(reader, format, bytes), bound))
        return {};
    // Checked once the size is known to be within the bound, which then bounds this work too.
    if (format == "png" && !foundation::PngImageData::fitsTheHeader(bytes))
        return {};
    return reader.read();
}

// The guard is taken here, on the GUI thread, where the context may go.
void ImageDecoder::decodeInBackground(const QByteArray& bytes, const Bound& bound, QObject* context,
                                      std::function<void(const QImage&)> done) {
    backgroundQueue().start(
        [bytes, bound, guard = QPointer<QObject>(context), done = std::move(done)]() mutable {
            foundation::MainQueue::async([guard, done = std::move(done), image = decode(bytes, bound)] {
                if (guard)
                    done(image);
            });
        });
}

QThreadPool& ImageDecoder::backgroundQueue() {
    static QThreadPool* const pool = [] {
        auto* pool = new QThreadPool;
        pool->setMaxThreadCount(kDecodesAtATime);
        return pool;
    }();
    return *pool;
}

} // namespace ui
