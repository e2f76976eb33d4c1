/*
 * Draws twelve spokes whose fading follows the clock rather than a frame counter. While animating,
 * a timer triggers a repaint every 80 ms; it does nothing else. Visibility is worked out again
 * after each change to the animation state or to hidesWhenStopped.
 */
#include "ActivityIndicator.h"

#include <QPainter>

#include "platform/foundation/Clock.h"

namespace ui {
namespace {

constexpr int kSpokes = 12;
constexpr int kRedrawIntervalMs = 80;
constexpr qint64 kTurnMs = 1000;

} // namespace

ActivityIndicator::ActivityIndicator(Style style)
    : m_style(style) {
    setUserInteractionEnabled(false);
    // setStyle also sets the colour and the frame size, so calling it later replaces any colour
    // given by setColor.
    setStyle(style);
    connect(&m_redraw, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    m_redraw.setInterval(kRedrawIntervalMs);
    refreshVisibility();
}

void ActivityIndicator::setStyle(Style style) {
    m_style = style;
    m_color = style == Style::Gray ? QColor(Qt::gray) : QColor(Qt::white);
    setFrame(QRectF(frame().topLeft(), sizeThatFits({})));
    update();
}

void ActivityIndicator::setColor(const QColor& color) {
    m_color = color;
    update();
}

void ActivityIndicator::setHidesWhenStopped(bool hides) {
    m_hidesWhenStopped = hides;
    refreshVisibility();
}

void ActivityIndicator::startAnimating() {
    m_animating = true;
    m_redraw.start();
    refreshVisibility();
}

void ActivityIndicator::stopAnimating() {
    m_animating = false;
    m_redraw.stop();
    refreshVisibility();
}

void ActivityIndicator::refreshVisibility() {
    setHidden(m_hidesWhenStopped && !m_animating);
}

QSizeF ActivityIndicator::sizeThatFits(const QSizeF& /*size*/) const {
    return m_style == Style::WhiteLarge ? QSizeF(37, 37) : QSizeF(20, 20);
}

void ActivityIndicator::drawRect(QPainter& painter, const QRectF& rect) {
    const qreal radius = qMin(rect.width(), rect.height()) / 2;
    // The leading spoke is the elapsed part of a one-second turn scaled to twelve: at 250 ms past
    // the second, 250 * 12 / 1000 = 3.
    const int lead = int(foundation::Clock::current().nowMs() % kTurnMs * kSpokes / kTurnMs);
    painter.translate(rect.center());
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        QColor color = m_color;
        // Alpha falls by 0.7/12 for each spoke behind the lead. The lead is fully opaque, and the
        // spoke eleven behind it has about 1 - 11*0.7/12 ≈ 0.36.
        color.setAlphaF(float(1.0 - ((lead - spoke + kSpokes) % kSpokes) * 0.7 / kSpokes));
        painter.setPen(QPen(color, radius / 5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0, -radius * 0.5), QPointF(0, -radius * 0.9));
        painter.rotate(360.0 / kSpokes);
    }
}

} // namespace ui
