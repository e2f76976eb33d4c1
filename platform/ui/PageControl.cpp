/*
 * Draws a centred row of 7-point dots, spaced 9 points apart, in a 37-point-high control. It keeps
 * the current page within 0 and the page count minus one, and hides itself for a single page when
 * asked. A tap moves the current page one step towards the side tapped, and then sends
 * ValueChanged.
 */
#include "PageControl.h"

#include <QPainter>

#include "Touch.h"

namespace ui {
namespace {

constexpr qreal kDot = 7;
constexpr qreal kSpacing = 9;
constexpr qreal kHeight = 37;

} // namespace

PageControl::PageControl()
    : Control(QRectF(0, 0, 0, kHeight)) {}

QSizeF PageControl::sizeForNumberOfPages(int pages) {
    // For 3 pages the row is 3 × 7 + 2 × 9 = 39 points wide; zero or fewer pages give width 0.
    return {pages > 0 ? pages * kDot + (pages - 1) * kSpacing : 0, kHeight};
}

void PageControl::setNumberOfPages(int pages) {
    m_numberOfPages = qMax(0, pages);
    // Re-clamps the current page, so shrinking from 5 pages to 2 moves page 4 to page 1.
    setCurrentPage(m_currentPage);
    refreshVisibility();
}

void PageControl::setCurrentPage(int page) {
    // With no pages the upper bound is 0, so the current page is 0.
    m_currentPage = qBound(0, page, qMax(0, m_numberOfPages - 1));
    update();
}

void PageControl::setHidesForSinglePage(bool hides) {
    m_hidesForSinglePage = hides;
    refreshVisibility();
}

void PageControl::setPageIndicatorTintColors(const QColor& other, const QColor& current) {
    m_otherColor = other;
    m_currentColor = current;
    update();
}

void PageControl::refreshVisibility() {
    setHidden(m_hidesForSinglePage && m_numberOfPages <= 1);
}

void PageControl::touchesEnded(const Touch& touch) {
    const QPointF point = touch.locationInView(this);
    const bool inside = pointInside(point);
    Control::touchesEnded(touch);
    if (!inside || !isEnabled() || m_numberOfPages == 0)
        return;
    const QSizeF dots = sizeForNumberOfPages(m_numberOfPages);
    // This is the x of the current dot's centre in the same centred layout as drawRect. With a
    // width of 100, 3 pages and page 1 current, it is 30.5 + 16 + 3.5 = 50, so a tap at x 60 moves
    // to page 2.
    const qreal currentCentre =
        (bounds().width() - dots.width()) / 2 + m_currentPage * (kDot + kSpacing) + kDot / 2;
    const int page = qBound(0, m_currentPage + (point.x() > currentCentre ? 1 : -1), m_numberOfPages - 1);
    // A tap beyond the first or last dot changes nothing and sends no action.
    if (page == m_currentPage)
        return;
    m_currentPage = page;
    update();
    sendActions(Event::ValueChanged);
}

void PageControl::drawRect(QPainter& painter, const QRectF& rect) {
    const QSizeF dots = sizeForNumberOfPages(m_numberOfPages);
    // The row is centred in the rect horizontally, and the dots are centred vertically.
    qreal x = rect.left() + (rect.width() - dots.width()) / 2;
    const qreal y = rect.top() + (rect.height() - kDot) / 2;
    painter.setPen(Qt::NoPen);
    for (int page = 0; page < m_numberOfPages; ++page) {
        painter.setBrush(page == m_currentPage ? m_currentColor : m_otherColor);
        painter.drawEllipse(QRectF(x, y, kDot, kDot));
        x += kDot + kSpacing;
    }
}

} // namespace ui
