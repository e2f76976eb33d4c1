#pragma once

// Decodes the pictures that come from a reply or a cache, each within a bound on its size and on the
// work of decoding it: the bytes must run whole to their end (see foundation::ImageCompleteness), and
// the size their header gives, read before anything is decoded, must keep within the bound, else there
// is no picture. So no reply can make the app allocate for a picture of any size. The first decode also
// limits what Qt's image readers allocate for any image, a second guard. The work is bounded before it
// starts too: a JPEG of more scans than kMostJpegScans is refused, as is a PNG whose image data
// inflates to more than its rows (see foundation::PngImageData), and a PNG's compressed text, which the
// app never reads, is not decoded. decode() is stateless and runs on any thread; decodeInBackground()
// runs it on the pool of picture decodes, away from the GUI thread.

#include <functional>

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QThreadPool>

namespace ui {

class ImageDecoder {
public:
    // The largest picture taken: its longest side and its pixels.
    struct Bound {
        int side = 0;
        qint64 pixels = 0;
    };

    // Logos, photos, profile pictures and ad pictures: 4096 pixels a side, twice the longest side of
    // the tablet's screen at double resolution (2048 × 1536), and 8 M pixels (32 MB decoded), over
    // twice the pixels of that screen.
    static constexpr Bound kPictureBound{.side = 4096, .pixels = 4096 * 2048};

    // Each scan of a progressive JPEG is a pass over the whole picture, some 4 ms at the picture bound,
    // however few its bytes: a JPEG of 1,000 scans in 70 KB took 4 s. A scan for each of the 64
    // coefficients of each of three colours (192) stays below this; encoders write far fewer (libjpeg's
    // own progression 10, scripts searched for the smallest file a few dozen), and image tools refuse at
    // about 1,000. At most about a second of one decode.
    static constexpr int kMostJpegScans = 256;

    // The picture, or a null image for bytes that are no whole PNG, JPEG, GIF or BMP, whose size cannot
    // be read from their header, whose size is beyond the bound, or that are a JPEG of more scans than
    // kMostJpegScans or a PNG whose data inflates to more than its rows.
    static QImage decode(const QByteArray& bytes, const Bound& bound);

    // Decodes on backgroundQueue() and hands the picture (a null image as decode() gives it) to done on
    // the GUI thread; nothing when the context is gone by then. Called on the GUI thread.
    static void decodeInBackground(const QByteArray& bytes, const Bound& bound, QObject* context,
                                   std::function<void(const QImage&)> done);
    // The pool of picture decodes (2 at a time), apart from the global pool that reads replies, so that
    // pictures that take long to decode hold no reply back.
    static QThreadPool& backgroundQueue();
};

} // namespace ui
