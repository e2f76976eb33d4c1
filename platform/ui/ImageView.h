#pragma once

// Shows an image placed in its bounds by its content mode. GUI thread only.

#include "Image.h"
#include "View.h"

namespace ui {

enum class ContentMode {
    ScaleToFill,
    ScaleAspectFit,
    ScaleAspectFill,
    Center,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
};

class ImageView : public View {
    Q_OBJECT

public:
    // The frame takes the image's size.
    explicit ImageView(const Image& image = {});

    Image image() const { return m_image; }
    void setImage(const Image& image);
    ContentMode contentMode() const { return m_contentMode; }
    void setContentMode(ContentMode mode);

    QSizeF sizeThatFits(const QSizeF& size) const override;
    // Where the image is drawn in the bounds.
    QRectF imageRect() const;

protected:
    void drawRect(QPainter& painter, const QRectF& rect) override;

private:
    Image m_image;
    ContentMode m_contentMode = ContentMode::ScaleToFill;
};

} // namespace ui
