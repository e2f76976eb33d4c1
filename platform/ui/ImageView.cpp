/*
 * Shows one image in a view, placed by its content mode. imageRect() works out where the image
 * goes from the bounds, the image's size and the mode, and drawRect() paints it there. Each setter
 * stores its value and asks for a repaint.
 */
#include "ImageView.h"

#include <QPainter>

namespace ui {

// The frame starts at the origin, at the image's own size.
ImageView::ImageView(const Image& image)
    : View(QRectF(QPointF(0, 0), image.size()))
    , m_image(image) {
    setUserInteractionEnabled(false);
}

void ImageView::setImage(const Image& image) {
    m_image = image;
    update();
}

void ImageView::setContentMode(ContentMode mode) {
    m_contentMode = mode;
    update();
}

// The natural size is always the image's, whatever size is offered.
QSizeF ImageView::sizeThatFits(const QSizeF& /*size*/) const {
    return m_image.size();
}

QRectF ImageView::imageRect() const {
    const QRectF area = bounds();
    const QSizeF image = m_image.size();
    switch (m_contentMode) {
    case ContentMode::ScaleToFill:
        return area;
    case ContentMode::ScaleAspectFit:
    case ContentMode::ScaleAspectFill: {
        // For example, with bounds of 100 × 50 and an image of 200 × 200, fit scales it to 50 × 50
        // at (25, 0), and fill scales it to 100 × 100 at (0, −25), running over the top and
        // bottom.
        const QSizeF scaled = image.scaled(area.size(), m_contentMode == ContentMode::ScaleAspectFit
                                                            ? Qt::KeepAspectRatio
                                                            : Qt::KeepAspectRatioByExpanding);
        return QRectF(area.center() - QPointF(scaled.width() / 2, scaled.height() / 2), scaled);
    }
    default:
        break;
    }
    // The other modes draw the image unscaled. An axis with no side named (Center names none) is
    // centred. For example, TopRight with bounds of 100 × 50 and an image of 20 × 10 gives x = 100
    // − 20 = 80 and y = 0.
    const ContentMode mode = m_contentMode;
    const bool left =
        mode == ContentMode::Left || mode == ContentMode::TopLeft || mode == ContentMode::BottomLeft;
    const bool right =
        mode == ContentMode::Right || mode == ContentMode::TopRight || mode == ContentMode::BottomRight;
    const bool top =
        mode == ContentMode::Top || mode == ContentMode::TopLeft || mode == ContentMode::TopRight;
    const bool bottom =
        mode == ContentMode::Bottom || mode == ContentMode::BottomLeft || mode == ContentMode::BottomRight;
    const qreal x = left    ? area.left()
                    : right ? area.right() - image.width()
                            : area.center().x() - image.width() / 2;
    const qreal y = top      ? area.top()
                    : bottom ? area.bottom() - image.height()
                             : area.center().y() - image.height() / 2;
    return QRectF(QPointF(x, y), image);
}

void ImageView::drawRect(QPainter& painter, const QRectF& /*rect*/) {
    m_image.draw(painter, imageRect());
}

} // namespace ui
