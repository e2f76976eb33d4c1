/*
 * Tracks one touch in window coordinates from where it went down. It moves to Began only past 10
 * points of movement, then reports Changed on each later move, and finishes as Ended or Failed.
 */
#include "PanGestureRecognizer.h"

#include <QLineF>

namespace ui {
namespace {

constexpr qreal kMinimumMovement = 10;

} // namespace

void PanGestureRecognizer::began(const Touch& touch) {
    m_start = touch.locationInView(nullptr);
}

void PanGestureRecognizer::moved(const Touch& touch) {
    // The move that crosses the threshold reports Began, not Changed.
    if (state() == State::Possible) {
        if (QLineF(m_start, touch.locationInView(nullptr)).length() > kMinimumMovement)
            setState(State::Began);
        return;
    }
    setState(State::Changed);
}

void PanGestureRecognizer::ended(const Touch& /*touch*/) {
    setState(hasRecognized() ? State::Ended : State::Failed);
}

} // namespace ui
