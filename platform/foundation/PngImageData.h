#pragma once

// Whether a PNG's image data inflates to no more than the rows its header gives need. libpng inflates
// whatever image data follows the last row, though it throws the bytes away: a PNG of one pixel whose
// data then goes on for 800 MB of zeros, 815 KB of bytes, took 2.2 s, and one at the 16 MB that a
// download may bring would take most of a minute. Inflating it first, up to what the rows need and no
// further, bounds that work by the picture's size. Stateless; any thread.

#include <QByteArrayView>

namespace foundation {

class PngImageData {
public:
    // False where the header cannot be read or the data inflates to more than its rows need.
    static bool fitsTheHeader(QByteArrayView png);
};

} // namespace foundation
