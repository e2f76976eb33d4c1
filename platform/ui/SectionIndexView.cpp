/*
 * Lays the titles out in a block of 14-point rows centred vertically and maps a touch's height to
 * a title index. The index goes to the picked callback on the first touch and on every move, so
 * sliding along the column keeps picking.
 */
#include "SectionIndexView.h"

#include <QPainter>

#include "Fonts.h"
#include "Touch.h"

namespace ui {
namespace {

constexpr qreal kIndexTitleHeight = 14;
constexpr qreal kIndexFontSize = 11;

} // namespace

SectionIndexView::SectionIndexView(std::function<void(int)> picked)
    : m_picked(std::move(picked)) {}

void SectionIndexView::setTitles(const QStringList& titles) {
    m_titles = titles;
    setHidden(titles.isEmpty());
    update();
}

// The titles stand in a block centred vertically, one title per 14 points.
int SectionIndexView::indexAt(const QPointF& point) const {
    const qreal top = (bounds().height() - kIndexTitleHeight * m_titles.size()) / 2;
    const int index = int((point.y() - top) / kIndexTitleHeight);
    // Example: height 200 and 10 titles give top 30; y 65 gives (65 - 30) / 14 = 2.5, truncated to
    // 2; y above 30 or past the last row gives -1.
    return point.y() >= top && index < m_titles.size() ? index : -1;
}

void SectionIndexView::pickAt(const QPointF& point) {
    const int index = indexAt(point);
    // The callback may hear the same index many times while the finger moves within one title.
    if (index >= 0)
        m_picked(index);
}

void SectionIndexView::touchesBegan(const Touch& touch) {
    pickAt(touch.locationInView(this));
}

void SectionIndexView::touchesMoved(const Touch& touch) {
    pickAt(touch.locationInView(this));
}

void SectionIndexView::drawRect(QPainter& painter, const QRectF& rect) {
    painter.setFont(Fonts::font(Fonts::Weight::Semibold, kIndexFontSize));
    painter.setPen(QColor(0, 122, 255));
    const qreal top = rect.top() + (rect.height() - kIndexTitleHeight * m_titles.size()) / 2;
    for (int index = 0; index < m_titles.size(); ++index)
        painter.drawText(
            QRectF(rect.left(), top + index * kIndexTitleHeight, rect.width(), kIndexTitleHeight),
            Qt::AlignCenter, m_titles.at(index));
}

} // namespace ui
