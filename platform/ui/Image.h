#pragma once

// A picture as the screens use it: loaded by name from the bundle's images, drawn scaled or, with
// cap insets, stretched in its middle only (the caps keep their size). Safe to copy.

#include <QImage>
#include <QString>

#include "Geometry.h"

class QPainter;

namespace ui {

class Image {
public:
    Image() = default;
    explicit Image(QImage image)
        : m_image(std::move(image)) {}

    // "name" or "name.png" from the bundle's images folder, or else "name.svg" at its own size; a
    // null image when there is none.
    static Image named(const QString& name);

    bool isNull() const { return m_image.isNull(); }
    QSizeF size() const { return m_image.size(); }
    const QImage& toImage() const { return m_image; }

    // Keeps the left and top caps and stretches the one-point column and row after them.
    Image stretchable(int leftCapWidth, int topCapHeight) const;
    Image resizable(const EdgeInsets& capInsets) const;
    EdgeInsets capInsets() const { return m_capInsets; }

    void draw(QPainter& painter, const QRectF& target) const;

private:
    QImage m_image;
    EdgeInsets m_capInsets;
};

} // namespace ui
