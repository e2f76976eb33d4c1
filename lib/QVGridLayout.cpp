/*
 * Places its subviews in rows on each layout pass and resizes itself to fit them. addChild and
 * deleteAllChildren change the subviews and ask for a layout. layoutSubviews keeps each subview's
 * size while moving it, then sets the view's own height to the total height of the rows.
 */
#include "QVGridLayout.h"

QVGridLayout::QVGridLayout(const QRectF& frame, double horizontalPadding, double verticalPadding)
    : ui::View(frame)
    , m_horizontalPadding(horizontalPadding)
    , m_verticalPadding(verticalPadding) {}

void QVGridLayout::addChild(ui::View* child) {
    addSubview(child);
    setNeedsLayout();
}

void QVGridLayout::deleteAllChildren() {
    qDeleteAll(subviews());
    setNeedsLayout();
}

// A subview wider than the view still starts a new row, even at the start of one.
void QVGridLayout::layoutSubviews() {
    const qreal width = bounds().width();
    qreal x = 0;
    qreal y = 0;
    qreal rowHeight = 0;
    qreal finishedHeight = 0;
    for (ui::View* child : subviews()) {
        const QSizeF size = child->frame().size();
        // With a width of 100, a horizontal padding of 10 and subviews 60 and 50 wide, the second
        // would end at 70 + 50 = 120, so it starts a new row at y = first row height + vertical
        // padding.
        if (x + size.width() > width) {
            y += rowHeight + m_verticalPadding;
            finishedHeight += rowHeight + m_verticalPadding;
            x = 0;
            rowHeight = 0;
        }
        rowHeight = qMax(rowHeight, size.height());
        child->setFrame(QRectF(QPointF(x, y), size));
        x += size.width() + m_horizontalPadding;
    }
    // Only the height changes: rows 20 and 30 high with a vertical padding of 5 give 20 + 5 + 30 =
    // 55, with no padding after the last row, and no subviews give 0.
    setFrame(QRectF(frame().topLeft(), QSizeF(frame().width(), rowHeight + finishedHeight)));
}
