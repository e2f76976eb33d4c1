#pragma once

// Small geometry values of the screen layer: edge insets, the autoresizing mask bits and the
// snapping of point rectangles to whole pixels (one point is one pixel).

#include <QMarginsF>
#include <QRect>
#include <QRectF>

namespace ui {

// The bit values are UIKit's, so masks written as numbers keep their meaning.
enum AutoresizingMask : unsigned {
    AutoresizingNone = 0,
    FlexibleLeftMargin = 1,
    FlexibleWidth = 2,
    FlexibleRightMargin = 4,
    FlexibleTopMargin = 8,
    FlexibleHeight = 16,
    FlexibleBottomMargin = 32,
};

struct EdgeInsets {
    qreal top = 0;
    qreal left = 0;
    qreal bottom = 0;
    qreal right = 0;

    QRectF inset(const QRectF& rect) const { return rect.adjusted(left, top, -right, -bottom); }
    qreal horizontal() const { return left + right; }
    qreal vertical() const { return top + bottom; }
    friend bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
};

// The pixels a rectangle covers: each edge rounded on its own, so neighbours never overlap.
inline QRect pixelRect(const QRectF& rect) {
    const int left = qRound(rect.left());
    const int top = qRound(rect.top());
    return QRect(left, top, qRound(rect.right()) - left, qRound(rect.bottom()) - top);
}

} // namespace ui
