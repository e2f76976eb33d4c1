/*
 * An on/off control. A tap that ends inside it, or Space without modifiers, flips it and sends
 * ValueChanged, while setOn only stores the value and repaints. drawRect draws a pill-shaped
 * track, a white knob at one end, and a focus ring while the switch has the keyboard.
 */
#include "Switch.h"

#include <QKeyEvent>
#include <QPainter>

#include "FocusRing.h"
#include "Touch.h"

namespace ui {

Switch::Switch()
    : Control(QRectF(QPointF(0, 0), kSize)) {
    // TabFocus: Tab gives it the keyboard, a click does not.
    setFocusPolicy(Qt::TabFocus);
}

// animated is ignored; the new state shows at the next paint.
void Switch::setOn(bool on, bool /*animated*/) {
    m_on = on;
    update();
}

void Switch::setOnTintColor(const QColor& color) {
    m_onTint = color;
    update();
}

void Switch::touchesEnded(const Touch& touch) {
    // Measured before Control's handling runs; only a release inside an enabled switch flips it.
    const bool inside = pointInside(touch.locationInView(this));
    Control::touchesEnded(touch);
    if (inside && isEnabled())
        flip();
}

void Switch::keyPressEvent(QKeyEvent* event) {
    // Space with any modifier is passed on unhandled.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier)
        flip();
    else
        Control::keyPressEvent(event);
}

void Switch::flip() {
    setOn(!m_on);
    sendActions(Event::ValueChanged);
}

void Switch::drawRect(QPainter& painter, const QRectF& rect) {
    const qreal radius = rect.height() / 2;
    painter.setPen(m_on ? Qt::NoPen : QPen(QColor(229, 229, 229), 1.5));
    painter.setBrush(m_on ? m_onTint : QColor(Qt::white));
    // Inset by half the 1.5 pen width so the outline stays inside the bounds.
    painter.drawRoundedRect(rect.adjusted(0.75, 0.75, -0.75, -0.75), radius, radius);
    const qreal knob = rect.height() - 2;
    // For the 51×31 size: knob 29, radius 15.5; off it sits at x 1, on at 51 − 1 − 29 = 21, so it
    // ends 1 point from either edge.
    const qreal x = m_on ? rect.right() - 1 - knob : rect.left() + 1;
    painter.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(x, rect.top() + 1, knob, knob));
    if (hasFocus()) {
        painter.setPen(QPen(FocusRing::kColor, FocusRing::kWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(rect.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    }
}

} // namespace ui
