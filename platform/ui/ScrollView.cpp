/*
 * Treats the bounds' origin as the content offset and moves it from a pan gesture, the mouse wheel
 * or calls in code, within a minimum and maximum worked out from content size, insets and bounds.
 * A pan's Began records the starting offset, Changed drags with rubber-banding past the ends, and
 * Ended or Cancelled animates to the resting offset, rounded to a page when paging is on. Every
 * real change goes through setContentOffset, which calls didScroll and then the delegate.
 */
#include "ScrollView.h"

#include <cmath>

#include <QWheelEvent>

#include "Animation.h"
#include "PanGestureRecognizer.h"

namespace ui {
namespace {

// Past an end, the content follows the finger at half speed.
constexpr qreal kOverscrollResistance = 0.5;
// Points per wheel notch.
constexpr qreal kWheelStep = 40;

} // namespace

ScrollView::ScrollView(const QRectF& frame)
    : View(frame)
    , m_pan(new PanGestureRecognizer([this] { handlePan(); })) {
    addGestureRecognizer(m_pan);
}

void ScrollView::setContentSize(const QSizeF& size) {
    m_contentSize = size;
}

ScrollView* ScrollView::holding(const View* view) {
    // Starts at the superview, so a scroll view never counts as holding itself.
    for (View* above = view->superview(); above; above = above->superview()) {
        if (auto* scrollView = qobject_cast<ScrollView*>(above))
            return scrollView;
    }
    return nullptr;
}

void ScrollView::setContentOffset(const QPointF& offset, bool animated) {
    // Unchanged offsets, such as repeated drags pinned at an end without bouncing, reach neither
    // didScroll nor the delegate.
    if (offset == contentOffset())
        return;
    Animation::perform(animated, kSnapSeconds, [&] { setBounds(QRectF(offset, bounds().size())); });
    didScroll();
    if (m_delegate)
        m_delegate->scrollViewDidScroll(this);
}

QPointF ScrollView::minimumContentOffset() const {
    return {-m_contentInset.left, -m_contentInset.top};
}

QPointF ScrollView::maximumContentOffset() const {
    const QPointF minimum = minimumContentOffset();
    // Example: content height 1000, bottom inset 0 and bounds height 400 give 600; content shorter
    // than the view gives the minimum, so the range is empty.
    return {qMax(minimum.x(), m_contentSize.width() + m_contentInset.right - bounds().width()),
            qMax(minimum.y(), m_contentSize.height() + m_contentInset.bottom - bounds().height())};
}

QPointF ScrollView::offsetShowingRect(const QRectF& rect, const QPointF& from) const {
    const auto along = [](qreal offset, qreal shown, qreal start, qreal end, qreal lowest, qreal highest) {
        if (end > offset + shown)
            offset = end - shown;
        // Checked after the end, so a rect taller than the view keeps its start in view: from 0,
        // shown 400, rect 100..700 first gives 300, then 100.
        if (start < offset)
            offset = start;
        return qBound(lowest, offset, highest);
    };
    const QPointF lowest = minimumContentOffset();
    const QPointF highest = maximumContentOffset();
    return {along(from.x(), bounds().width(), rect.left(), rect.right(), lowest.x(), highest.x()),
            along(from.y(), bounds().height(), rect.top(), rect.bottom(), lowest.y(), highest.y())};
}

void ScrollView::scrollRectToVisible(const QRectF& rect, bool animated) {
    setContentOffset(offsetShowingRect(rect, contentOffset()), animated);
}

bool ScrollView::scrollsHorizontally() const {
    return m_alwaysBounceHorizontal || maximumContentOffset().x() > minimumContentOffset().x();
}

bool ScrollView::scrollsVertically() const {
    return m_alwaysBounceVertical || maximumContentOffset().y() > minimumContentOffset().y();
}

qreal ScrollView::rubberBand(qreal raw, qreal low, qreal high, bool bounces) {
    // Example with bouncing: low 0 and raw -40 give -20, half the overshoot.
    if (raw < low)
        return bounces ? low - (low - raw) * kOverscrollResistance : low;
    if (raw > high)
        return bounces ? high + (raw - high) * kOverscrollResistance : high;
    return raw;
}

void ScrollView::handlePan() {
    if (!m_scrollEnabled)
        return;
    switch (m_pan->state()) {
    case GestureRecognizer::State::Began:
        m_dragging = true;
        m_dragStartOffset = contentOffset();
        if (m_delegate)
            m_delegate->scrollViewWillBeginDragging(this);
        // Applied at once so the content catches up with the movement the recognizer saw before it
        // began.
        dragTo(m_dragStartOffset - m_pan->translation());
        break;
    case GestureRecognizer::State::Changed:
        // Ignored when Began came while scrolling was disabled.
        if (m_dragging)
            dragTo(m_dragStartOffset - m_pan->translation());
        break;
    case GestureRecognizer::State::Ended:
    case GestureRecognizer::State::Cancelled:
        if (m_dragging)
            endDrag();
        break;
    default:
        break;
    }
}

void ScrollView::dragTo(const QPointF& rawOffset) {
    const QPointF minimum = minimumContentOffset();
    const QPointF maximum = maximumContentOffset();
    const QPointF current = contentOffset();
    const qreal x =
        scrollsHorizontally() ? rubberBand(rawOffset.x(), minimum.x(), maximum.x(), m_bounces) : current.x();
    const qreal y =
        scrollsVertically() ? rubberBand(rawOffset.y(), minimum.y(), maximum.y(), m_bounces) : current.y();
    setContentOffset(QPointF(x, y));
}

void ScrollView::endDrag() {
    m_dragging = false;
    if (m_delegate)
        m_delegate->scrollViewDidEndDragging(this, false);
    // The delegate hears of the end before the snap animation starts; there is no momentum, hence
    // false.
    setContentOffset(restingOffset(contentOffset()), true);
}

// Where the content settles: inside the range, on a page boundary when paging.
QPointF ScrollView::restingOffset(const QPointF& offset) const {
    QPointF target = offset;
    if (m_pagingEnabled) {
        const QSizeF page = bounds().size();
        if (page.width() > 0)
            target.setX(std::round(offset.x() / page.width()) * page.width());
        if (page.height() > 0)
            target.setY(std::round(offset.y() / page.height()) * page.height());
    }
    const QPointF minimum = minimumContentOffset();
    const QPointF maximum = maximumContentOffset();
    return {qBound(minimum.x(), target.x(), maximum.x()), qBound(minimum.y(), target.y(), maximum.y())};
}

void ScrollView::wheelEvent(QWheelEvent* event) {
    if (!m_scrollEnabled)
        return;
    // Angle delta comes in eighths of a degree, 120 per usual notch; the result is clamped, never
    // rubber-banded.
    const QPointF steps = QPointF(event->angleDelta()) / 120.0;
    setContentOffset(restingOffset(contentOffset() - steps * kWheelStep));
}

} // namespace ui
