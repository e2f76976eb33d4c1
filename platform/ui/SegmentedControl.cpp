/*
 * Keeps a list of titles and one selected index, and splits the control's width among the segments
 * either equally or in proportion to each title's width. The same split finds the tapped segment
 * and places the drawing. A tap on a different segment selects it and sends ValueChanged; setting
 * the selection in code sends nothing. Drawing fills a white rounded outline, then an inset tinted
 * fill for the selected segment, then dividers between unselected neighbours, and strokes the
 * tinted outline last.
 */
#include "SegmentedControl.h"

#include <algorithm>
#include <numeric>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "Fonts.h"
#include "Touch.h"

namespace ui {
namespace {

constexpr qreal kSegmentedHeight = 29;
constexpr qreal kCornerRadius = 4;
// Room on either side of a segment's title.
constexpr qreal kTitlePadding = 10;
// Behind the segments that are not selected, so their tinted titles read on any background (a
// control tinted in the blue of the bar it stands on, for one).
const QColor kSegmentFill = Qt::white;
// The selected segment's fill stands this far inside the segment, so a band of the white fill
// sets it off from whatever lies behind the control, a bar of the tint's own colour too.
constexpr qreal kSelectedInset = 2.5;

QFont& defaultFont() {
    // One font for the whole process, read by each constructor; setDefaultTitleFont replaces it.
    static QFont font = Fonts::font(Fonts::Weight::Regular, 13);
    return font;
}

} // namespace

SegmentedControl::SegmentedControl(const QStringList& titles)
    : Control(QRectF(0, 0, 0, kSegmentedHeight))
    , m_titles(titles)
    , m_font(defaultFont()) {}

void SegmentedControl::setDefaultTitleFont(const QFont& font) {
    defaultFont() = font;
}

void SegmentedControl::setTitleForSegmentAtIndex(const QString& title, int index) {
    if (index >= 0 && index < m_titles.size())
        m_titles[index] = title;
    update();
}

void SegmentedControl::insertSegmentWithTitle(const QString& title, int index) {
    // Out-of-range positions are clamped: -3 inserts first and 99 appends.
    m_titles.insert(qBound(0, index, int(m_titles.size())), title);
    update();
}

void SegmentedControl::removeSegmentAtIndex(int index) {
    if (index < 0 || index >= m_titles.size())
        return;
    m_titles.removeAt(index);
    // Keeps the selection on the same title: with 3 selected, removing 1 leaves 2 selected;
    // removing the selected segment leaves none.
    if (m_selected == index)
        m_selected = kNoSegment;
    else if (m_selected > index)
        --m_selected;
    update();
}

void SegmentedControl::removeAllSegments() {
    m_titles.clear();
    m_selected = kNoSegment;
    update();
}

void SegmentedControl::setApportionsSegmentWidthsByContent(bool apportions) {
    m_apportionsByContent = apportions;
    update();
}

qreal SegmentedControl::naturalWidth(const QString& title) const {
    return QFontMetricsF(m_font).horizontalAdvance(title) + 2 * kTitlePadding;
}

QList<QRectF> SegmentedControl::segmentRects() const {
    QList<qreal> widths;
    for (const QString& title : m_titles)
        widths.append(m_apportionsByContent ? naturalWidth(title) : 1);
    // Example by content: natural widths 60, 90 and 50 in a 300-wide control give 90, 135 and 75;
    // equal weights give 100 each.
    const qreal total = std::accumulate(widths.cbegin(), widths.cend(), qreal(0));
    QList<QRectF> rects;
    qreal x = 0;
    for (qreal width : std::as_const(widths)) {
        const qreal share = bounds().width() * width / total;
        rects.append(QRectF(x, 0, share, bounds().height()));
        x += share;
    }
    return rects;
}

QSizeF SegmentedControl::sizeThatFits(const QSizeF& /*size*/) const {
    QList<qreal> widths;
    for (const QString& title : m_titles)
        widths.append(naturalWidth(title));
    if (widths.isEmpty())
        return QSizeF(0, kSegmentedHeight);
    if (m_apportionsByContent)
        return QSizeF(std::accumulate(widths.cbegin(), widths.cend(), qreal(0)), kSegmentedHeight);
    // Equal segments must each fit the widest title: widths 60, 90 and 50 give 3 × 90 = 270.
    return QSizeF(*std::max_element(widths.cbegin(), widths.cend()) * widths.size(), kSegmentedHeight);
}

void SegmentedControl::setSelectedSegmentIndex(int index) {
    m_selected = index >= 0 && index < m_titles.size() ? index : kNoSegment;
    update();
}

void SegmentedControl::setTintColor(const QColor& color) {
    m_tint = color;
    update();
}

void SegmentedControl::setTitleFont(const QFont& font) {
    m_font = font;
    update();
}

void SegmentedControl::setDisabledTitleColor(const QColor& color) {
    m_disabledTitleColor = color;
    update();
}

void SegmentedControl::touchesEnded(const Touch& touch) {
    const QPointF point = touch.locationInView(this);
    // Taken before the base class handles the end of the touch.
    const bool inside = pointInside(point);
    Control::touchesEnded(touch);
    if (!inside || !isEnabled() || m_titles.isEmpty())
        return;
    const QList<QRectF> rects = segmentRects();
    const auto tapped = std::find_if(rects.cbegin(), rects.cend(),
                                     [&point](const QRectF& rect) { return point.x() < rect.right(); });
    const int index = tapped == rects.cend() ? int(rects.size()) - 1 : int(tapped - rects.cbegin());
    // Tapping the selected segment again neither changes nor reports anything.
    if (index == m_selected)
        return;
    setSelectedSegmentIndex(index);
    sendActions(Event::ValueChanged);
}

QColor SegmentedControl::titleColor() const {
    // The disabled colour applies only once one has been set.
    return !isEnabled() && m_disabledTitleColor.isValid() ? m_disabledTitleColor : m_tint;
}

void SegmentedControl::drawRect(QPainter& painter, const QRectF& rect) {
    if (m_titles.isEmpty())
        return;
    // Inset by half a pixel so the one-pixel outline stroke falls on whole pixels.
    const QRectF outline = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(outline, kCornerRadius, kCornerRadius);
    painter.fillPath(path, kSegmentFill);
    const QList<QRectF> rects = segmentRects();
    painter.setFont(m_font);
    for (int index = 0; index < m_titles.size(); ++index) {
        // The segment rects are in bounds coordinates; this moves them into the painted rect.
        const QRectF segment = rects.at(index).translated(rect.topLeft() - bounds().topLeft());
        const bool selected = index == m_selected;
        if (selected)
            drawSelectedFill(painter, segment.intersected(outline));
        painter.setPen(selected ? QColor(Qt::white) : titleColor());
        painter.drawText(segment, Qt::AlignCenter, m_titles.at(index));
        // The selected segment's own band parts it from its neighbours.
        if (index > 0 && !selected && index - 1 != m_selected) {
            painter.setPen(m_tint);
            painter.drawLine(segment.topLeft(), segment.bottomLeft());
        }
    }
    painter.setPen(m_tint);
    // Drawn last so the outline lies over the fills.
    painter.drawPath(path);
}

void SegmentedControl::drawSelectedFill(QPainter& painter, const QRectF& segment) const {
    // 4 - 1.25 = 2.75, so the inner corners follow the outer curve at the inset.
    const qreal radius = kCornerRadius - kSelectedInset / 2;
    QPainterPath fill;
    fill.addRoundedRect(segment.adjusted(kSelectedInset, kSelectedInset, -kSelectedInset, -kSelectedInset),
                        radius, radius);
    painter.fillPath(fill, m_tint);
}

} // namespace ui
