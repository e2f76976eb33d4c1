#include "SegmentedControl.h"

#include <QPainter>
#include <QPainterPath>

#include "Fonts.h"
#include "Touch.h"

namespace ui {
namespace {

constexpr qreal kHeight = 29;
constexpr qreal kCornerRadius = 4;

QFont& defaultFont() {
    static QFont font = Fonts::font(Fonts::Weight::Regular, 13);
    return font;
}

} // namespace

SegmentedControl::SegmentedControl(const QStringList& titles)
    : Control(QRectF(0, 0, 0, kHeight))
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
    m_titles.insert(qBound(0, index, int(m_titles.size())), title);
    update();
}

void SegmentedControl::removeSegmentAtIndex(int index) {
    if (index < 0 || index >= m_titles.size())
        return;
    m_titles.removeAt(index);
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
    const bool inside = pointInside(point);
    Control::touchesEnded(touch);
    if (!inside || !isEnabled() || m_titles.isEmpty())
        return;
    const int index =
        qBound(0, int(point.x() / (bounds().width() / m_titles.size())), int(m_titles.size()) - 1);
    if (index == m_selected)
        return;
    setSelectedSegmentIndex(index);
    sendActions(Event::ValueChanged);
}

QColor SegmentedControl::titleColor() const {
    return !isEnabled() && m_disabledTitleColor.isValid() ? m_disabledTitleColor : m_tint;
}

void SegmentedControl::drawRect(QPainter& painter, const QRectF& rect) {
    if (m_titles.isEmpty())
        return;
    const QRectF outline = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(outline, kCornerRadius, kCornerRadius);
    painter.setClipPath(path);
    const qreal width = rect.width() / m_titles.size();
    painter.setFont(m_font);
    for (int index = 0; index < m_titles.size(); ++index) {
        const QRectF segment(rect.left() + index * width, rect.top(), width, rect.height());
        const bool selected = index == m_selected;
        if (selected)
            painter.fillRect(segment, m_tint);
        painter.setPen(selected ? QColor(Qt::white) : titleColor());
        painter.drawText(segment, Qt::AlignCenter, m_titles.at(index));
        if (index > 0) {
            painter.setPen(m_tint);
            painter.drawLine(segment.topLeft(), segment.bottomLeft());
        }
    }
    painter.setClipping(false);
    painter.setPen(m_tint);
    painter.drawPath(path);
}

} // namespace ui
