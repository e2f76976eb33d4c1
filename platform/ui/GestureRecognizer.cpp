/*
 * Moves a recogniser's state as the touch router feeds it one touch's begin, moves and end. Each
 * call records the touch and hands it to the subclass, which calls setState(); Began, Changed and
 * Ended fire the action. Once Failed, later moves and ends are ignored until touchBegan() or
 * reset() sets Possible again.
 */
#include "GestureRecognizer.h"

#include "View.h"

namespace ui {

GestureRecognizer::GestureRecognizer(std::function<void()> action)
    : m_action(std::move(action)) {}

View* GestureRecognizer::view() const {
    // Null when the recogniser's parent is not a View.
    return qobject_cast<View*>(parent());
}

bool GestureRecognizer::receivesTouch(const Touch& touch) {
    if (!m_enabled || !acceptsTouchIn(touch.view()))
        return false;
    // The delegate is asked last, and only when the recogniser is enabled and accepts the view.
    // Without a delegate, the touch is taken.
    return !m_delegate || m_delegate->gestureRecognizerShouldReceiveTouch(this, touch);
}

void GestureRecognizer::touchBegan(const Touch& touch) {
    m_touch = touch;
    m_state = State::Possible;
    began(touch);
}

void GestureRecognizer::touchMoved(const Touch& touch) {
    m_touch = touch;
    if (m_state != State::Failed)
        moved(touch);
}

void GestureRecognizer::touchEnded(const Touch& touch) {
    m_touch = touch;
    if (m_state != State::Failed)
        ended(touch);
}

void GestureRecognizer::touchCancelled() {
    // Only an ongoing recognised gesture becomes Cancelled, and that calls no action. Possible,
    // Ended and Failed stay as they are.
    if (m_state == State::Began || m_state == State::Changed)
        setState(State::Cancelled);
}

bool GestureRecognizer::hasRecognized() const {
    return m_state == State::Began || m_state == State::Changed || m_state == State::Ended;
}

void GestureRecognizer::setState(State state) {
    m_state = state;
    if ((state == State::Began || state == State::Changed || state == State::Ended) && m_action)
        m_action();
}

} // namespace ui
