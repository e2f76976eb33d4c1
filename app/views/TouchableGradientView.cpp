/*
 * The m_selected flag alone decides how drawRect paints the cell. The touch handlers set that flag
 * as the finger moves, and each setter asks for a redraw.
 */
#include "TouchableGradientView.h"

#include "platform/ui/Touch.h"

#include "app/style/DesignElements.h"

void TouchableGradientView::setHighlightedBackground() {
    m_selected = true;
    update();
}

void TouchableGradientView::setNormalBackground() {
    m_selected = false;
    update();
}

double TouchableGradientView::viewHeight() const {
    double height = 0;
    for (const ui::View* subview : subviews()) {
        // Example: visible subviews ending at 40 and 72 and a hidden one ending at 90 give 72.
        if (!subview->isHidden())
            height = qMax(height, subview->frame().bottom());
    }
    return height;
}

void TouchableGradientView::touchesBegan(const ui::Touch& touch) {
    setHighlightedBackground();
    ui::View::touchesBegan(touch);
}

void TouchableGradientView::touchesMoved(const ui::Touch& touch) {
    // A finger over one of the subviews (a button in the cell) or outside shows the cell normal.
    if (hitTest(touch.locationInView(this)) == this)
        setHighlightedBackground();
    else
        setNormalBackground();
    ui::View::touchesMoved(touch);
}

void TouchableGradientView::touchesCancelled(const ui::Touch& touch) {
    // Only a highlighted cell needs to be redrawn.
    if (m_selected)
        setNormalBackground();
    ui::View::touchesCancelled(touch);
}

void TouchableGradientView::touchesEnded(const ui::Touch& /*touch*/) {
    // The base handler is not called, so the end of the touch goes no further.
    setNormalBackground();
}

void TouchableGradientView::drawRect(QPainter& painter, const QRectF& rect) {
    DesignElements::drawCellBackgroundUsingContext(painter, rect, m_selected);
    ui::View::drawRect(painter, rect);
}
