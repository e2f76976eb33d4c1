#include "Image.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/foundation/ImageCompleteness.h"

Image::Image(QImage image, bool highResolution)
    : ui::Image(std::move(image))
    , m_highResolution(highResolution) {}

// Qt would make an image of what there is of a file cut short.
Image Image::imageWithData(const QByteArray& data, bool highResolution) {
    if (!foundation::ImageCompleteness::isWhole(data))
        return Image(QImage(), highResolution);
    return Image(QImage::fromData(data), highResolution);
}

qreal Image::scale() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return m_highResolution && screen ? screen->devicePixelRatio() : 1;
}
