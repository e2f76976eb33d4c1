#include "Image.h"

#include <QGuiApplication>
#include <QScreen>

Image::Image(QImage image, bool highResolution)
    : ui::Image(std::move(image))
    , m_highResolution(highResolution) {}

Image Image::imageWithData(const QByteArray& data, bool highResolution) {
    return Image(QImage::fromData(data), highResolution);
}

qreal Image::scale() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return m_highResolution && screen ? screen->devicePixelRatio() : 1;
}
