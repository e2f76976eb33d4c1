#pragma once

// Tells whether encoded image bytes run to their format's own end: a PNG's IEND chunk, a JPEG's
// end-of-image marker, a GIF's trailer, a BMP's size or the end of its pixel data. Qt's readers decode
// a file cut short with no more than a warning (a JPEG's missing rows grey, a BMP's noise), so a body
// cut in transit would pass for the image. Each format is walked by its own structure, so an end
// marker inside a chunk or segment (a thumbnail's) is not taken for the file's end; bytes after the
// end, which some encoders add, are allowed. Bytes of any other format, whose end cannot be told, are
// no whole image. Asked before every image that comes over the network is decoded (see
// ui::ImageDecoder). Stateless; any thread.

#include <QByteArray>

namespace foundation {

class ImageCompleteness {
public:
    // The format of a PNG, JPEG, GIF or BMP that runs to its end, as Qt's image readers name it ("png",
    // "jpeg", "gif", "bmp"); empty for one cut short and for any other bytes.
    static QByteArray wholeImageFormat(const QByteArray& bytes);

private:
    static bool pngIsWhole(const QByteArray& bytes);
    static bool jpegIsWhole(const QByteArray& bytes);
    static bool gifIsWhole(const QByteArray& bytes);
    static bool bmpIsWhole(const QByteArray& bytes);
};

} // namespace foundation
