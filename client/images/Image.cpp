/*
 * Decodes remote image bytes within the picture bound, and gives the primary screen's pixel ratio
 * as the scale of high-resolution images.
 */
#include "Image.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/ui/ImageDecoder.h"

Image::Image(QImage image, bool highResolution)
    : ui::Image(std::move(image))
    , m_highResolution(highResolution) {}

Image Image::imageWithData(const QByteArray& data, bool highResolution) {
    return Image(ui::ImageDecoder::decode(data, ui::ImageDecoder::kPictureBound), highResolution);
}

qreal Image::scale() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the scale is 1.
    return m_highResolution && screen ? screen->devicePixelRatio() : 1;
}
