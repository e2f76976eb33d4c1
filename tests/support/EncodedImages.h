#pragma once

// Images encoded as a service sends them, replies that bring them cut short and images whose header
// asks for more than a picture may take, for the tests of images that must arrive whole and bounded.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QSize>
#include <QString>
#include <QtEndian>

#include "devserver/Fault.h"

// The image as Qt writes it in the format ("PNG", "JPEG").
inline QByteArray savedAs(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// An image of the size in the format, with a pattern that does not compress away.
inline QByteArray encodedImage(const QSize& size, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x * y) % 256));
    }
    return savedAs(image, format);
}

// A progressive JPEG of one colour whose last scan is written over again to make it of that many scans:
// each of them a pass over the whole picture in a few dozen bytes. libjpeg warns of the scans written
// again, and decodes them. The start of scan's marker bytes stand nowhere else in what Qt writes.
inline QByteArray progressiveJpegOfScans(const QSize& size, int scans) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(40, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    const QByteArray startOfScan("\xff\xda");
    const QByteArray endOfImage("\xff\xd9");
    const qsizetype lastScan = bytes.lastIndexOf(startOfScan);
    const QByteArray scan = bytes.sliced(lastScan, bytes.size() - endOfImage.size() - lastScan);
    QByteArray jpeg = bytes.chopped(endOfImage.size());
    for (qsizetype written = bytes.count(startOfScan); written < scans; ++written)
        jpeg += scan;
    return jpeg + endOfImage;
}

// A PNG of 8 × 8 pixels with a long text, which Qt writes compressed: in a zTXt chunk, or in an iTXt one
// where the text is not Latin-1.
inline QByteArray pngWithText(const QString& text) {
    QImage image(QSize(8, 8), QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setText(QStringLiteral("Comment"), text);
    return savedAs(image, "PNG");
}

// A 1 × 1 GIF: the header, the screen with a two-colour table whose first colour is the trailer's
// byte over again, a graphic control extension, the image and the trailer.
inline const QByteArray kOnePixelGif = QByteArray::fromHex(
    "474946383961010001008000003b3b3b00000021f90401000000002c00000000010001000002024401003b");

// That GIF on a logical screen of the size, which Qt's reader makes the image as large as.
inline QByteArray onePixelGifOnAScreenOf(const QSize& size) {
    QByteArray gif = kOnePixelGif;
    qToLittleEndian(quint16(size.width()), gif.data() + 6);
    qToLittleEndian(quint16(size.height()), gif.data() + 8);
    return gif;
}

// A PNG of one colour: a few kilobytes however large its size.
inline QByteArray oneColourPng(const QSize& size) {
    QImage image(size, QImage::Format_Mono);
    image.fill(0);
    return savedAs(image, "PNG");
}

// A PNG of RGBA pixels whose image data inflates to the bytes given: its rows, each a filter byte and
// its pixels, in seven passes where it is interlaced, and whatever follows them.
inline QByteArray rgbaPng(const QSize& size, bool interlaced, const QByteArray& rows) {
    const auto crc32 = [](const QByteArray& bytes) {
        quint32 crc = 0xffffffff;
        for (const char byte : bytes) {
            crc ^= quint8(byte);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xedb88320 & (0u - (crc & 1)));
        }
        return ~crc;
    };
    const auto be32 = [](quint32 value) {
        QByteArray bytes(4, '\0');
        qToBigEndian(value, bytes.data());
        return bytes;
    };
    const auto chunk = [&](const QByteArray& type, const QByteArray& data) {
        return be32(quint32(data.size())) + type + data + be32(crc32(type + data));
    };
    const QByteArray header = be32(quint32(size.width())) + be32(quint32(size.height())) +
                              QByteArray::fromHex("08060000") + char(interlaced ? 1 : 0);
    // qCompress puts the inflated size before the zlib stream.
    const QByteArray data = qCompress(rows, 9).sliced(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", data) +
           chunk("IEND", {});
}

// A PNG of one pixel whose image data goes on past its one row with as many zeros as given, which
// compress to a thousandth of their size: work that libpng does and throws away.
inline QByteArray onePixelPngWithDataPastItsRow(qsizetype zerosPast) {
    return rgbaPng(QSize(1, 1), false, QByteArray::fromHex("0010203040") + QByteArray(zerosPast, '\0'));
}

// An interlaced PNG of 3 x 3 pixels: the rows of its passes hold 42 bytes, where those of a PNG not
// interlaced would hold 39.
inline QByteArray interlacedPng() {
    return rgbaPng(QSize(3, 3), true, QByteArray(42, '\0'));
}

// A BMP of 8-bit pixels from a palette of two colours, its rows run-length encoded as given (pairs of
// a count and a colour; 0 0 ends a row, 0 1 the bitmap), their size in the header's image-size field
// and the file's in its size field.
inline QByteArray rle8Bmp(const QSize& size, const QByteArray& rows) {
    const auto le32 = [](quint32 value) {
        QByteArray bytes(4, '\0');
        qToLittleEndian(value, bytes.data());
        return bytes;
    };
    const QByteArray palette = QByteArray::fromHex("00000000ffffff00");
    const QByteArray infoHeader = le32(40) + le32(size.width()) + le32(size.height()) +
                                  QByteArray::fromHex("01000800") + le32(1) + le32(rows.size()) + le32(0) +
                                  le32(0) + le32(2) + le32(0);
    const quint32 dataOffset = 14 + infoHeader.size() + palette.size();
    return "BM" + le32(dataOffset + rows.size()) + le32(0) + le32(dataOffset) + infoHeader + palette + rows;
}

// A hostile BMP: a few dozen bytes whose header says 8000 × 4000 pixels, whole by its own ends, its
// rows ending at once.
inline QByteArray hostileBmp() {
    return rle8Bmp(QSize(8000, 4000), QByteArray("\x00\x01", 2));
}

// An honest PNG of 8000 × 4000 pixels, of a few kilobytes.
inline QByteArray honestLargePng() {
    return oneColourPng(QSize(8000, 4000));
}

// The BMP with its rows taken as stored top-down: its height made negative.
inline QByteArray topDownBmp(QByteArray bmp) {
    constexpr qsizetype kHeightField = 22;
    qToLittleEndian(-qFromLittleEndian<qint32>(bmp.constData() + kHeightField), bmp.data() + kHeightField);
    return bmp;
}

// A JPEG of a few hundred bytes whose frame header says it is of the size.
inline QByteArray jpegClaiming(const QSize& size) {
    QByteArray jpeg = encodedImage(QSize(16, 16), "JPEG");
    // The baseline frame's marker, its length (2 bytes) and precision (1), then height and width.
    const qsizetype frame = jpeg.indexOf("\xff\xc0");
    qToBigEndian(quint16(size.height()), jpeg.data() + frame + 5);
    qToBigEndian(quint16(size.width()), jpeg.data() + frame + 7);
    return jpeg;
}

// A reply whose body comes in a good chunk of its first half, then under a chunk size that cannot be
// read, which Qt takes for the end of the body: the body arrives cut short, with no error.
inline devserver::Fault cutAfterAGoodChunk(const QByteArray& body, const QString& pathPrefix = {}) {
    const qsizetype kept = body.size() / 2;
    return {.body = body.left(kept) + "\r\nzz\r\n" + body.mid(kept),
            .pathPrefix = pathPrefix,
            .chunkSize = QByteArray::number(kept, 16)};
}
