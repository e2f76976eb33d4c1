/*
 * Places subviews one below another from y = 0. Subviews that overflow a fixed-height view are
 * shrunk to equal heights, and a flexible-height view grows to end at its last subview's bottom.
 */
#include "QVVerticalLinearLayout.h"

#include <cmath>
#include <limits>

void QVVerticalLinearLayout::addSubview(ui::View* view) {
    ui::View::addSubview(view);
    setNeedsLayout();
}

qreal QVVerticalLinearLayout::getSubViewsHeight() const {
    qreal total = 0;
    for (const ui::View* child : subviews())
        total += child->frame().height();
    return total;
}

void QVVerticalLinearLayout::layoutSubviews() {
    const bool flexibleHeight = autoresizingMask() & ui::FlexibleHeight;
    // A flexible height has no practical limit, so such a view never squeezes its subviews.
    const qreal limit = flexibleHeight ? std::numeric_limits<int>::max() : bounds().height();
    const QList<ui::View*> children = subviews();
    const bool squeeze = getSubViewsHeight() > limit;
    qreal y = 0;
    for (ui::View* child : children) {
        // A fixed height of 100 and three subviews 150 tall together give each round(33.3) = 33,
        // placed at y 0, 33 and 66. With no subviews the loop never runs, so the division never
        // sees a zero count.
        const qreal height = squeeze ? std::round(limit / children.size()) : child->frame().height();
        const qreal width =
            child->autoresizingMask() & ui::FlexibleWidth ? bounds().width() : child->frame().width();
        child->setFrame(QRectF(0, y, width, height));
        y += height;
    }
    if (flexibleHeight && !children.isEmpty())
        setFrame(QRectF(frame().topLeft(), QSizeF(frame().width(), children.last()->frame().bottom())));
}
