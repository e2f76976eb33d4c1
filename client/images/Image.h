#pragma once

// A remote image decoded from its bytes, with the flag asking for high-resolution screens. Made on
// any thread; scale() reads the screen, on the GUI thread only. Safe to copy.

#include <QByteArray>

#include "platform/ui/Image.h"

class Image : public ui::Image {
public:
    Image() = default;

    // Bytes that are no image, an image cut short or one larger than ui::ImageDecoder::kPictureBound
    // give a null image.
    static Image imageWithData(const QByteArray& data, bool highResolution);

    bool highResolution() const { return m_highResolution; }
    // The main screen's scale for a high-resolution image, else 1.
    qreal scale() const;

private:
    Image(QImage image, bool highResolution);

    bool m_highResolution = false;
};
