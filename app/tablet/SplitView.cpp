/*
 * Places its two panes in layoutSubviews: the left pane at x 0 with a fixed width and full height,
 * the content from the pane's right edge to the view's. Every pane change and frame change only
 * marks the view for layout, so all placing happens there.
 */
#include "SplitView.h"

#include <algorithm>

namespace {

const QPointF kShadowOffset(3, 0);
constexpr qreal kShadowOpacity = 0.5;
constexpr qreal kShadowRadius = 3;

} // namespace

SplitView::SplitView(const QRectF& frame)
    : ui::View(frame) {}

void SplitView::configureLeftViewShadow(ui::View* leftView) {
    if (leftView)
        leftView->setShadow(Qt::black, kShadowOffset, kShadowOpacity, kShadowRadius);
}

void SplitView::didMoveToSuperview() {
    ui::View::didMoveToSuperview();
    configureLeftViewShadow(m_leftView);
}

void SplitView::setFrame(const QRectF& frame) {
    ui::View::setFrame(frame);
    setNeedsLayout();
}

void SplitView::setLeftView(ui::View* leftView) {
    delete m_leftView;
    m_leftView = leftView;
    addSubview(leftView);
    configureLeftViewShadow(leftView);
    setNeedsLayout();
}

void SplitView::setContentView(ui::View* contentView) {
    delete m_contentView;
    m_contentView = contentView;
    // Index 0 keeps the content below the left pane, so the pane's shadow falls across it.
    insertSubview(contentView, 0);
    setNeedsLayout();
}

void SplitView::layoutSubviews() {
    const QRectF area = bounds();
    double contentX = 0;
    if (m_leftView) {
        m_leftView->setFrame(QRectF(0, 0, kLeftViewWidth, area.height()));
        m_leftView->layoutIfNeeded();
        // With a 320-point pane the content starts at x 320; a 300-wide view then gives the
        // content width 0.
        contentX = m_leftView->frame().right();
    }
    if (m_contentView) {
        m_contentView->setFrame(QRectF(contentX, 0, std::max(0.0, area.width() - contentX), area.height()));
        m_contentView->layoutIfNeeded();
    }
}
