#pragma once

// Decodes the pictures that come from a reply or a cache, each within a bound on its size: the bytes
// must run whole to their end (see foundation::ImageCompleteness), and the size their header gives,
// read before anything is decoded, must keep within the bound, else there is no picture. So no reply
// can make the app allocate for a picture of any size. The first decode also limits what Qt's image
// readers allocate for any image, a second guard. Stateless; any thread.

#include <QByteArray>
#include <QImage>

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

    // The picture, or a null image for bytes that are no whole PNG, JPEG, GIF or BMP, whose size cannot
    // be read from their header, or whose size is beyond the bound.
    static QImage decode(const QByteArray& bytes, const Bound& bound);
};

} // namespace ui
